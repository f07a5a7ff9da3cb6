// Unsaved work is never lost without a word: every way of closing the window
// or replacing its file asks "Save changes to FILE?" first, and the title and
// the status bar show that there are unsaved changes. Saved bytes are
// compared with what the core makes of the same edit.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "resources/resource_ids.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "tools/record_operations.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/file_opening.h"
#include "ui/form/control_ids.h"
#include "ui/window/main_window.h"

namespace fe::ui::testing {
namespace {

constexpr UINT kQuestionFlags = MB_YESNOCANCEL | MB_ICONWARNING;
constexpr int kEditedWeight = 80;

int first_shown_player(const EditorState& state) {
    for (int index = 0; index < state.PlayerCount; ++index) {
        if (state.Players[std::size_t(index)].shown) return index;
    }
    return -1;
}

std::wstring status_field(const App& app, int field) {
    wchar_t text[256]{};
    if (LOWORD(SendMessageW(app.status_bar, SB_GETTEXTLENGTHW, WPARAM(field), 0)) < 256) {
        SendMessageW(app.status_bar, SB_GETTEXTW, WPARAM(field), LPARAM(text));
    }
    return text;
}

std::wstring title_of(HWND window) {
    wchar_t text[256]{};
    GetWindowTextW(window, text, 256);
    return text;
}

class UnsavedChangesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        app->recent = RecentFiles({});
    }
    void TearDown() override {
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        app->session.clear_history();
        MainWindowTest::TearDown();
    }

    // A small league of `generation` as an EDIT file `name` (the demo league
    // when `demo`); each encrypted once.
    std::filesystem::path demo_file(int generation, const std::string& name, bool demo = false) {
        fixtures::put_file(folder_ / name, image(generation, demo));
        return folder_ / name;
    }
    const std::vector<std::uint8_t>& image(int generation, bool demo = false) {
        static std::map<std::pair<int, bool>, std::vector<std::uint8_t>> images;
        auto& bytes = images[{generation, demo}];
        if (bytes.empty()) {
            fixtures::EditFixture league = fixtures::demo_league(generation);
            if (!demo) {
                league.players = {fixtures::make_player(1, u"Ann"), fixtures::make_player(2, u"Bea")};
                league.teams = {fixtures::make_team(100, u"Alpha", {1, 2})};
            }
            bytes = fixtures::encrypt_payload(*app->crypter, generation, fixtures::build_payload(league));
        }
        return bytes;
    }
    std::string original() { return std::string(image(21).begin(), image(21).end()); }

    // The PES21 demo file loaded into `editor`, the first shown player's
    // weight typed into the form (not committed: the form's edits count too).
    void load_and_edit(App& editor) {
        open_edit_file(editor, 21, file_.wstring());
        ASSERT_TRUE(editor.file_loaded());
        ASSERT_NE(editor.state.Players[std::size_t(first_shown_player(editor.state))].weight, kEditedWeight);
        SetDlgItemTextW(editor.main, id::kWeightEdit, std::to_wstring(kEditedWeight).c_str());
    }
    bool edit_kept(const App& editor) const {
        return editor.file_loaded() && editor.session.file_name() == file_ && editor.session.has_unsaved_changes() &&
               editor.state.Players[std::size_t(first_shown_player(editor.state))].weight == kEditedWeight;
    }

    // The decrypted payload of a PES21 file.
    std::vector<std::uint8_t> payload_of(const std::filesystem::path& path) {
        EditorState state;
        if (load_edit_file(state, *app->crypter, path, {.generations = {21}, .view = nullptr}).code != kLoadOk) return {};
        const MutablePayload payload = loaded_payload(state);
        std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }
    // What the core makes of the demo file with the weight edit committed.
    std::vector<std::uint8_t> edited_payload() {
        const std::filesystem::path copy = demo_file(21, "CORE");
        EditorState state;
        EXPECT_EQ(load_edit_file(state, *app->crypter, copy, {.generations = {21}, .view = nullptr}).code, kLoadOk);
        PlayerEntry& stored = state.Players[std::size_t(first_shown_player(state))];
        PlayerEntry edited = stored;
        edited.weight = kEditedWeight;
        mark_player_edit(edited, stored);
        stored = edited;
        encode_records(state, loaded_payload(state));
        const MutablePayload payload = loaded_payload(state);
        std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }
    void expect_asked_once_more(std::size_t messages) {
        ASSERT_GE(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0], L"Save changes to " + file_.wstring() + L"?");
        EXPECT_EQ(modal.box_flags[0], kQuestionFlags);
        EXPECT_EQ(modal.messages.size(), messages);
    }

    void command(int id) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    void drop(const std::filesystem::path& path) { drop_file(main(), path); }

    fixtures::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "EDIT00000000";
};

