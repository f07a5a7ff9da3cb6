// Whole commands driven through the real main window as a person drives
// them (menu commands, keys to the focused control, list picks, the scripted
// dialogs), then saved: the saved payload must equal, byte for byte, what the
// core operations (the ones fedit runs) make of the same file.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "model/record_fields.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tools/player_templates.h"
#include "tools/record_operations.h"
#include "tools/team_members.h"
#include "ui/commands/editor_view.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"

namespace fe::ui::testing {
namespace {

constexpr int kGeneration = 16;
constexpr int kAlpha = 1;  // selector items
constexpr int kGamma = 2;
constexpr int kEmpty = 3;  // lists player 77, whom no record carries

// Alpha lists Ann, Bea (a goalkeeper) and Cid; Gamma lists Dan and Eve; Fay
// is in no squad. Ann, the first player shown after a load, has a shirt name
// in lower case; everyone wears what the FPC settings change and has visual
// flags set.
fixtures::EditFixture league() {
    fixtures::EditFixture fixture;
    fixture.generation = kGeneration;
    const char16_t* names[] = {u"Ann", u"Bea", u"Cid", u"Dan", u"Eve", u"Fay"};
    for (std::uint32_t id = 1; id <= 6; ++id) {
        PlayerEntry player = fixtures::make_player(id, names[id - 1]);
        std::snprintf(player.shirt_name, sizeof(player.shirt_name), "%s", id == 1 ? "lower" : "SHIRT");
        player.reg_pos = id == 2 ? 0 : 5;
        player.atk = std::uint8_t(60 + id);
        player.model_id = id == 3 ? 0 : id;
        player.edited_face = player.edited_physique = 1;
        player.sleeves = 0;
        player.sock_length = 1;
        player.shirttail = 1;
        player.skin_color = 3;
        player.boots_id = 5;
        player.gloves_id = 6;
        player.wrist_taping = player.inners = player.ankle_taping = player.undershorts = 1;
        fixture.players.push_back(player);
    }
    fixture.teams = {fixtures::make_team(100, u"Alpha", {1, 2, 3}), fixtures::make_team(300, u"Gamma", {4, 5}),
                     fixtures::make_team(400, u"Empty", {77})};
    return fixture;
}

class ScenarioTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        static const std::vector<std::uint8_t> image =
            fixtures::encrypt_payload(*app->crypter, kGeneration, fixtures::build_payload(league()));
        ASSERT_FALSE(image.empty());
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    }
    void TearDown() override {
        for (HWND tool : app->tool_dialogs) {
            if (tool) DestroyWindow(tool);
        }
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        MainWindowTest::TearDown();
    }

    void command(int id, int code = 0) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, code), 0); }
    void load(const std::filesystem::path& path) {
        modal.file_answer = path.wstring();
        command(IDM_FILE_LOAD_PES16);
    }
    void choose_team(int item) {
        SendDlgItemMessageW(main(), id::kTeamSelector, CB_SETCURSEL, WPARAM(item), 0);
        command(id::kTeamSelector, CBN_SELCHANGE);
    }
    void pick_row(int row) {
        LVITEMW item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageW(main(), id::kPlayerList, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
    }
    void key(HWND target, UINT key, bool ctrl = false, bool shift = false) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessageW(target, WM_KEYDOWN, key, 0);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    void save(const std::filesystem::path& path) {
        modal.file_answer = path.wstring();
        key(control(main(), id::kTeamSelector), 'S', true);  // Ctrl+S
    }

    // The decrypted payload of an EDIT file (empty when it does not load).
    std::vector<std::uint8_t> payload_of(const std::filesystem::path& path) {
        EditorState state;
        if (load_edit_file(state, *app->crypter, path, {.generations = {kGeneration}, .view = nullptr}).code != kLoadOk) return {};
        const MutablePayload payload = loaded_payload(state);
        std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }
    // What the core makes of the fixture file with `edit` applied to its records.
    std::vector<std::uint8_t> core_payload(const std::function<void(EditorState&)>& edit) {
        EditorState state;
        EXPECT_EQ(load_edit_file(state, *app->crypter, file_, {.generations = {kGeneration}, .view = nullptr}).code, kLoadOk);
        edit(state);
        encode_records(state, loaded_payload(state));
        const MutablePayload payload = loaded_payload(state);
        std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }

    fixtures::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "EDIT00000000";
};

