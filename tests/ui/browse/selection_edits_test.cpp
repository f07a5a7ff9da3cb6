// Edits of several selected rows in the real main window: each bulk action
// on a selection saves the bytes that the same action, done row by row as
// before, saves; one undo takes the whole selection back; Ctrl+A and plain
// picks select as a person expects.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "resources/resource_ids.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/edit_file_window_test.h"
#include "ui/form/control_ids.h"

namespace fe::ui::testing {
namespace {

// Alpha lists Ann, Bea (a goalkeeper), Cid and Dan; Gamma lists Eve.
fixtures::EditFixture league(int generation) {
    fixtures::EditFixture fixture;
    fixture.generation = generation;
    const char16_t* names[] = {u"Ann", u"Bea", u"Cid", u"Dan", u"Eve"};
    for (std::uint32_t id = 1; id <= 5; ++id) {
        PlayerEntry player = fixtures::make_player(id, names[id - 1]);
        player.reg_pos = id == 2 ? 0 : 5;
        player.atk = std::uint8_t(60 + id);
        player.def = std::uint8_t(90 + id);  // a bump of +5 reaches the top
        player.height = std::uint8_t(180 + id);
        player.form = 2;
        fixture.players.push_back(player);
    }
    fixture.teams = {fixtures::make_team(100, u"Alpha", {1, 2, 3, 4}), fixtures::make_team(300, u"Gamma", {5})};
    return fixture;
}

class SelectionEditTest : public EditFileWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        static std::map<int, Bytes> images;
        write_file(league(generation()), images);
    }

    HWND list() const { return control(main(), id::kPlayerList); }
    // Loads the file and chooses Alpha: its first row is selected.
    void load_alpha() {
        modal.file_answer = file_.wstring();
        command(IDM_FILE_LOAD_PES16 + (generation() - 16));
        SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, 1, 0);
        command(id::kTeamSelector, CBN_SELCHANGE);
    }
    void hold_keys(bool ctrl) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // A click on a row; with Ctrl held it adds the row to the selection.
    void pick_row(int row, bool ctrl = false) {
        hold_keys(ctrl);
        LVITEMW item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list(), LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
        hold_keys(false);
    }
    int selected_count() const { return int(SendMessageW(list(), LVM_GETSELECTEDCOUNT, 0, 0)); }
    Bytes save(const std::string& name) {
        const std::filesystem::path path = folder_ / name;
        modal.file_answer = path.wstring();
        command(IDM_FILE_SAVE);
        return payload_of(path);
    }
};

void click(App& app, int button) {
    SendMessageW(app.main, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(app.main, button)));
}

// A modeless stat tool opened, its value typed and its OK pressed.
void run_tool(App& app, int command, std::size_t slot, const wchar_t* value) {
    SendMessageW(app.main, WM_COMMAND, WPARAM(command), 0);
    HWND tool = app.tool_dialogs[slot];
    ASSERT_TRUE(tool);
    SetDlgItemTextW(tool, IDC_STAT_VALUE, value);
    SendMessageW(tool, WM_COMMAND, MAKEWPARAM(IDC_TOOL_ACTION, BN_CLICKED), 0);
}

// Player > "Set field for selected...": Form, 4, OK.
void set_form_to_4(App& app) {
    DialogAnswers answers({[](HWND dialog) {
        const LRESULT form = SendDlgItemMessageW(dialog, IDC_SET_FIELD_NAME, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(L"Form:"));
        SendDlgItemMessageW(dialog, IDC_SET_FIELD_NAME, CB_SETCURSEL, WPARAM(form), 0);
        SetDlgItemTextW(dialog, IDC_SET_FIELD_VALUE, L"4");
        DialogAnswers::press(dialog, IDC_TOOL_ACTION);
    }});
    SendMessageW(app.main, WM_COMMAND, WPARAM(IDM_PLAYER_SET_FIELD), 0);
    EXPECT_EQ(answers.dialogs_seen(), 1);
}

struct BulkCase {
    const char* name;
    std::function<void(App&)> on_selection;  // the action with rows 0 to 2 selected
    std::function<void(App&)> on_one_row;    // what a person did for one row before
    const wchar_t* question;
};