// How the question is answered, and what the save dialog then gets.
enum class Answer { Cancel, DontSave, Save, SaveFails, SaveDialogCancelled };

struct LoadPath {
    const char* name;
    int generation;        // of the file it opens
    bool open_dialog;      // the path asks for the file in the open dialog first
    std::function<void(const std::filesystem::path&)> open;
};

TEST_F(UnsavedChangesTest, EveryLoadAsksAndDoesWhatTheAnswerSays) {
    auto load_command = [this](int id) { return [this, id](const std::filesystem::path&) { command(id); }; };
    const LoadPath paths[] = {
        {"Load 16", 16, true, load_command(IDM_FILE_LOAD_PES16)},
        {"Load 17", 17, true, load_command(IDM_FILE_LOAD_PES17)},
        {"Load 18", 18, true, load_command(IDM_FILE_LOAD_PES18)},
        {"Load 19", 19, true, load_command(IDM_FILE_LOAD_PES19)},
        {"Load 20", 20, true, load_command(IDM_FILE_LOAD_PES20)},
        {"Load 21", 21, true, load_command(IDM_FILE_LOAD_PES21)},
        {"Ctrl+O", 21, true, load_command(IDM_FILE_OPEN_LATEST)},
        {"recent file", 19, false,
         [this](const std::filesystem::path& other) {
             app->recent.add(other, 19);
             refresh_recent_menu(*app);
             command(IDM_FILE_RECENT_FIRST);
         }},
        {"drop", 20, false, [this](const std::filesystem::path& other) { drop(other); }},
        {"command line", 18, false,
         [this](const std::filesystem::path& other) {
             const StartRequest request = parse_start_arguments({other.wstring()});
             open_edit_file(*app, request.generation, request.path);
         }},
    };
    const std::vector<std::uint8_t> expected = edited_payload();
    for (const LoadPath& path : paths) {
        for (Answer answer :
             {Answer::Cancel, Answer::DontSave, Answer::Save, Answer::SaveFails, Answer::SaveDialogCancelled}) {
            SCOPED_TRACE(std::string(path.name) + " answer " + std::to_string(int(answer)));
            demo_file(21, "EDIT00000000");
            std::filesystem::remove(folder_ / "EDIT00000000.BACKUP");
            const std::filesystem::path other = demo_file(path.generation, "OTHER");
            load_and_edit(*app);
            modal = ScriptedModalServices{};
            modal.box_answers = {answer == Answer::Cancel ? IDCANCEL : answer == Answer::DontSave ? IDNO : IDYES};
            if (path.open_dialog) modal.file_answers.push_back(other.wstring());
            if (answer == Answer::Save) modal.file_answers.push_back(file_.wstring());
            if (answer == Answer::SaveFails) modal.file_answers.push_back(folder_.path().wstring());  // a folder
            path.open(other);

            const bool replaced = answer == Answer::DontSave || answer == Answer::Save;
            expect_asked_once_more(answer == Answer::SaveFails ? 2 : 1);  // a failed save says so
            EXPECT_EQ(app->session.file_name(), replaced ? other : file_);
            if (replaced) {
                EXPECT_EQ(app->state.GameVersion, path.generation);
                EXPECT_FALSE(app->session.has_unsaved_changes());
                EXPECT_EQ(title_of(main()), kMainTitle);
            } else {
                EXPECT_TRUE(edit_kept(*app));
                EXPECT_EQ(title_of(main()), std::wstring(kMainTitle) + L" *");
            }
            if (answer == Answer::Save) {
                EXPECT_TRUE(payload_of(file_) == expected);
                EXPECT_EQ(fixtures::slurp(folder_ / "EDIT00000000.BACKUP"), original());
            } else {
                EXPECT_EQ(fixtures::slurp(file_), original());
            }
            if (app->file_loaded()) release_file(app->state, *app->crypter);
        }
    }
}