PlayerEntry& player(EditorState& state, std::uint32_t id) {
    return state.Players[std::size_t(state.Index.player_by_id(id))];
}

// The shown player's form half of the team commands, as the commit stores
// it: the changed copy with the flags of an edit (the commit also stores
// the shirt name upper-cased).
void commit_as_edited(EditorState& state, std::uint32_t id, const std::function<void(PlayerEntry&)>& form_change) {
    PlayerEntry& stored = player(state, id);
    PlayerEntry copy = stored;
    form_change(copy);
    for (char& c : copy.shirt_name) c = char(std::toupper(static_cast<unsigned char>(c)));
    mark_player_edit(copy, stored);
    stored = copy;
}
void fpc_on_form(PlayerEntry& p, int generation) {
    for (const FpcSetting& s : fpc_settings()) {
        if (fpc_applies(s.generations, generation)) {
            set_element(&p, player_field(s.field), 0, fpc_value(s.value, s.fixed, generation, p.reg_pos, true));
        }
    }
}

void fpc_off_form(PlayerEntry& p) {
    p.sleeves = 1;
    p.sock_length = 0;
    p.shirttail = 1;
    if (p.boots_id == fpc_boots_id(kGeneration)) p.boots_id = 0;
    if (p.gloves_id == fpc_gloves_id(kGeneration)) p.gloves_id = 0;
}

// The states a command can meet. A search that hides the shown player (Ann)
// leaves no row selected, but the Team menu still works on Ann's team.
enum class Start {
    NoFile,
    JustLoaded,
    TeamRow2,
    TeamFirstRow,
    EmptySquad,
    FailedLoad,
    TeamSearchHidesShown,  // Alpha chosen, Ann shown, the search lists Cid only
    TeamSearchFindsNobody,
    AllSearchHidesShown,   // "ALL" chosen, Ann shown, the search lists Eve only
};

struct Scenario {
    const char* name;
    Start start;
    std::function<void()> action;
    std::function<void(EditorState&)> expected;  // null: nothing may be saved (no file)
    std::wstring message;                        // the one message expected, if any
};

