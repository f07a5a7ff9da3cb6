// The keyboard after a dialog or a message box: the focus goes back to the
// control that had it, so that the shortcuts work at once, and keys that
// reach the main window itself are shortcuts too.
#include <windows.h>

#include <functional>

#include "resources/resource_ids.h"
#include "tests/support/fixture_builder.h"
#include "tests/ui/command_fixture.h"
#include "ui/form/control_ids.h"

namespace fe::ui::testing {
namespace {

class DialogFocusTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetForegroundWindow(main());
        SetActiveWindow(main());
        pump_messages();
    }
    void TearDown() override {
        app->modal = &modal;
        app->browse.CurrentTeam = -1;
        MainWindowTest::TearDown();
    }
    void command(int id) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
};

TEST_F(DialogFocusTest, TheFocusGoesBackToItsControlAfterAMessageBoxOrADialog) {
    fixtures::EditFixture fixture;
    fixture.generation = 21;
    fixture.players = {fixtures::make_player(1, u"Ann")};
    fixture.teams = {fixtures::make_team(100, u"Alpha", {1})};
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a message box (no team chosen)",
         [&] {
             app->modal = &system_modal_services();
             app->browse.CurrentTeam = -1;
             DialogAnswers answers({[](HWND box) { DialogAnswers::press(box, IDOK); }});
             command(IDM_TEAM_SAVE_SQUAD);
             EXPECT_EQ(answers.dialogs_seen(), 1);
             app->modal = &modal;
         }},
        {"the team selection dialog",
         [&] {
             install_records(*app, fixture);
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_CANCEL); }});
             command(IDM_AATF_SELECT_TEAMS);
             EXPECT_EQ(answers.dialogs_seen(), 1);
         }},
    };
    const int targets[] = {id::kWeightEdit, id::kSearchBox};
    for (const Case& c : cases) {
        for (int target : targets) {
            SCOPED_TRACE(c.what);
            HWND focused = control(main(), target);
            SetFocus(focused);
            ASSERT_EQ(GetFocus(), focused);
            c.open();
            pump_messages();
            EXPECT_EQ(GetFocus(), focused) << target;
        }
    }
}

// Ctrl+E pressed while the main window itself has the keyboard goes to the
// Find box, as from any control.
TEST_F(DialogFocusTest, KeysThatReachTheMainWindowAreShortcuts) {
    SetFocus(control(main(), id::kWeightEdit));
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(main(), WM_KEYDOWN, 'E', 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(GetFocus(), control(main(), id::kSearchBox));
}

}  // namespace
}  // namespace fe::ui::testing