// Without unsaved changes nothing is asked; neither after a save, nor after
// undoing every edit back to the file as loaded.
TEST_F(UnsavedChangesTest, NothingIsAskedWithoutUnsavedChanges) {
    demo_file(21, "EDIT00000000");
    const std::filesystem::path other = demo_file(21, "OTHER");
    open_edit_file(*app, 21, file_.wstring());
    open_edit_file(*app, 21, other.wstring());
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(app->session.file_name(), other);

    load_and_edit(*app);
    command(IDM_EDIT_UNDO);  // commits the form as a step, then takes it back
    drop(other);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(app->session.file_name(), other);
}

// The mark follows the saved point: an edit sets it, undo back to the
// loaded records clears it, redo sets it again and a save clears it.
TEST_F(UnsavedChangesTest, TheTitleAndTheStatusBarMarkUnsavedChanges) {
    demo_file(21, "EDIT00000000");
    const std::wstring marked = std::wstring(kMainTitle) + L" *";
    open_edit_file(*app, 21, file_.wstring());
    EXPECT_EQ(title_of(main()), kMainTitle);
    EXPECT_EQ(status_field(*app, 5), L"");

    // Typed, not yet committed: marked once the edit's messages are handled,
    // and no longer when the form is back as it was shown.
    const std::wstring weight = text(main(), id::kWeightEdit);
    SetDlgItemTextW(main(), id::kWeightEdit, L"80");
    pump_messages();
    EXPECT_EQ(title_of(main()), marked);
    EXPECT_FALSE(app->session.has_unsaved_changes());
    SetDlgItemTextW(main(), id::kWeightEdit, weight.c_str());
    pump_messages();
    EXPECT_EQ(title_of(main()), kMainTitle);
    // A pane's control: a skill box clicked, and clicked back.
    CheckDlgButton(app->StatsPane, 1601, IsDlgButtonChecked(app->StatsPane, 1601) ? BST_UNCHECKED : BST_CHECKED);
    SendMessageW(app->StatsPane, WM_COMMAND, MAKEWPARAM(1601, BN_CLICKED), 0);
    pump_messages();
    EXPECT_EQ(title_of(main()), marked);
    CheckDlgButton(app->StatsPane, 1601, IsDlgButtonChecked(app->StatsPane, 1601) ? BST_UNCHECKED : BST_CHECKED);
    SendMessageW(app->StatsPane, WM_COMMAND, MAKEWPARAM(1601, BN_CLICKED), 0);
    pump_messages();
    EXPECT_EQ(title_of(main()), kMainTitle);

    SetDlgItemTextW(main(), id::kWeightEdit, L"80");
    SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, 1, 0);  // the list's first pick commits the form
    SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id::kTeamSelector, CBN_SELCHANGE), 0);
    EXPECT_EQ(title_of(main()), marked);
    EXPECT_EQ(status_field(*app, 5), L"Unsaved changes");
    command(IDM_EDIT_UNDO);
    EXPECT_EQ(title_of(main()), kMainTitle);
    EXPECT_EQ(status_field(*app, 5), L"");
    command(IDM_EDIT_REDO);
    EXPECT_EQ(title_of(main()), marked);
    modal.file_answer = file_.wstring();
    command(IDM_FILE_SAVE);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(title_of(main()), kMainTitle);
    EXPECT_EQ(status_field(*app, 5), L"");
}

TEST_F(UnsavedChangesTest, TheStatusBarTellsWhatIsLoadedAndChosen) {
    EXPECT_EQ(status_field(*app, 0), L"No file loaded");
    demo_file(21, "EDIT00000000", true);
    open_edit_file(*app, 21, file_.wstring());
    const fixtures::EditFixture league = fixtures::demo_league(21);
    EXPECT_EQ(status_field(*app, 0), L"EDIT00000000");
    EXPECT_EQ(status_field(*app, 1), L"PES21");
    EXPECT_EQ(status_field(*app, 2), std::to_wstring(league.players.size()) + L" players, " +
                                         std::to_wstring(league.teams.size()) + L" teams");
    EXPECT_EQ(status_field(*app, 3), L"");  // ALL: no one team's count
    EXPECT_EQ(status_field(*app, 4), L"1 selected");  // the shown player's row
    // Each team's count is its report's.
    const int items = int(SendDlgItemMessageW(main(), id::kTeamSelector, CB_GETCOUNT, 0, 0));
    int teams_with_errors = 0;
    for (int item = 1; item < items; ++item) {
        SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, WPARAM(item), 0);
        SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id::kTeamSelector, CBN_SELCHANGE), 0);
        const int team = app->browse.ComboToTeam[std::size_t(item - 1)];
        const aatf::TeamReport report = *aatf::check_team(app->state, team);
        const std::u16string_view name = text16_view(app->state.Teams[std::size_t(team)].team_name, 64);
        EXPECT_EQ(status_field(*app, 3), std::wstring(name.begin(), name.end()) + L": " +
                                             std::to_wstring(report.errors) + (report.errors == 1 ? L" error" : L" errors"));
        EXPECT_EQ(status_field(*app, 4), L"1 selected");  // the team's first row
        if (report.errors > 0) ++teams_with_errors;
    }
    EXPECT_EQ(teams_with_errors, 2);  // the demo league breaks the rules in two teams
}