TEST_F(ScenarioTest, EveryCommandInEveryStateSavesWhatTheCoreGives) {
    const HWND slider = control(app->StatsPane, id::kFirstSlider);
    const HWND selector = control(main(), id::kTeamSelector);
    const auto unchanged = [](EditorState&) {};
    const auto nothing = [] {};
    const std::filesystem::path squad = folder_ / "alpha.squad";
    const std::vector<Scenario> scenarios = {
        {"save without a file", Start::NoFile, nothing, nullptr, L""},
        {"FPC without a file", Start::NoFile, [&] { command(IDM_TEAM_SET_FPC); }, nullptr, L""},
        {"fix without a file", Start::NoFile, [&] { command(IDM_DATABASE_FIX); }, nullptr, L""},
        {"just loaded, nothing touched", Start::JustLoaded, nothing, unchanged, L""},
        // Just loaded, "ALL" is chosen and Ann shown: the Team menu works on her team.
        {"set FPC just after a load", Start::JustLoaded, [&] { command(IDM_TEAM_SET_FPC); },
         [](EditorState& s) {
             set_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
         },
         L""},
        {"remove FPC just after a load", Start::JustLoaded, [&] { command(IDM_TEAM_REMOVE_FPC); },
         [](EditorState& s) {
             remove_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, fpc_off_form);
         },
         L""},
        {"edited flag just after a load", Start::JustLoaded, [&] { command(IDM_TEAM_SET_EDITED_FLAG); },
         [](EditorState& s) {
             set_edited_flag(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_flag = 1; });
         },
         L""},
        {"visual flags (Ctrl+F) just after a load", Start::JustLoaded, [&] { key(selector, 'F', true); },
         [](EditorState& s) {
             clear_visual_flags(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_face = p.edited_physique = 0; });
         },
         L""},
        {"edited flag, the shown player hidden by the search", Start::TeamSearchHidesShown,
         [&] { command(IDM_TEAM_SET_EDITED_FLAG); },
         [](EditorState& s) {
             set_edited_flag(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_flag = 1; });
         },
         L""},
        {"set FPC, the search finds nobody", Start::TeamSearchFindsNobody, [&] { command(IDM_TEAM_SET_FPC); },
         [](EditorState& s) {
             set_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
         },
         L""},
        {"visual flags (Ctrl+F in the name), the search finds nobody", Start::TeamSearchFindsNobody,
         [&] { key(control(main(), id::kPlayerName), 'F', true); },
         [](EditorState& s) {
             clear_visual_flags(s, 0, 1);
             commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_face = p.edited_physique = 0; });
         },
         L""},
        {"remove FPC in ALL, the shown player hidden by the search", Start::AllSearchHidesShown,
         [&] { command(IDM_TEAM_REMOVE_FPC); },
         [](EditorState& s) {
             remove_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, fpc_off_form);
         },
         L""},
        // In the Find box Ctrl+F is the box's own key: it selects the text.
        {"Ctrl+F in the Find box", Start::TeamSearchHidesShown, [&] { key(control(main(), id::kSearchBox), 'F', true); },
         unchanged, L""},
        {"save squad with no team", Start::JustLoaded, [&] { command(IDM_TEAM_SAVE_SQUAD); }, unchanged,
         L"Please select a team to be saved."},
        {"load squad with no team", Start::JustLoaded, [&] { command(IDM_TEAM_LOAD_SQUAD); }, unchanged,
         L"Please select a team to overwrite."},
        {"update stats with no team", Start::JustLoaded, [&] { command(IDM_TEAM_UPDATE_STATS); }, unchanged,
         L"Please select a team to update."},
        {"fix database", Start::JustLoaded, [&] { command(IDM_DATABASE_FIX); }, [](EditorState& s) { fix_database(s); },
         L""},
        {"compare with the same file", Start::JustLoaded,
         [&] {
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_REPORT_OK); }});
             modal.file_answer = file_.wstring();
             command(IDM_AATF_COMPARE_EDITS);
         },
         unchanged, L""},
        {"set FPC on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_SET_FPC); },
         [](EditorState& s) {
             set_fpc_invisibility(s, 0, 3);
             commit_as_edited(s, 3, [](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
         },
         L""},
        {"remove FPC on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_REMOVE_FPC); },
         [](EditorState& s) {
             remove_fpc_invisibility(s, 0, 3);
             commit_as_edited(s, 3, [](PlayerEntry& p) {
                 p.sleeves = 1;
                 p.sock_length = 0;
                 p.shirttail = 1;
             });
         },
         L""},
        {"edited flag on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_SET_EDITED_FLAG); },
         [](EditorState& s) {
             set_edited_flag(s, 0, 3);
             commit_as_edited(s, 3, [](PlayerEntry& p) { p.edited_flag = 1; });
         },
         L""},
        {"visual flags on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_CLEAR_VISUAL_FLAGS); },
         [](EditorState& s) {
             clear_visual_flags(s, 0, 3);
             commit_as_edited(s, 3, [](PlayerEntry& p) { p.edited_face = p.edited_physique = 0; });
         },
         L""},
        {"update stats on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_UPDATE_STATS); }, unchanged,
         L"Please select the first player on the team!"},
        {"load squad on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_LOAD_SQUAD); }, unchanged,
         L"Please select the first player on the team!"},
        {"update stats without medals", Start::TeamFirstRow, [&] { command(IDM_TEAM_UPDATE_STATS); }, unchanged,
         L"Missing gold and/or silver colored names. Set medals manually with the make gold/make silver buttons, then "
         L"try again."},
        {"trim a squad of three", Start::TeamFirstRow, [&] { key(selector, 'T', true, true); }, unchanged, L""},
        {"page down in a position slider", Start::TeamFirstRow, [&] { key(slider, VK_NEXT); }, unchanged, L""},
        {"squad saved and loaded back", Start::TeamFirstRow,
         [&] {
             modal.file_answer = squad.wstring();
             command(IDM_TEAM_SAVE_SQUAD);
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_ACTION); }});
             command(IDM_TEAM_LOAD_SQUAD);
         },
         [](EditorState& s) {  // the same data back: only marked for writing
             for (int index : team_members(s, 0)) s.Players[std::size_t(index)].modified = 1;
             s.Teams[0].modified = 1;
         },
         L""},
        {"save on an empty squad", Start::EmptySquad, nothing, unchanged, L""},
        {"set FPC on an empty squad", Start::EmptySquad, [&] { command(IDM_TEAM_SET_FPC); }, unchanged, L""},
        {"edited flag on an empty squad", Start::EmptySquad, [&] { command(IDM_TEAM_SET_EDITED_FLAG); }, unchanged, L""},
        {"save squad on an empty squad", Start::EmptySquad, [&] { command(IDM_TEAM_SAVE_SQUAD); }, unchanged, L""},
        {"save after a failed load", Start::FailedLoad, nothing, nullptr, L""},
        {"FPC after a failed load", Start::FailedLoad, [&] { command(IDM_TEAM_SET_FPC); }, nullptr, L""},
        {"load cancelled", Start::TeamRow2,
         [&] {
             modal.file_answer.reset();
             command(IDM_FILE_LOAD_PES17);
         },
         unchanged, L""},
        {"save cancelled", Start::TeamRow2,
         [&] {
             modal.file_answer.reset();
             command(IDM_FILE_SAVE);
         },
         unchanged, L""},
        {"squad save cancelled", Start::TeamFirstRow,
         [&] {
             modal.file_answer.reset();
             command(IDM_TEAM_SAVE_SQUAD);
         },
         unchanged, L""},
        {"squad load cancelled", Start::TeamFirstRow,
         [&] {
             modal.file_answer.reset();
             command(IDM_TEAM_LOAD_SQUAD);
         },
         unchanged, L""},
        {"squad import choice cancelled", Start::TeamFirstRow,
         [&] {
             modal.file_answer = squad.wstring();
             command(IDM_TEAM_SAVE_SQUAD);
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_CANCEL); }});
             command(IDM_TEAM_LOAD_SQUAD);
         },
         unchanged, L""},
        {"compare cancelled", Start::TeamRow2,
         [&] {
             modal.file_answer.reset();
             command(IDM_AATF_COMPARE_EDITS);
         },
         unchanged, L""},
        {"team selection cancelled", Start::TeamRow2,
         [&] {
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_CANCEL); }});
             command(IDM_AATF_SELECT_TEAMS);
         },
         unchanged, L""},
    };
    const std::filesystem::path garbage = folder_ / "garbage";
    std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
    int number = 0;
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        EditorView(*app).load_failed(0);
        modal = ScriptedModalServices{};
        switch (scenario.start) {
            case Start::NoFile: break;
            case Start::FailedLoad:
                load(file_);
                load(garbage);
                break;
            case Start::JustLoaded: load(file_); break;
            case Start::TeamSearchHidesShown:
            case Start::TeamSearchFindsNobody:
                load(file_);
                choose_team(kAlpha);
                SetDlgItemTextW(main(), id::kSearchBox, scenario.start == Start::TeamSearchHidesShown ? L"cid" : L"zzz");
                break;
            case Start::AllSearchHidesShown:
                load(file_);
                SetDlgItemTextW(main(), id::kSearchBox, L"eve");
                break;
            case Start::TeamRow2:
                load(file_);
                choose_team(kAlpha);
                pick_row(2);
                break;
            case Start::TeamFirstRow:
                load(file_);
                choose_team(kAlpha);
                break;
            case Start::EmptySquad:  // reached from row 2 of a team, as a person gets there
                load(file_);
                choose_team(kAlpha);
                pick_row(2);
                choose_team(kEmpty);
                break;
        }
        modal.messages.clear();
        scenario.action();
        const std::filesystem::path saved = folder_ / ("saved" + std::to_string(number++));
        save(saved);
        EXPECT_EQ(modal.messages, scenario.message.empty() ? std::vector<std::wstring>{}
                                                            : std::vector<std::wstring>{scenario.message});
        if (!scenario.expected) {
            EXPECT_FALSE(std::filesystem::exists(saved));
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_TRUE(payload_of(saved) == core_payload(scenario.expected));
        EXPECT_TRUE(IsWindow(main()));
    }
}