const BulkCase kCases[] = {
    {"gold", [](App& a) { click(a, id::kGoldTemplateButton); }, [](App& a) { click(a, id::kGoldTemplateButton); },
     L"Make Gold Medal for 3 players?"},
    {"silver", [](App& a) { click(a, id::kSilverTemplateButton); }, [](App& a) { click(a, id::kSilverTemplateButton); },
     L"Make Silver Medal for 3 players?"},
    {"180", [](App& a) { click(a, id::kHeight180TemplateButton); }, [](App& a) { click(a, id::kHeight180TemplateButton); },
     L"Apply the 180cm template for 3 players?"},
    {"185", [](App& a) { click(a, id::kHeight185TemplateButton); }, [](App& a) { click(a, id::kHeight185TemplateButton); },
     L"Apply the 185cm template for 3 players?"},
    {"set stats",
     [](App& a) {
         SetDlgItemTextW(a.main, id::kSetStatsValue, L"66");
         click(a, id::kSetStatsButton);
     },
     [](App& a) {
         SetDlgItemTextW(a.main, id::kSetStatsValue, L"66");
         click(a, id::kSetStatsButton);
     },
     L"Set every ability to 66 for 3 players?"},
    {"set all tool", [](App& a) { run_tool(a, IDM_PLAYER_SET_ALL_STATS, 0, L"55"); },
     [](App& a) { run_tool(a, IDM_PLAYER_SET_ALL_STATS, 0, L"55"); }, L"Set every ability to 55 for 3 players?"},
    {"bump tool", [](App& a) { run_tool(a, IDM_PLAYER_BUMP_ALL_STATS, 1, L"5"); },
     [](App& a) { run_tool(a, IDM_PLAYER_BUMP_ALL_STATS, 1, L"5"); }, L"Change every ability by +5 for 3 players?"},
    {"toggle FPC", [](App& a) { SendMessageW(a.main, WM_COMMAND, IDM_PLAYER_TOGGLE_FPC, 0); },
     [](App& a) { SendMessageW(a.main, WM_COMMAND, IDM_PLAYER_TOGGLE_FPC, 0); },
     L"Switch the FPC settings on for 3 players?"},
    {"set field", set_form_to_4, [](App& a) { SetDlgItemTextW(a.StatsPane, id::kFormEdit, L"4"); },
     L"Set Form to 4 for 3 players?"},
};

TEST_P(SelectionEditTest, EachBulkActionSavesWhatTheSameActionsRowByRowSave) {
    const Bytes loaded = payload_of(file_);
    for (const BulkCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Row by row, as before: pick a row, act; the next pick commits.
        load_alpha();
        for (int row = 0; row < 3; ++row) {
            pick_row(row);
            ASSERT_EQ(selected_count(), 1);
            c.on_one_row(*app);
        }
        pick_row(3);
        EXPECT_TRUE(modal.messages.empty());
        const Bytes row_by_row = save("row_by_row");
        ASSERT_FALSE(row_by_row.empty());
        ASSERT_NE(row_by_row, loaded);

        load_alpha();
        pick_row(1, true);
        pick_row(2, true);
        ASSERT_EQ(selected_count(), 3);
        c.on_selection(*app);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages.back(), c.question);
        EXPECT_EQ(save("selection"), row_by_row);

        // One undo takes back all three players.
        command(IDM_EDIT_UNDO);
        EXPECT_EQ(save("undone"), loaded);
        EXPECT_FALSE(app->session.can_undo());
        modal.messages.clear();
    }
}

// Ctrl+A selects every row and keeps the form's player; a plain pick leaves
// one row selected again, which the template fills into the form only.
TEST_P(SelectionEditTest, CtrlASelectsEveryRowAndAPlainPickOneRow) {
    load_alpha();
    pick_row(2);
    const int shown = app->FormPlayer;
    SetFocus(list());
    hold_keys(true);
    SendMessageW(list(), WM_KEYDOWN, 'A', 0);
    hold_keys(false);
    EXPECT_EQ(selected_count(), 4);
    EXPECT_EQ(app->FormPlayer, shown);
    // Page Down in the name box picks the next row, as a plain click would.
    SendMessageW(control(main(), id::kPlayerName), WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(selected_count(), 1);
    EXPECT_EQ(app->FormPlayer, 3);
    const PlayerEntry before = app->state.Players[3];
    click(*app, id::kGoldTemplateButton);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_TRUE(app->state.Players[3].equals(before));  // the form only, until a commit
}

// The status bar counts the selected rows; No to the question changes nothing.
TEST_P(SelectionEditTest, TheBarCountsTheSelectionAndACancelChangesNothing) {
    const Bytes loaded = payload_of(file_);
    load_alpha();
    pick_row(1, true);
    pick_row(3, true);
    std::wstring field(64, L'\0');
    SendMessageW(app->status_bar, SB_GETTEXTW, 4, LPARAM(field.data()));
    EXPECT_EQ(std::wstring(field.c_str()), L"3 selected");
    modal.box_answers = {IDCANCEL};
    click(*app, id::kGoldTemplateButton);
    EXPECT_EQ(modal.messages, std::vector<std::wstring>{L"Make Gold Medal for 3 players?"});
    EXPECT_FALSE(app->session.can_undo());
    EXPECT_FALSE(app->session.has_unsaved_changes());
    EXPECT_EQ(save("cancelled"), loaded);
}

INSTANTIATE_TEST_SUITE_P(Generations, SelectionEditTest, ::testing::Values(16, 20),
                         [](const ::testing::TestParamInfo<int>& param) { return "Pes" + std::to_string(param.param); });

}  // namespace
}  // namespace fe::ui::testing
