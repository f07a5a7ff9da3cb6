// The live rule marks in the real main window: each row's icon and the
// chosen team's count follow an edit and its undo, compared with a fresh
// report of the team; and a line of the AATF report leads to its player or
// team (Enter, double-click).
#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <string>

#include "aatf/aatf_report.h"
#include "edit_io/edit_file.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/browse/rule_marks.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"

namespace fe::ui::testing {
namespace {

constexpr int kAurora = 0;      // demo league teams 0..5 follow the recipe
constexpr int kGemini = 6;      // team 6 breaks it (its players of slots 3 and 9)

class RuleMarksTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        static const std::vector<std::uint8_t> image = fixtures::encrypt_payload(
            *app->crypter, 21, fixtures::build_payload(fixtures::demo_league(21)));  // built once: encrypting is slow
        ASSERT_FALSE(image.empty());
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        modal.file_answer = file_.wstring();
        command(IDM_FILE_LOAD_PES21);
        ASSERT_TRUE(app->file_loaded());
    }
    void TearDown() override {
        ShowWindow(app->aatf_report, SW_HIDE);
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        MainWindowTest::TearDown();
    }
    void command(int id, int code = 0) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, code), 0); }
    void choose_team(int team) {  // every demo team is shown: its item follows "ALL"
        SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, WPARAM(team + 1), 0);
        command(id::kTeamSelector, CBN_SELCHANGE);
    }
    void pick_row(int row) {
        LVITEMW item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageW(main(), id::kPlayerList, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
    }
    // The icon the list draws for a row, asked of the list itself.
    int row_image(int row) {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        SendDlgItemMessageW(main(), id::kPlayerList, LVM_GETITEMW, 0, LPARAM(&item));
        return item.iImage;
    }
    // The tip the list asks the main window for when the pointer rests on a row.
    std::wstring row_tip(int row) {
        wchar_t text[256] = L"";
        NMLVGETINFOTIPW tip{};
        tip.hdr.hwndFrom = GetDlgItem(main(), id::kPlayerList);
        tip.hdr.idFrom = UINT_PTR(id::kPlayerList);
        tip.hdr.code = LVN_GETINFOTIPW;
        tip.pszText = text;
        tip.cchTextMax = int(std::size(text));
        tip.iItem = row;
        SendMessageW(main(), WM_NOTIFY, WPARAM(id::kPlayerList), LPARAM(&tip));
        return text;
    }
    int rows() { return int(SendDlgItemMessageW(main(), id::kPlayerList, LVM_GETITEMCOUNT, 0, 0)); }
    int row_of(int player) {
        for (int row = 0; row < rows(); ++row) {
            if (app->browse.RowToPlayer[std::size_t(row)] == player) return row;
        }
        return -1;
    }
    // A fresh report of the team: its count, and whether it has a message about `player`.
    aatf::TeamReport report_of(int team) { return *aatf::check_team(app->state, team); }
    bool reported(const aatf::TeamReport& report, int player) {
        const std::uint32_t id = app->state.Players[std::size_t(player)].player_id;
        for (const aatf::ReportMessage& m : report.messages) {
            if (m.player >= 0 && report.players[std::size_t(m.player)].player_id == id) return true;
        }
        return false;
    }
    // Every row's icon and the count text against the fresh report.
    void expect_marks_match_report(int team) {
        const aatf::TeamReport report = report_of(team);
        ASSERT_GT(rows(), 0);
        for (int row = 0; row < rows(); ++row) {
            const int player = app->browse.RowToPlayer[std::size_t(row)];
            EXPECT_EQ(row_image(row), reported(report, player) ? kBreaksRuleMark : kLegalMark) << "row " << row;
        }
        const std::u16string_view name = text16_view(app->state.Teams[std::size_t(team)].team_name, 70);
        const std::wstring count = std::wstring(name.begin(), name.end()) + L": " + std::to_wstring(report.errors) +
                                   (report.errors == 1 ? L" error" : L" errors");
        EXPECT_EQ(chosen_team_errors_text(*app), count);
        EXPECT_EQ(status_errors_field(), count);
    }
    // The status bar's field of the chosen team's count.
    std::wstring status_errors_field() {
        HWND bar = GetDlgItem(main(), id::kStatusBar);
        std::wstring text(256, L'\0');
        const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTW, WPARAM(kErrorsField), LPARAM(text.data())));
        text.resize(length);
        return text;
    }
    static constexpr int kErrorsField = 3;  // after file, generation, records
    // Puts the report's caret at the start of the line holding `text`.
    HWND caret_at(const std::wstring& text) {
        HWND edit = GetDlgItem(app->aatf_report, IDC_REPORT_TEXT);
        const std::wstring shown = whole_text(edit);
        const std::size_t at = shown.find(text);
        EXPECT_NE(at, std::wstring::npos) << "no line with that text";
        SendMessageW(edit, EM_SETSEL, WPARAM(at), LPARAM(at));
        return edit;
    }
    static std::wstring whole_text(HWND edit) {
        std::wstring text(std::size_t(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(std::size_t(GetWindowTextW(edit, text.data(), int(text.size()))));
        return text;
    }
    std::wstring name_of(int player) {
        const std::u16string_view name = text16_view(app->state.Players[std::size_t(player)].name, 61);
        return {name.begin(), name.end()};
    }

    fixtures::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "EDIT00000000";
};

TEST_F(RuleMarksTest, MarksFollowAnEditAndItsUndo) {
    choose_team(kGemini);
    expect_marks_match_report(kGemini);
    choose_team(kAurora);
    expect_marks_match_report(kAurora);
    EXPECT_EQ(status_errors_field(), L"Aurora FC: 0 errors");

    // A height no class has, committed by picking the next row.
    pick_row(3);
    const int edited = app->browse.RowToPlayer[3];
    SetDlgItemTextW(main(), id::kHeightEdit, L"199");
    pick_row(4);
    ASSERT_EQ(app->state.Players[std::size_t(edited)].height, 199);
    EXPECT_EQ(row_image(3), kBreaksRuleMark);
    EXPECT_EQ(row_tip(3), L"AATF: 1 error");  // a height no class has: one finding
    EXPECT_EQ(row_tip(4), L"AATF: breaks no rule");
    EXPECT_NE(chosen_team_errors_text(*app), L"Aurora FC: 0 errors");
    expect_marks_match_report(kAurora);

    command(IDM_EDIT_UNDO);
    EXPECT_NE(app->state.Players[std::size_t(edited)].height, 199);
    EXPECT_EQ(row_image(row_of(edited)), kLegalMark);
    EXPECT_EQ(chosen_team_errors_text(*app), L"Aurora FC: 0 errors");
    expect_marks_match_report(kAurora);

    // "ALL" marks each player by his own team's check.
    SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, 0, 0);
    command(id::kTeamSelector, CBN_SELCHANGE);
    const aatf::TeamReport gemini = report_of(kGemini);
    for (const aatf::CheckedPlayer& checked : gemini.players) {
        const int player = app->state.Index.player_by_id(checked.player_id);
        EXPECT_EQ(row_image(row_of(player)), reported(gemini, player) ? kBreaksRuleMark : kLegalMark);
    }
    EXPECT_EQ(status_errors_field(), L"");
}