TEST_F(ScenarioTest, AWriteThatFailsIsReportedAndChangesNothingOnDisk) {
    load(file_);
    choose_team(kAlpha);
    const std::filesystem::path missing = folder_ / "no-such-folder";
    struct Write {
        const char* name;
        std::filesystem::path target;
        std::function<void()> run;
    };
    const Write writes[] = {
        {"EDIT file", missing / "EDIT00000000", [&] { save(missing / "EDIT00000000"); }},
        {"squad file", missing / "ALP.squad",
         [&] {
             modal.file_answer = (missing / "ALP.squad").wstring();
             command(IDM_TEAM_SAVE_SQUAD);
         }},
        {"roster file", folder_ / "EDIT.tsv", [&] { command(IDM_DATABASE_ROSTERS_TSV); }},
    };
    // The roster file goes to the working folder; a folder of that name is in its way.
    std::filesystem::create_directory(folder_ / "EDIT.tsv");
    wchar_t working[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, working);
    SetCurrentDirectoryW(folder_.path().wstring().c_str());
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        modal.messages.clear();
        modal.captions.clear();
        write.run();
        ASSERT_EQ(modal.messages.size(), 1u);
        const std::wstring& message = modal.messages[0];
        EXPECT_EQ(modal.captions[0], L"Error!");
        EXPECT_NE(message.find(write.target.filename().wstring()), std::wstring::npos) << message;
        EXPECT_NE(message.find(L"\r\n" + write.target.wstring() + L"\r\n"), std::wstring::npos) << message;  // in full
        EXPECT_NE(message.find(L"The file on disk was not changed."), std::wstring::npos) << message;
        EXPECT_EQ(message.find(L".saving-"), std::wstring::npos) << message;  // no temporary file named
        if (write.target.parent_path() == missing) {
            EXPECT_NE(message.find(L"Reason: the folder does not exist."), std::wstring::npos) << message;
        }
        EXPECT_TRUE(IsWindow(main()));
    }
    SetCurrentDirectoryW(working);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "EDIT.tsv"));
}

