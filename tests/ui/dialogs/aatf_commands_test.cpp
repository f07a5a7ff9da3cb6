// The Database > AATF menu: the modeless report of the chosen team, the
// several-team check through dialog 2100, and the comparison with a file.
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "edit_io/edit_file.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/demo_league.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "ui/commands/commands.h"
#include "ui/commands/editor_view.h"

namespace fe::ui::testing {
namespace {

// Drives the three AATF commands through dispatch_command and checks the windows they open and the
// messages they give. DialogAnswers holds one callback per expected modal dialog, in the order
// they open, while modal records message boxes and supplies the file the user would pick. The menu
// tests only install demo records in memory and compare the shown text with what aatf::check_team
// returns for the same state. The comparison test loads a real encrypted file, so its records must
// be released while the crypter still exists.
constexpr int kCleanTeam = 1;   // demo league teams 0..5 follow the recipe
constexpr int kBrokenTeam = 6;  // teams 6 and 7 break it

// Ends in a line break so that it can be compared directly with first_line, which keeps its own.
// Copying the name unit by unit works because wchar_t holds one UTF-16 unit on Windows.
std::wstring team_line(const App& app, int team) {
    const TeamEntry& entry = app.state.Teams[std::size_t(team)];
    const std::u16string_view name = text16_view(entry.team_name, std::size(entry.team_name));
    return L"Team: " + std::wstring(name.begin(), name.end()) + L"\r\n";
}

// The 2 keeps the line break: in "Team: X\r\nrest" the break is found at 7, so nine characters
// remain. In a text without a break, npos + 2 wraps round to 1 and one character is left, which
// can't equal a team_line.
std::wstring first_line(const std::wstring& text) { return text.substr(0, text.find(L"\r\n") + 2); }

// Dereferences the result of check_team unchecked, so the team must be one it can report on.
std::wstring core_report(const App& app, int team) {
    const std::u16string text = aatf::check_team(app.state, team)->text;
    return std::wstring(text.begin(), text.end());
}

// A copy of what one report dialog displayed, kept because the tests look at it after the dialog
// has been answered.
struct ShownReport {
    std::wstring text;
    std::wstring button;
};

// Reads a modal report dialog and presses its OK button.
DialogAnswers::Answer read_report(std::vector<ShownReport>& into) {
    // Holds the vector by reference, so the vector must outlive the DialogAnswers object that runs
    // this callback. Both texts are read before OK is pressed, while the dialog is still waiting.
    return [&into](HWND dialog) {
        into.push_back({long_text(dialog, IDC_REPORT_TEXT), item_text(dialog, IDC_REPORT_OK, 64)});
        DialogAnswers::press(dialog, IDC_REPORT_OK);
    };
}

class AatfCommandTest : public MainWindowTest {
protected:
    void TearDown() override {
        // Releasing the file uses the crypter, so this must come before the reset below.
        if (real_file_) release_file(app->state, *app->crypter);
        app->crypter.reset();
        // A test that stops early can leave the modeless report on screen. It is hidden and not
        // destroyed, just as its OK button does.
        ShowWindow(app->aatf_report, SW_HIDE);
        MainWindowTest::TearDown();
    }
    // Loads `fixture` from an encrypted file through the loader, as the File menu does.
    std::filesystem::path load_real_file(const fixtures::EditFixture& fixture) {
        app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        EXPECT_NE(app->crypter, nullptr);
        const std::filesystem::path path = folder_ / "EDIT00000000";
        const auto image = fixtures::encrypt_payload(*app->crypter, fixture.generation, fixtures::build_payload(fixture));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the same path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        EditorView view(*app);
        EXPECT_EQ(load_edit_file(app->state, *app->crypter, path, {.generations = {fixture.generation}, .view = &view}).code, 0);
        real_file_ = true;
        return path;
    }
    fixtures::TempFolder folder_;
    // Set by load_real_file alone; tests that merely install records leave it false, and TearDown
    // then releases nothing.
    bool real_file_ = false;
};

TEST_F(AatfCommandTest, CurrentTeamWithoutATeamAsksForOneAndShowsNoReport) {
    install_records(*app, fixtures::demo_league(21));
    app->browse.CurrentTeam = -1;  // "ALL"
    dispatch_command(*app, IDM_AATF_CURRENT_TEAM, 0);
    // Comparing the whole list also proves that exactly one message appeared.
    EXPECT_EQ(modal.messages, std::vector<std::wstring>{L"Please select a team to check."});
    EXPECT_FALSE(IsWindowVisible(app->aatf_report));
}

// The second check overwrites the first one's text and caption in the same window.
TEST_F(AatfCommandTest, CurrentTeamShowsItsReportAndVerdictInTheModelessWindow) {
    install_records(*app, fixtures::demo_league(21));
    const struct {
        int team;
        const wchar_t* caption;
    } cases[] = {{kBrokenTeam, L"KWAB"}, {kCleanTeam, L"Your oshi is proud of you"}};
    for (const auto& c : cases) {
        app->browse.CurrentTeam = c.team;
        dispatch_command(*app, IDM_AATF_CURRENT_TEAM, 0);
        EXPECT_TRUE(IsWindowVisible(app->aatf_report));
        const std::wstring shown = long_text(app->aatf_report, IDC_REPORT_TEXT);
        // core_report comes from the same checker as the window's text, so this line ties the
        // report to the chosen team by name as well.
        EXPECT_EQ(first_line(shown), team_line(*app, c.team));
        EXPECT_EQ(shown, core_report(*app, c.team));
        EXPECT_EQ(text(app->aatf_report, IDC_REPORT_OK), c.caption);
    }
    EXPECT_TRUE(modal.messages.empty());
    // A zero high word in wParam is BN_CLICKED, so this is what a click on OK sends.
    SendMessageW(app->aatf_report, WM_COMMAND, IDC_REPORT_OK, 0);
    EXPECT_FALSE(IsWindowVisible(app->aatf_report));
    EXPECT_TRUE(IsWindow(app->aatf_report));  // OK only hides it
}

TEST_F(AatfCommandTest, SelectTeamsShowsOneReportPerChosenTeamInListOrder) {
    install_records(*app, fixtures::demo_league(21));
    int listed = 0;
    std::vector<ShownReport> reports;
    {
        DialogAnswers answers({[&listed](HWND dialog) {
                                   HWND list = GetDlgItem(dialog, IDC_SELECT_TEAMS_LIST);
                                   // The count is taken inside the callback because the list
                                   // exists only while the dialog is open.
                                   listed = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
                                   SendMessageW(list, LB_SETSEL, TRUE, kBrokenTeam);  // chosen last, shown last
                                   SendMessageW(list, LB_SETSEL, TRUE, kCleanTeam);
                                   DialogAnswers::press(dialog, IDC_TOOL_ACTION);
                               },
                               read_report(reports), read_report(reports)});
        dispatch_command(*app, IDM_AATF_SELECT_TEAMS, 0);
        // One selection dialog plus one report for each of the two chosen teams.
        EXPECT_EQ(answers.dialogs_seen(), 3);
    }
    EXPECT_EQ(listed, app->state.TeamCount);
    ASSERT_EQ(reports.size(), 2u);
    // Row 6 was selected before row 1, yet team 1 comes first: the reports follow the rows of the
    // list and not the order of selection.
    EXPECT_EQ(first_line(reports[0].text), team_line(*app, kCleanTeam));
    EXPECT_EQ(reports[0].button, L"Your oshi is proud of you");
    EXPECT_EQ(first_line(reports[1].text), team_line(*app, kBrokenTeam));
    EXPECT_EQ(reports[1].button, L"KWAB");

    app->state.Descriptor = nullptr;  // no file: the command does nothing
    DialogAnswers none({});
    dispatch_command(*app, IDM_AATF_SELECT_TEAMS, 0);
    EXPECT_EQ(none.dialogs_seen(), 0);
}

TEST_F(AatfCommandTest, ComparingTheFileWithItselfFindsNoChangesAndAnUnreadableFileIsReported) {
    fixtures::EditFixture fixture;
    fixture.players = {fixtures::make_player(101, u"Ann"), fixtures::make_player(102, u"Bea")};
    fixture.teams = {fixtures::make_team(1, u"Reds", {101, 102})};
    const std::filesystem::path path = load_real_file(fixture);

    std::vector<ShownReport> reports;
    modal.file_answer = path.wstring();
    {
        DialogAnswers answers({read_report(reports)});
        dispatch_command(*app, IDM_AATF_COMPARE_EDITS, 0);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, L"No changes found!");
    // With no verdict to give, the button has its plain caption instead of one of the two that a
    // team check sets.
    EXPECT_EQ(reports[0].button, L"&OK");
    EXPECT_TRUE(modal.messages.empty());

    const std::filesystem::path garbage = folder_ / "not-an-edit-file";
    std::ofstream(garbage, std::ios::binary) << "definitely not encrypted";
    modal.file_answer = garbage.wstring();
    DialogAnswers none({});
    dispatch_command(*app, IDM_AATF_COMPARE_EDITS, 0);
    EXPECT_EQ(none.dialogs_seen(), 0);
    ASSERT_EQ(modal.messages.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // code number after it open.
    EXPECT_EQ(modal.messages[0].rfind(L"File decryption failed with code ", 0), 0u) << modal.messages[0];
    EXPECT_EQ(app->state.PlayerCount, 2);  // file A stays loaded
}

}  // namespace
}  // namespace fe::ui::testing