// The bar lies below the design and scales with it; the panes keep every
// pixel they have at the reference size.
TEST_F(UnsavedChangesTest, TheStatusBarLiesBelowThePanesAndScalesWithThem) {
    for (const auto& [height, bar] : {std::pair{642, 22}, std::pair{963, 33}}) {
        SCOPED_TRACE(height);
        set_client_size(height * 2, height);
        RECT client{};
        GetClientRect(main(), &client);
        EXPECT_EQ(client.bottom, height + bar);
        const RECT placed = placement(main(), id::kStatusBar);
        EXPECT_EQ(placed.top, height);
        EXPECT_EQ(placed.bottom, height + bar);
        EXPECT_EQ(placed.right, client.right);
        EXPECT_LE(placement(main(), id::kTabControl).bottom, height);
        EXPECT_EQ(HFONT(SendMessageW(app->status_bar, WM_GETFONT, 0, 0)), app->UiFont.get());
    }
}

// A window of its own: closing it for good ends it.
struct OwnEditor {
    explicit OwnEditor(ScriptedModalServices& modal) : app(GetModuleHandleW(nullptr), modal) {
        app.quit_on_destroy = false;
        create_main_window(app);
        app.crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
    }
    ~OwnEditor() {
        if (app.main) DestroyWindow(app.main);
    }
    App app;
};

// Closing the window (its close box, Alt+F4, File > Exit) asks too: Cancel
// and a failed save keep it open with the edit, Don't Save closes it
// leaving the file as it was, Save saves the edit and closes.
TEST_F(UnsavedChangesTest, ClosingAsksAndCancelOrAFailedSaveKeepsTheWindow) {
    demo_file(21, "EDIT00000000");
    OwnEditor editor(modal);
    ASSERT_NE(editor.app.main, nullptr);
    load_and_edit(editor.app);
    modal = ScriptedModalServices{};
    modal.box_answers = {IDCANCEL};
    SendMessageW(editor.app.main, WM_CLOSE, 0, 0);  // the close box
    expect_asked_once_more(1);
    ASSERT_NE(editor.app.main, nullptr);
    EXPECT_TRUE(edit_kept(editor.app));

    modal = ScriptedModalServices{};
    modal.box_answers = {IDYES};
    modal.file_answers = {folder_.path().wstring()};  // a folder: the save fails
    SendMessageW(editor.app.main, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
    expect_asked_once_more(2);
    ASSERT_NE(editor.app.main, nullptr);
    EXPECT_TRUE(edit_kept(editor.app));

    modal = ScriptedModalServices{};
    modal.box_answers = {IDNO};
    SendMessageW(editor.app.main, WM_COMMAND, IDM_FILE_EXIT, 0);
    pump_messages();
    expect_asked_once_more(1);
    EXPECT_EQ(editor.app.main, nullptr);
    EXPECT_EQ(fixtures::slurp(file_), original());
}

TEST_F(UnsavedChangesTest, SavingOnCloseSavesTheEditThenCloses) {
    demo_file(21, "EDIT00000000");
    const std::vector<std::uint8_t> expected = edited_payload();
    OwnEditor editor(modal);
    ASSERT_NE(editor.app.main, nullptr);
    load_and_edit(editor.app);
    modal = ScriptedModalServices{};
    modal.box_answers = {IDYES};
    modal.file_answers = {file_.wstring()};
    SendMessageW(editor.app.main, WM_COMMAND, IDM_FILE_EXIT, 0);
    pump_messages();
    expect_asked_once_more(1);
    EXPECT_EQ(editor.app.main, nullptr);
    EXPECT_TRUE(payload_of(file_) == expected);
    EXPECT_EQ(fixtures::slurp(folder_ / "EDIT00000000.BACKUP"), original());
}

}  // namespace
}  // namespace fe::ui::testing