TEST_F(ScenarioTest, AnotherLoadShowsItsListFromTheTop) {
    HWND list = control(main(), id::kPlayerList);
    fixtures::EditFixture many = league();
    for (std::uint32_t id = 10; id < 70; ++id) many.players.push_back(fixtures::make_player(id, u"Extra"));
    for (std::size_t slot = 0; slot < 40; ++slot) {  // two long lists
        many.teams[1].squad_ids[slot] = std::uint32_t(10 + slot);
        many.teams[2].squad_ids[slot] = std::uint32_t(20 + slot);
    }
    // Loaded as the loader reports a load, without encrypting a file first.
    const auto load_big = [&] {
        install_records(*app, many);
        EditorView(*app).load_beginning(kGeneration);
        EditorView(*app).decoding_generation(kGeneration);
        EditorView(*app).load_completed();
    };
    load_big();
    SendMessageW(list, LVM_ENSUREVISIBLE, SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) - 1, FALSE);
    ASSERT_GT(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
    load_big();
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
    choose_team(kEmpty);  // forty listed: scrolled down, then another forty
    SendMessageW(list, LVM_ENSUREVISIBLE, 39, FALSE);
    choose_team(kGamma);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
    app->state.Descriptor = nullptr;  // pretended: nothing to release
}

// The editor's browsing and commit rules, followed on the core's records:
// what the file must hold after the same user actions.
class EditorModel {
public:
    explicit EditorModel(EditorState& records) : e_(records) { loaded(); }