// Enter on a player's line, a double-click on another's, and Enter on a
// team-level line, each with another team chosen before.
TEST_F(RuleMarksTest, AReportLineLeadsToItsPlayerOrTeam) {
    choose_team(kGemini);
    command(IDM_AATF_CURRENT_TEAM);
    ASSERT_TRUE(IsWindowVisible(app->aatf_report));
    const aatf::TeamReport report = report_of(kGemini);
    const int ninth = app->state.Index.player_by_id(report.players[9].player_id);
    const int third = app->state.Index.player_by_id(report.players[3].player_id);

    choose_team(kAurora);
    HWND edit = caret_at(L"\u2022 Checking " + name_of(ninth) + L"\r\n");
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(app->browse.CurrentTeam, kGemini);
    EXPECT_EQ(ShownPlayerIndex(*app), ninth);
    ASSERT_GE(app->browse.SelectedRow, 0);
    EXPECT_EQ(app->browse.RowToPlayer[std::size_t(app->browse.SelectedRow)], ninth);

    choose_team(kAurora);
    caret_at(L"\u2022 Checking " + name_of(third) + L"\r\n");
    DWORD start = 0;
    SendMessageW(edit, EM_GETSEL, WPARAM(&start), 0);
    const LRESULT position = SendMessageW(edit, EM_POSFROMCHAR, WPARAM(start + 3), 0);
    SendMessageW(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(LOWORD(position) + 1, HIWORD(position) + 2));
    EXPECT_EQ(app->browse.CurrentTeam, kGemini);
    EXPECT_EQ(ShownPlayerIndex(*app), third);

    choose_team(kAurora);
    caret_at(L"Checking for team-level errors.");
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(app->browse.CurrentTeam, kGemini);
    EXPECT_TRUE(IsWindowVisible(app->aatf_report));  // Enter on a line does not put the report away
}

// The same from a report of Select Teams: Enter on a player's line ends the
// reports and picks him once they are gone.
TEST_F(RuleMarksTest, ALineOfASelectTeamsReportLeadsToItsPlayer) {
    choose_team(kAurora);
    const aatf::TeamReport report = report_of(kGemini);
    const int ninth = app->state.Index.player_by_id(report.players[9].player_id);
    const std::wstring line = L"\u2022 Checking " + name_of(ninth) + L"\r\n";
    {
        DialogAnswers answers({[](HWND dialog) {
                                   SendDlgItemMessageW(dialog, IDC_SELECT_TEAMS_LIST, LB_SETSEL, TRUE, kGemini);
                                   SendDlgItemMessageW(dialog, IDC_SELECT_TEAMS_LIST, LB_SETSEL, TRUE, kGemini + 1);
                                   DialogAnswers::press(dialog, IDC_TOOL_ACTION);
                               },
                               [&line](HWND dialog) {
                                   HWND edit = GetDlgItem(dialog, IDC_REPORT_TEXT);
                                   const std::size_t at = whole_text(edit).find(line);
                                   SendMessageW(edit, EM_SETSEL, WPARAM(at), LPARAM(at));
                                   SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
                               }});
        command(IDM_AATF_SELECT_TEAMS);
        EXPECT_EQ(answers.dialogs_seen(), 2);  // the second team's report is not shown
    }
    EXPECT_EQ(app->browse.CurrentTeam, kGemini);
    EXPECT_EQ(ShownPlayerIndex(*app), ninth);
}

}  // namespace
}  // namespace fe::ui::testing
