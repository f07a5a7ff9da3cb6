// Start-up without its crypter library, and the squad trim of the team selector.
#include <windows.h>
#include <commctrl.h>

#include "tests/ui/ui_fixture.h"
#include "ui/app_main.h"
#include "ui/main_window.h"

namespace fe::ui::testing {
namespace {

TEST(StartUp, MissingCrypterLibraryShowsItsMessageAndEndsWithCodeOne) {
    ScriptedModalServices modal;
    // The folder does not exist, so the library cannot be loaded and run_editor returns with its
    // code. The message names the file without its folder.
    const int code = run_editor(GetModuleHandleW(nullptr), SW_SHOW, modal, L"no-such-folder\\libpesXcrypter.dll");
    EXPECT_EQ(code, 1);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], L"Failed to load libpesXcrypter.dll");
}

class SquadTrimTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        app->state.Descriptor = &pretend_descriptor;
        TeamEntry team;
        for (int slot = 0; slot < 30; ++slot) team.squad_ids[slot] = std::uint32_t(1000 + slot);
        app->state.Teams = {team};
        app->state.TeamCount = 1;
    }
    void TearDown() override {
        app->state.Teams.clear();
        app->state.TeamCount = 0;
        app->state.CurrentTeam = -1;
        MainWindowTest::TearDown();
    }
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
    app->state.CurrentTeam = 0;
    press_ctrl_shift_t();
    const TeamEntry& team = app->state.Teams[0];
    EXPECT_EQ(team.squad_ids[22], 1022u);
    for (int slot = 23; slot < 30; ++slot) EXPECT_EQ(team.squad_ids[slot], 0u) << slot;
    EXPECT_EQ(team.modified, 1);
}

TEST_F(SquadTrimTest, DoesNothingWithAllSelected) {
    app->state.CurrentTeam = -1;
    press_ctrl_shift_t();
    EXPECT_EQ(app->state.Teams[0].squad_ids[29], 1029u);
    EXPECT_EQ(app->state.Teams[0].modified, 0);
}

}  // namespace
}  // namespace fe::ui::testing