    void loaded() {
        rows_.clear();
        for (int index = 0; index < e_.PlayerCount; ++index) {
            if (e_.Players[std::size_t(index)].shown) rows_.push_back(index);
        }
        team_ = selected_ = -1;
        form_player_ = -1;
        pending_ = false;
        // The first listed player is shown, and its row selected.
        if (!rows_.empty()) {
            show(rows_[0]);
            selected_ = 0;
        }
    }
    void choose_team(int team) {
        if (team == team_) return;
        pending_ = form_player_ >= 0;
        team_ = team;
        selected_ = -1;
        if (team < 0) {
            rows_.clear();
            for (int index = 0; index < e_.PlayerCount; ++index) {
                if (e_.Players[std::size_t(index)].shown) rows_.push_back(index);
            }
            // The shown player's row is selected; its edits stay in the form.
            const auto row = std::find(rows_.begin(), rows_.end(), form_player_);
            if (row != rows_.end()) {
                selected_ = int(row - rows_.begin());
                pending_ = false;
            }
            return;
        }
        rows_ = team_members(e_, team);
        if (rows_.empty()) {
            if (pending_) commit();
            pending_ = false;
            form_player_ = -1;
            return;
        }
        pick(0);
    }
    void pick(int row) {
        if (!pending_ && row == selected_) return;
        commit();
        pending_ = false;
        selected_ = row;
        show(rows_[std::size_t(row)]);
    }
    void page(int step) {
        const int target = selected_ + step;
        if (selected_ >= 0 && target >= 0 && target < int(rows_.size())) pick(target);
    }
    // A change of the form; nothing when the form is cleared.
    void edit(const std::function<void(PlayerEntry&)>& change) {
        if (form_player_ >= 0) change(form_);
    }
    // A team command works on the chosen team, or with "ALL" on the shown
    // player's: the shown player through the form, its team-mates directly.
    // The FPC commands need such a team; the flag commands change the form anyway.
    void team_command(const std::function<void(PlayerEntry&)>& form_change,
                      int (*team_mates)(EditorState&, int, std::uint32_t), bool needs_team) {
        const std::uint32_t id = form_player_ >= 0 ? e_.Players[std::size_t(form_player_)].player_id : 0;
        const int team = team_ >= 0 ? team_ : form_player_ >= 0 ? e_.Index.squad_place(id).team_index : -1;
        if (needs_team && team < 0) return;
        edit(form_change);
        if (team >= 0) team_mates(e_, team, id);
    }
    void fix_database() {
        fe::fix_database(e_);
        if (form_player_ >= 0) show(form_player_);
    }
    void save() {
        if (commit()) show(form_player_);
    }
    const std::vector<int>& rows() const { return rows_; }
    int selected() const { return selected_; }
    int form_player() const { return form_player_; }
    const PlayerEntry& form() const { return form_; }

private:
    void show(int index) {
        form_player_ = index;
        form_ = shown_ = e_.Players[std::size_t(index)];
    }
    // The form goes into its player only when it changed since it was shown.
    bool commit() {
        if (form_player_ < 0 || records_equal(&form_, &shown_, player_fields())) return false;
        PlayerEntry copy = form_;
        for (char& c : copy.shirt_name) c = char(std::toupper(static_cast<unsigned char>(c)));
        PlayerEntry& stored = e_.Players[std::size_t(form_player_)];
        if (copy.equals(stored)) return false;
        mark_player_edit(copy, stored);
        stored = copy;
        return true;
    }

    EditorState& e_;
    std::vector<int> rows_;
    int team_ = -1;
    int selected_ = -1;
    int form_player_ = -1;
    bool pending_ = false;
    PlayerEntry form_;
    PlayerEntry shown_;
};

// The abilities the PES16 form reads: not Physical Contact, Tight Possession or Aggression.
bool read_in_pes16(PlayerField field) {
    return field != PlayerField::phys_cont && field != PlayerField::tight_possession && field != PlayerField::aggression;
}

void apply_template_to_form(PlayerEntry& p, PlayerTemplate which) {
    const auto& values = template_abilities(which);
    for (int k = 0; k < kAbilityCount; ++k) {
        const PlayerField field = ability_fields()[std::size_t(k)];
        if (read_in_pes16(field)) set_element(&p, player_field(field), 0, values[std::size_t(k)]);
    }
    p.height = template_height(which);
    p.form = std::uint8_t(template_form(which, p.reg_pos == 0) - 1);
    p.injury_resist = std::uint8_t(template_injury_resist() - 1);
    p.weak_foot_use = p.weak_foot_acc = std::uint8_t(template_weak_foot(which, p.play_style) - 1);
    p.skills[kMaliciaSkill] = 1;
    p.skills[aatf::kLongThrowSkill] = 0;
    store_text16(p.name, std::size(p.name), template_name(text16_view(p.name, std::size(p.name)), which));
}

