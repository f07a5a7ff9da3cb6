// The shortcut keys' commands and the squad trim of the team selector.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/commands/shortcut_keys.h"

namespace fe::ui::testing {
namespace {

// Records the commands the shortcut keys send to the main window.
class ShortcutCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The subclass gets the address of `sent` as its reference data, so it runs ahead of the
        // window's own procedure and fills this test's vector; TearDown must remove it with the
        // same procedure and id while that vector still lives.
        SetWindowSubclass(main(), record_command, 1, DWORD_PTR(&sent));
    }
    void TearDown() override {
        RemoveWindowSubclass(main(), record_command, 1);
        for (HWND tool : app->tool_dialogs) {
            if (tool) DestroyWindow(tool);  // Ctrl+B really opens the bump dialog
        }
        MainWindowTest::TearDown();
    }
    static LRESULT CALLBACK record_command(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                           DWORD_PTR sent_commands) {
        // Menu commands only: a dialog the command opens moves the focus, and
        // the controls' focus notifications are no key's command.
        if (message == WM_COMMAND && lparam == 0) reinterpret_cast<std::vector<int>*>(sent_commands)->push_back(int(wparam));
        // Passing the message on lets the command really run, so a key can open a dialog as well
        // as be recorded.
        return DefSubclassProc(window, message, wparam, lparam);
    }
    std::vector<int> sent;
};

struct KeyCase {
    UINT key;
    unsigned modifiers;
    int command;  // 0: none sent
};

TEST_F(ShortcutCommandTest, KeysSendTheirMenuCommands) {
    // Modifiers count as part of the key: B with Ctrl sends 40030, while B with Ctrl and Shift
    // sends nothing.
    const KeyCase cases[] = {
        {'6', kCtrl, 40004}, {'9', kCtrl, 40007}, {'0', kCtrl, 40008}, {'1', kCtrl, 40009},
        {'O', kCtrl, 40002}, {'S', kCtrl, 40003}, {'B', kCtrl, 40030}, {'B', kCtrlShift, 0},
        {'6', kNoModifier, 0}, {'S', kCtrlShift, 0},
    };
    for (const KeyCase& c : cases) {
        // One window serves the whole table, so commands left from the previous key would fail the
        // next comparison.
        sent.clear();
        HandleShortcutKey(*app, c.key, c.modifiers);
        EXPECT_EQ(sent, c.command ? std::vector<int>{c.command} : std::vector<int>{}) << char(c.key);
    }
}

class SquadTrimTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        app->state.Descriptor = &pretend_descriptor;
        TeamEntry team;
        // Slot n holds 1000 + n, so an id tells its slot: after a trim to 23, slot 22 still holds
        // 1022 and slots 23 to 29 hold 0.
        for (int slot = 0; slot < 30; ++slot) team.squad_ids[slot] = std::uint32_t(1000 + slot);
        app->state.Teams = {team};
        app->state.TeamCount = 1;
    }
    void TearDown() override {
        app->state.Teams.clear();
        app->state.TeamCount = 0;
        app->browse.CurrentTeam = -1;
        MainWindowTest::TearDown();
    }
    // SetKeyboardState changes this thread's key table, where 0x80 marks a key as down.
    // SendDlgItemMessageW returns only after the key is handled, so both modifiers are held
    // throughout and released before later messages.
    void press_ctrl_shift_t() {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        SendDlgItemMessageW(main(), 1104, WM_KEYDOWN, 'T', 0);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    int pretend_descriptor = 0;
};

TEST_F(SquadTrimTest, KeepsTheFirst23OfTheChosenTeam) {
    app->browse.CurrentTeam = 0;
    press_ctrl_shift_t();
    const TeamEntry& team = app->state.Teams[0];
    EXPECT_EQ(team.squad_ids[22], 1022u);
    for (int slot = 23; slot < 30; ++slot) EXPECT_EQ(team.squad_ids[slot], 0u) << slot;
    EXPECT_EQ(team.modified, 1);
}

TEST_F(SquadTrimTest, DoesNothingWithAllSelected) {
    app->browse.CurrentTeam = -1;
    press_ctrl_shift_t();
    // Slot 29 is the last one filled, so a trim to 23 would have cleared it.
    EXPECT_EQ(app->state.Teams[0].squad_ids[29], 1029u);
    EXPECT_EQ(app->state.Teams[0].modified, 0);
}

}  // namespace
}  // namespace fe::ui::testing