TEST_F(ScenarioTest, ARandomWalkOfUserActionsSavesWhatTheCoreReplayGives) {
    constexpr int kActions = 2000;
    constexpr unsigned kSeed = 20261221;
    std::mt19937 random(kSeed);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    const std::filesystem::path saved = folder_ / "walked";
    std::filesystem::copy_file(file_, saved);
    load(saved);
    EditorState records;
    ASSERT_EQ(load_edit_file(records, *app->crypter, saved, {.generations = {kGeneration}, .view = nullptr}).code, kLoadOk);
    EditorModel model(records);
    std::string actions;  // for a failure's message
    const auto check_saved = [&](int step) {
        save(saved);
        model.save();
        encode_records(records, loaded_payload(records));
        const MutablePayload expected = loaded_payload(records);
        if (payload_of(saved) == std::vector<std::uint8_t>(expected.begin(), expected.end())) return;
        EditorState gui;  // say which record differs
        ASSERT_EQ(load_edit_file(gui, *app->crypter, saved, {.generations = {kGeneration}, .view = nullptr}).code, kLoadOk);
        for (std::size_t index = 0; index < gui.Players.size(); ++index) {
            for (const FieldInfo& field : player_fields()) {
                if (field.name == "modified") continue;
                EXPECT_TRUE(field_equal(&gui.Players[index], &records.Players[index], field))
                    << "step " << step << ": player " << gui.Players[index].player_id << " " << field.name;
            }
        }
        release_file(gui, *app->crypter);
        FAIL() << "step " << step << ", actions " << actions;
    };
    const HWND ability_edit = control(app->StatsPane, id::kFirstAbilityEdit);
    for (int step = 0; step < kActions && !HasFatalFailure(); ++step) {
        const int action = below(12);
        actions += std::to_string(action) + " ";
        switch (action) {
            case 0: {
                const int item = below(4);
                choose_team(item);
                model.choose_team(item == 0 ? -1 : item - 1);
                break;
            }
            case 1:
            case 2:
                if (!model.rows().empty()) {
                    const int row = below(int(model.rows().size()));
                    pick_row(row);
                    model.pick(row);
                }
                break;
            case 3: {
                const bool down = below(2) == 0;
                key(ability_edit, down ? VK_NEXT : VK_PRIOR);
                model.page(down ? 1 : -1);
                break;
            }
            case 4: {  // an ability the PES16 form reads (the first fifteen)
                const int k = below(15);
                const int value = 40 + below(60);
                set_item_number(app->StatsPane, id::kFirstAbilityEdit + 2 * k, value);
                model.edit([&](PlayerEntry& p) { set_element(&p, player_field(ability_fields()[std::size_t(k)]), 0, std::uint32_t(value)); });
                break;
            }
            case 5: {  // a skill card clicked
                const int k = below(28);
                SendDlgItemMessageW(app->StatsPane, id::kFirstSkill + k, BM_CLICK, 0, 0);
                model.edit([&](PlayerEntry& p) { p.skills[k] = p.skills[k] ? 0 : 1; });
                break;
            }
            case 6: {
                const PlayerTemplate which = below(2) == 0 ? PlayerTemplate::Gold : PlayerTemplate::Height180;
                command(which == PlayerTemplate::Gold ? 1105 : 1107, BN_CLICKED);
                model.edit([&](PlayerEntry& p) { apply_template_to_form(p, which); });
                break;
            }
            case 7:
                command(IDM_TEAM_SET_FPC);
                model.team_command([](PlayerEntry& p) { fpc_on_form(p, kGeneration); }, set_fpc_invisibility, true);
                break;
            case 8:
                command(IDM_TEAM_REMOVE_FPC);
                model.team_command(fpc_off_form, remove_fpc_invisibility, true);
                break;
            case 9:
                if (below(2) == 0) {
                    command(IDM_TEAM_SET_EDITED_FLAG);
                    model.team_command([](PlayerEntry& p) { p.edited_flag = 1; }, set_edited_flag, false);
                } else {
                    command(IDM_TEAM_CLEAR_VISUAL_FLAGS);
                    model.team_command(
                        [](PlayerEntry& p) { p.edited_face = p.edited_hairstyle = p.edited_physique = p.edited_strip_style = 0; },
                        clear_visual_flags, false);
                }
                break;
            case 10:
                if (below(4) == 0) {
                    command(IDM_DATABASE_FIX);
                    model.fix_database();
                }
                break;
            case 11:
                if (below(8) != 0) break;
                check_saved(step);
                if (below(2) == 0) {  // and loaded again
                    load(saved);
                    release_file(records, *app->crypter);
                    ASSERT_EQ(load_edit_file(records, *app->crypter, saved, {.generations = {kGeneration}, .view = nullptr}).code, kLoadOk);
                    model.loaded();
                }
                break;
        }
        ASSERT_EQ(app->browse.SelectedRow, model.selected()) << "step " << step;
        ASSERT_EQ(ShownPlayerIndex(*app), model.form_player()) << "step " << step;
    }
    check_saved(kActions);
    release_file(records, *app->crypter);
    EXPECT_TRUE(IsWindow(main()));
    EXPECT_TRUE(modal.messages.empty());
}

}  // namespace
}  // namespace fe::ui::testing
