// Whole commands driven through the real main window as a person drives
// them (menu commands, keys to the focused control, list picks, typing, the
// scripted dialogs), then saved: the saved payload must equal, byte for byte,
// what the core operations (the ones fedit runs) or the test's own small
// model make of the same file. Every test runs for one generation of each
// record family: PES16 (PES16 to PES18) and PES20 (PES19 to PES21).
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "aatf/league_recipe.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "model/record_fields.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/edit_file_window_test.h"
#include "tools/player_templates.h"
#include "tools/squad_file.h"
#include "tools/record_operations.h"
#include "tools/team_members.h"
#include "ui/commands/editor_view.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"

namespace fe::ui::testing {
namespace {

// Item 0 of the selector is the list of all players, so item n stands for team index n - 1: kAlpha
// is item 1 and Teams[0].
constexpr int kAlpha = 1;  // selector items
constexpr int kGamma = 2;
constexpr int kEmpty = 3;  // lists player 77, whom no record carries

// Alpha lists Ann, Bea (a goalkeeper) and Cid; Gamma lists Dan and Eve; Fay
// is in no squad. Ann, the first player shown after a load, has a shirt name
// in lower case; everyone wears what the FPC settings change and has visual
// flags set.
fixtures::EditFixture scenario_league(int generation) {
    fixtures::EditFixture fixture;
    fixture.generation = generation;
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

// The generation under test is the parameter.
class ScenarioTest : public EditFileWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        static std::map<int, Bytes> images;
        write_file(scenario_league(generation()), images);
    }

    void load(const std::filesystem::path& path) {
        modal.file_answer = path.wstring();
        command(IDM_FILE_LOAD_PES16 + (generation() - 16));  // the six Load commands in order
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

    // What the core makes of the fixture file with `edit` applied to its records.
    std::vector<std::uint8_t> core_payload(const std::function<void(EditorState&)>& edit) {
        EditorState state;
        EXPECT_EQ(load_edit_file(state, *app->crypter, file_, {.generations = {generation()}, .view = nullptr}).code, kLoadOk);
        edit(state);
        encode_records(state, loaded_payload(state));
        const MutablePayload payload = loaded_payload(state);
        std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }
};

// The id must belong to a record, because the index found is used as it comes. The reference
// points into the state's own records, so changes through it reach the encoded payload.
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
    // The whole buffer is converted, and the terminating zeros stay zero. The cast matters because
    // toupper is defined for unsigned char values and not for negative ones. "lower" becomes
    // "LOWER", while "SHIRT" stays as it is.
    for (char& c : copy.shirt_name) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The flags are worked out from the difference between copy and stored, so this has to come
    // before stored is overwritten.
    mark_player_edit(copy, stored);
    stored = copy;
}
// Applies those FPC settings that belong to the given generation. The value can depend on the
// player's position, which is why reg_pos is handed over for each setting.
void fpc_on_form(PlayerEntry& p, int generation) {
    for (const FpcSetting& s : fpc_settings()) {
        if (fpc_applies(s.generations, generation)) {
            set_element(&p, player_field(s.field), 0, fpc_value(s.value, s.fixed, generation, p.reg_pos, true));
        }
    }
}

void fpc_off_form(PlayerEntry& p, int generation) {
    p.sleeves = 1;
    p.sock_length = 0;
    p.shirttail = 1;
    if (p.boots_id == fpc_boots_id(generation)) p.boots_id = 0;
    if (p.gloves_id == fpc_gloves_id(generation)) p.gloves_id = 0;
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

// What the flag commands do to Ann's team-mates (Bea and Cid) and, through
// the form, to Ann.
void edited_flag_on_alpha(EditorState& s) {
    for (std::uint32_t id : {2u, 3u}) {
        player(s, id).edited_flag = 1;
        player(s, id).modified = 1;
    }
    commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_flag = 1; });
}
void visual_flags_off_alpha(EditorState& s) {
    for (std::uint32_t id : {2u, 3u}) {
        player(s, id).edited_face = player(s, id).edited_physique = 0;
        player(s, id).modified = 1;
    }
    commit_as_edited(s, 1, [](PlayerEntry& p) { p.edited_face = p.edited_physique = 0; });
}

// One row of the table: bring the window to `start`, run `action`, save, then compare the file
// with the fixture after `expected` was applied to its records.
struct Scenario {
    const char* name;
    Start start;
    std::function<void()> action;
    std::function<void(EditorState&)> expected;  // null: nothing may be saved (no file)
    std::wstring message;                        // the one message expected, if any
};

TEST_P(ScenarioTest, EveryCommandInEveryStateSavesWhatTheCoreGives) {
    const int kGeneration = generation();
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
         [=](EditorState& s) {
             set_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [=](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
         },
         L""},
        {"remove FPC just after a load", Start::JustLoaded, [&] { command(IDM_TEAM_REMOVE_FPC); },
         [=](EditorState& s) {
             remove_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [=](PlayerEntry& p) { fpc_off_form(p, kGeneration); });
         },
         L""},
        {"edited flag just after a load", Start::JustLoaded, [&] { command(IDM_TEAM_SET_EDITED_FLAG); },
         edited_flag_on_alpha, L""},
        {"visual flags (Ctrl+F) just after a load", Start::JustLoaded, [&] { key(selector, 'F', true); },
         visual_flags_off_alpha, L""},
        {"edited flag, the shown player hidden by the search", Start::TeamSearchHidesShown,
         [&] { command(IDM_TEAM_SET_EDITED_FLAG); }, edited_flag_on_alpha, L""},
        {"set FPC, the search finds nobody", Start::TeamSearchFindsNobody, [&] { command(IDM_TEAM_SET_FPC); },
         [=](EditorState& s) {
             set_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [=](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
         },
         L""},
        {"visual flags (Ctrl+F in the name), the search finds nobody", Start::TeamSearchFindsNobody,
         [&] { key(control(main(), id::kPlayerName), 'F', true); }, visual_flags_off_alpha, L""},
        {"remove FPC in ALL, the shown player hidden by the search", Start::AllSearchHidesShown,
         [&] { command(IDM_TEAM_REMOVE_FPC); },
         [=](EditorState& s) {
             remove_fpc_invisibility(s, 0, 1);
             commit_as_edited(s, 1, [=](PlayerEntry& p) { fpc_off_form(p, kGeneration); });
         },
         L""},
        // In the Find box Ctrl+F is the box's own key: it selects the text.
        {"Ctrl+F in the Find box", Start::TeamSearchHidesShown, [&] { key(control(main(), id::kSearchBox), 'F', true); },
         unchanged, L""},
        {"load squad, the shown player hidden by the search", Start::TeamSearchHidesShown,
         [&] { command(IDM_TEAM_LOAD_SQUAD); }, unchanged, L"The player is hidden by the search."},
        {"save squad with no team", Start::JustLoaded, [&] { command(IDM_TEAM_SAVE_SQUAD); }, unchanged,
         L"Please select a team to be saved."},
        {"load squad with no team", Start::JustLoaded, [&] { command(IDM_TEAM_LOAD_SQUAD); }, unchanged,
         L"Please select a team to overwrite."},
        {"update stats with no team", Start::JustLoaded, [&] { command(IDM_TEAM_UPDATE_STATS); }, unchanged,
         L"Please select a team to update."},
        {"fix database", Start::JustLoaded, [&] { command(IDM_DATABASE_FIX); },
         [](EditorState& s) {  // no copies here: every model ID becomes its player's own, every visual flag goes
             for (PlayerEntry& p : s.Players) {
                 p.model_id = p.player_id;
                 p.edited_face = p.edited_hairstyle = p.edited_physique = p.edited_strip_style = 0;
                 p.modified = 1;
             }
         },
         L""},
        {"compare with the same file", Start::JustLoaded,
         [&] {
             DialogAnswers answers({[](HWND dialog) { DialogAnswers::press(dialog, IDC_REPORT_OK); }});
             modal.file_answer = file_.wstring();
             command(IDM_AATF_COMPARE_EDITS);
         },
         unchanged, L""},
        {"set FPC on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_SET_FPC); },
         [=](EditorState& s) {
             set_fpc_invisibility(s, 0, 3);
             commit_as_edited(s, 3, [=](PlayerEntry& p) { fpc_on_form(p, kGeneration); });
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
             for (std::uint32_t id : {1u, 2u}) {  // Cid's team-mates
                 player(s, id).edited_flag = 1;
                 player(s, id).modified = 1;
             }
             commit_as_edited(s, 3, [](PlayerEntry& p) { p.edited_flag = 1; });
         },
         L""},
        {"visual flags on row 2", Start::TeamRow2, [&] { command(IDM_TEAM_CLEAR_VISUAL_FLAGS); },
         [](EditorState& s) {
             for (std::uint32_t id : {1u, 2u}) {  // Cid's team-mates
                 player(s, id).edited_face = player(s, id).edited_physique = 0;
                 player(s, id).modified = 1;
             }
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

TEST_P(ScenarioTest, AWriteThatFailsIsReportedAndChangesNothingOnDisk) {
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

TEST_P(ScenarioTest, AnotherLoadShowsItsListFromTheTop) {
    const int kGeneration = generation();
    HWND list = control(main(), id::kPlayerList);
    fixtures::EditFixture many = scenario_league(kGeneration);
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

// The search box's rule on the model's records: the typed text in the name
// (case and the accents the walk types ignored, a gold or silver colour
// prefix left out), or typed digits at the start of the ID.
char16_t search_folded(char16_t c) {
    switch (c) {
        case u'\u00E9': case u'\u00C9': return u'e';  // é É
        case u'\u00FC': case u'\u00DC': return u'u';  // ü Ü
        case u'\u00F1': case u'\u00D1': return u'n';  // ñ Ñ
        case u'\u00E5': case u'\u00C5': return u'a';  // å Å
        default: return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
}
std::u16string search_folded(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text) out += search_folded(c);
    return out;
}
bool search_matches(const PlayerEntry& player, const std::u16string& text) {
    if (text.empty()) return true;
    const bool digits = std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    const std::string id = std::to_string(player.player_id);
    if (digits && id.compare(0, text.size(), std::string(text.begin(), text.end())) == 0) return true;
    const std::u16string name(aatf::without_colour_prefix(text16_view(player.name, std::size(player.name))));
    return search_folded(name).find(search_folded(text)) != std::u16string::npos;
}

// Every element of every field, bookkeeping and text tails included: what
// undo puts back.
bool all_elements_equal(const void* a, const void* b, std::span<const FieldInfo> fields) {
    for (const FieldInfo& field : fields) {
        for (int element = 0; element < int(field.count); ++element) {
            if (get_element(a, field, element) != get_element(b, field, element)) return false;
        }
    }
    return true;
}
bool same_in_history(const PlayerEntry& a, const PlayerEntry& b) { return all_elements_equal(&a, &b, player_fields()); }
bool same_in_history(const TeamEntry& a, const TeamEntry& b) { return all_elements_equal(&a, &b, team_fields()); }

std::u16string text_of(const char16_t* text, std::size_t capacity) { return std::u16string(text16_view(text, capacity)); }
std::string text_of(const char* text, std::size_t capacity) {
    std::string out;
    for (std::size_t i = 0; i < capacity && text[i] != '\0'; ++i) out += text[i];
    return out;
}
template <typename Char, std::size_t Capacity>
void zero_filled(Char (&stored)[Capacity], std::basic_string_view<Char> text) {
    for (std::size_t i = 0; i < Capacity; ++i) stored[i] = i < text.size() && i + 1 < Capacity ? text[i] : Char{};
}

// The editor's browsing, commit and undo rules, followed on the core's
// records: what the file must hold after the same user actions.
class EditorModel {
public:
    // The model works directly on the caller's records and keeps a reference to them, so they must
    // outlive it. After they are loaded again, loaded() has to be called, because rows and form
    // still describe the old ones.
    explicit EditorModel(EditorState& records) : e_(records) { loaded(); }

    void loaded() {
        search_.clear();
        steps_.clear();
        done_ = 0;
        join_next_ = false;
        rows_ = rows_for(-1);
        team_ = selected_ = -1;
        form_player_ = -1;
        pending_ = false;
        // The first listed player is shown, and its row selected.
        if (!rows_.empty()) {
            show(rows_.front());
            selected_ = 0;
        }
    }
    void choose_team(int team) {
        if (team == team_) return;
        pending_ = form_player_ >= 0;
        if (team < 0) {
            rows_ = rows_for(-1);
            team_ = -1;
            select_shown_row();
            return;
        }
        fill_team(team);
    }
    // A row picked: a remembered player's edits, else the shown row's, are committed first.
    void pick(int row) {
        if (pending_) {
            commit();
            pending_ = false;
        } else {
            if (row == selected_) return;
            if (selected_ >= 0) commit();
        }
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
    void type_name(const std::u16string& text) {
        edit([&](PlayerEntry& p) {
            if (text == text_of(shown_.name, std::size(shown_.name))) std::copy(std::begin(shown_.name), std::end(shown_.name), p.name);
            else zero_filled(p.name, std::u16string_view(text));
        });
    }
    void type_shirt_name(const std::string& text) {
        edit([&](PlayerEntry& p) {
            if (text == text_of(shown_.shirt_name, std::size(shown_.shirt_name))) {
                std::copy(std::begin(shown_.shirt_name), std::end(shown_.shirt_name), p.shirt_name);
            } else {
                zero_filled(p.shirt_name, std::string_view(text));
            }
        });
    }
    // A team command works on the chosen team, or with "ALL" on the shown
    // player's: the shown player through the form, its team-mates directly,
    // whatever the search shows. The FPC commands need such a team; the flag
    // commands change the form anyway.
    void team_command(const std::function<void(PlayerEntry&)>& form_change,
                      int (*team_mates)(EditorState&, int, std::uint32_t), bool needs_team) {
        record_command([&] {
            const std::uint32_t id = form_player_ >= 0 ? e_.Players[std::size_t(form_player_)].player_id : 0;
            const int team = team_ >= 0 ? team_ : form_player_ >= 0 ? e_.Players[std::size_t(form_player_)].team_index : -1;
            if (needs_team && team < 0) return;
            edit(form_change);
            if (team >= 0) team_mates(e_, team, id);
        });
    }
    void fix_database() {
        record_command([&] {
            fe::fix_database(e_);
            if (form_player_ >= 0) show(form_player_);
        });
    }
    void save() {
        if (commit()) show(form_player_);
    }
    // A save writes only the records marked modified; whatever undo or redo
    // puts back later differs from the file, so it is written again.
    void saved() {
        save();
        for (Step& step : steps_) {
            for (auto& change : step.players) change.before.modified = change.after.modified = 1;
            for (auto& change : step.teams) change.before.modified = change.after.modified = 1;
        }
    }
    // Ctrl+Z and Ctrl+Y: the form is committed first; the step's records are
    // put back, the list is filled again and the step's player shown.
    void move_in_history(bool forward) {
        save();
        if (forward ? done_ == steps_.size() : done_ == 0) return;
        const Step& step = forward ? steps_[done_++] : steps_[--done_];
        for (const auto& change : step.players) e_.Players[std::size_t(change.index)] = forward ? change.after : change.before;
        for (const auto& change : step.teams) e_.Teams[std::size_t(change.index)] = forward ? change.after : change.before;
        e_.Index.rebuild(e_.Players, e_.Teams);
        const int player = e_.valid_player(step.focus) ? step.focus : form_player_;
        // A player the chosen team does not have is shown with its own team
        // chosen ("ALL" when the selector has no item for it).
        if (team_ >= 0 && player >= 0) {
            const std::vector<int> members = team_members(e_, team_);
            if (std::find(members.begin(), members.end(), player) == members.end()) {
                const int own = e_.Players[std::size_t(player)].team_index;
                team_ = e_.valid_team(own) && e_.Teams[std::size_t(own)].shown ? own : -1;
            }
        }
        rows_ = rows_for(team_);
        show(player);
        select_shown_row();
    }
    // The search box's text; the shown player stays picked while it matches.
    void search(const std::u16string& text) {
        if (text == search_) return;
        search_ = text;
        rows_ = rows_for(team_);
        select_shown_row();
    }
    bool hidden_by_search() const { return selected_ < 0 && form_player_ >= 0 && !search_.empty(); }
    void first_search_match() {
        if (!rows_.empty()) pick(0);
    }
    // "&Save squad": the form is committed, the team's whole squad kept.
    void save_squad() {
        if (form_player_ < 0) return;
        save();
        squad_ = build_squad_file(e_, team_);
    }
    // "&Load squad" from the first row, with the import choice.
    void load_squad(bool accepted, bool gameplay, bool aesthetic) {
        record_command([&] {
            if (selected_ < 0 || !accepted) return;
            import_squad_file(e_, team_, squad_, gameplay, aesthetic);
            if (form_player_ >= 0) show(form_player_);
            pending_ = form_player_ >= 0;
            fill_team(team_);
        });
    }
    const std::vector<int>& rows() const { return rows_; }
    int selected() const { return selected_; }
    int team() const { return team_; }
    int form_player() const { return form_player_; }
    bool has_squad() const { return !squad_.empty(); }

private:
    template <typename Record>
    struct Change {
        int index;
        Record before;
        Record after;
    };
    struct Step {
        std::vector<Change<PlayerEntry>> players;
        std::vector<Change<TeamEntry>> teams;
        int focus = -1;
    };
    static constexpr std::size_t kKeptSteps = 200;

    std::vector<int> rows_for(int team) const {
        std::vector<int> players;
        if (team >= 0) {
            players = team_members(e_, team);
        } else {
            for (int index = 0; index < e_.PlayerCount; ++index) {
                if (e_.Players[std::size_t(index)].shown) players.push_back(index);
            }
        }
        std::erase_if(players, [&](int index) { return !search_matches(e_.Players[std::size_t(index)], search_); });
        return players;
    }
    int row_of(int player) const {
        const auto found = std::find(rows_.begin(), rows_.end(), player);
        return found == rows_.end() ? -1 : int(found - rows_.begin());
    }
    // The shown player's row is selected whenever the list has it, its
    // edits staying in the form; otherwise they wait for the next pick.
    void select_shown_row() {
        selected_ = row_of(form_player_);
        pending_ = selected_ < 0 && form_player_ >= 0;
    }
    void fill_team(int team) {
        rows_ = rows_for(team);
        team_ = team;
        selected_ = -1;
        if (rows_.empty()) {
            // The search hides the whole team: the form shows its first player.
            if (pending_) commit();
            const std::vector<int> members = team_members(e_, team);
            show(members.empty() ? -1 : members.front());
            pending_ = form_player_ >= 0;
            return;
        }
        pick(0);
    }
    // Showing a player also notes its squad place in its record.
    void show(int index) {
        form_player_ = index;
        if (index < 0) return;
        PlayerEntry& player = e_.Players[std::size_t(index)];
        const SquadPlace place = e_.Index.squad_place(player.player_id);
        if (e_.valid_team(place.team_index)) {
            player.team_index = place.team_index;
            player.squad_slot = place.slot;
        }
        form_ = shown_ = player;
    }
    // The form differs from what was shown: texts as they read, the rest field by field.
    bool form_changed() const {
        for (const FieldInfo& field : player_fields()) {
            if (field.name != "name" && field.name != "shirt_name" && !field_equal(&form_, &shown_, field)) return true;
        }
        return text_of(form_.name, std::size(form_.name)) != text_of(shown_.name, std::size(shown_.name)) ||
               text_of(form_.shirt_name, std::size(form_.shirt_name)) !=
                   text_of(shown_.shirt_name, std::size(shown_.shirt_name));
    }
    // The form goes into its player only when it changed since it was shown;
    // texts are stored only when they read differently, the shirt name upper-cased.
    bool commit() {
        if (form_player_ < 0) return false;
        Step step;
        bool changed = false;
        PlayerEntry& stored = e_.Players[std::size_t(form_player_)];
        if (form_changed()) {
            PlayerEntry copy = form_;
            if (text_of(form_.name, std::size(form_.name)) == text_of(stored.name, std::size(stored.name))) {
                std::copy(std::begin(stored.name), std::end(stored.name), copy.name);
            }
            std::string shirt = text_of(form_.shirt_name, std::size(form_.shirt_name));
            for (char& c : shirt) c = char(std::toupper(static_cast<unsigned char>(c)));
            if (shirt == text_of(stored.shirt_name, std::size(stored.shirt_name))) {
                std::copy(std::begin(stored.shirt_name), std::end(stored.shirt_name), copy.shirt_name);
            } else {
                zero_filled(copy.shirt_name, std::string_view(shirt));
            }
            if (!copy.equals(stored)) {
                mark_player_edit(copy, stored);
                step.players.push_back({form_player_, stored, copy});
                stored = copy;
                changed = true;
            }
        }
        if (commands_running_ == 0) {  // inside a command the commit is part of its step
            step.focus = form_player_;
            const bool joins = join_next_;
            join_next_ = false;
            if (joins) merge_into_last(std::move(step));
            else record(std::move(step));
        }
        return changed;
    }
    // A command whose reach is not known beforehand: one step of every record
    // it changed, which the next commit of the form completes.
    void record_command(const std::function<void()>& run) {
        const std::vector<PlayerEntry> players = e_.Players;
        const std::vector<TeamEntry> teams = e_.Teams;
        const int shown = form_player_;
        ++commands_running_;
        run();
        --commands_running_;
        Step step;
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (!same_in_history(players[i], e_.Players[i])) step.players.push_back({int(i), players[i], e_.Players[i]});
        }
        for (std::size_t i = 0; i < teams.size(); ++i) {
            if (!same_in_history(teams[i], e_.Teams[i])) step.teams.push_back({int(i), teams[i], e_.Teams[i]});
        }
        step.focus = shown;
        join_next_ = false;
        record(std::move(step));
        join_next_ = true;
    }
    template <typename Record>
    static void drop_unchanged(std::vector<Change<Record>>& changes) {
        std::erase_if(changes, [](const Change<Record>& c) { return same_in_history(c.before, c.after); });
    }
    void record(Step step) {
        drop_unchanged(step.players);
        drop_unchanged(step.teams);
        if (step.players.empty() && step.teams.empty()) return;
        if (step.focus < 0 && !step.players.empty()) step.focus = step.players.front().index;
        steps_.resize(done_);
        steps_.push_back(std::move(step));
        if (steps_.size() > kKeptSteps) steps_.pop_front();
        done_ = steps_.size();
    }
    template <typename Record>
    static void add_later(std::vector<Change<Record>>& changes, const Change<Record>& later) {
        for (Change<Record>& change : changes) {
            if (change.index == later.index) {
                change.after = later.after;
                return;
            }
        }
        changes.push_back(later);
    }
    void merge_into_last(Step step) {
        steps_.resize(done_);
        if (steps_.empty()) return record(std::move(step));
        Step& last = steps_.back();
        for (const auto& change : step.players) add_later(last.players, change);
        for (const auto& change : step.teams) add_later(last.teams, change);
        drop_unchanged(last.players);
        drop_unchanged(last.teams);
        if (last.players.empty() && last.teams.empty()) steps_.pop_back();
        done_ = steps_.size();
    }

    EditorState& e_;
    std::vector<int> rows_;
    int team_ = -1;
    int selected_ = -1;
    int form_player_ = -1;
    bool pending_ = false;
    PlayerEntry form_;
    PlayerEntry shown_;
    std::u16string search_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;
    bool join_next_ = false;
    int commands_running_ = 0;
    std::vector<std::uint8_t> squad_;
};

// The abilities the form reads: PES16 has no Physical Contact, PES20 is the
// first with Tight Possession and Aggression.
bool form_reads(int generation, PlayerField field) {
    if (field == PlayerField::phys_cont) return generation >= 17;
    if (field == PlayerField::tight_possession || field == PlayerField::aggression) return generation >= 20;
    return true;
}

void apply_template_to_form(PlayerEntry& p, PlayerTemplate which, int generation) {
    const auto& values = template_abilities(which);
    for (int k = 0; k < kAbilityCount; ++k) {
        const PlayerField field = ability_fields()[std::size_t(k)];
        if (form_reads(generation, field)) set_element(&p, player_field(field), 0, values[std::size_t(k)]);
    }
    p.height = template_height(which);
    p.form = std::uint8_t(template_form(which, p.reg_pos == 0) - 1);
    p.injury_resist = std::uint8_t(template_injury_resist() - 1);
    p.weak_foot_use = p.weak_foot_acc = std::uint8_t(template_weak_foot(which, p.play_style) - 1);
    p.skills[kMaliciaSkill] = 1;
    p.skills[aatf::kLongThrowSkill] = 0;
    store_text16(p.name, std::size(p.name), template_name(text16_view(p.name, std::size(p.name)), which));
}

// What the walk types: names with a few accented letters, shirt names in
// either case, search texts that match some players, none, or IDs.
const char16_t* const kNameParts[] = {u"An", u"bo", u"R\u00E9", u"\u00FC", u"x", u"\u00D1u", u"L\u00E5", u"Kim"};
const char* const kShirtParts[] = {"ab", "CD", "e", "Fg ", "hi", "JK"};
const char16_t* const kSearchTexts[] = {u"a", u"AN", u"e", u"\u00E9", u"x", u"1", u"3", u"zz", u"ki", u"bo"};

// The walk's seed: FE_WALK_SEED when set, so that a failing walk can be run again.
unsigned walk_seed() {
    const char* text = std::getenv("FE_WALK_SEED");
    return text && *text ? unsigned(std::strtoul(text, nullptr, 10)) : 20261221u;
}

TEST_P(ScenarioTest, ARandomWalkOfUserActionsSavesWhatTheCoreReplayGives) {
    constexpr int kActions = 2000;
    const int kGeneration = generation();
    const unsigned seed = walk_seed();
    SCOPED_TRACE("FE_WALK_SEED=" + std::to_string(seed) + " (PES" + std::to_string(kGeneration) + ")");
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    const std::filesystem::path saved = folder_ / "walked";
    const std::filesystem::path squad = folder_ / "walked.squad";
    std::filesystem::copy_file(file_, saved);
    load(saved);
    EditorState records;
    ASSERT_EQ(load_edit_file(records, *app->crypter, saved, {.generations = {kGeneration}, .view = nullptr}).code, kLoadOk);
    EditorModel model(records);
    std::string actions;  // for a failure's message
    const auto check_saved = [&](int step) {
        save(saved);
        model.saved();
        // As a save does: bytes no field holds stay as the file was loaded,
        // also in a record that an undo after an earlier save put back.
        if (records.LoadedPayload.empty()) {
            const MutablePayload loaded = loaded_payload(records);
            records.LoadedPayload.assign(loaded.begin(), loaded.end());
        }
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
    const auto type_into = [&](HWND edit, const std::u16string& text) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        if (text.empty()) SendMessageW(edit, WM_CHAR, VK_BACK, 0);
        for (char16_t c : text) SendMessageW(edit, WM_CHAR, WPARAM(c), 0);
    };
    const HWND ability_edit = control(app->StatsPane, id::kFirstAbilityEdit);
    const HWND search_box = control(main(), id::kSearchBox);
    for (int step = 0; step < kActions && !HasFatalFailure(); ++step) {
        const int action = below(18);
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
            case 4: {  // an ability the form reads: the first fifteen before PES20, all from PES20 on
                const int k = below(kGeneration >= 20 ? kAbilityCount : 15);
                const int value = 40 + below(60);
                set_item_number(app->StatsPane, id::kFirstAbilityEdit + 2 * k, value);
                model.edit([&](PlayerEntry& p) { set_element(&p, player_field(ability_fields()[std::size_t(k)]), 0, std::uint32_t(value)); });
                break;
            }
            case 5: {  // a skill card clicked: 28 before PES19, 41 from PES20 on
                const int k = below(kGeneration >= 20 ? 41 : 28);
                SendDlgItemMessageW(app->StatsPane, id::kFirstSkill + k, BM_CLICK, 0, 0);
                model.edit([&](PlayerEntry& p) { p.skills[k] = p.skills[k] ? 0 : 1; });
                break;
            }
            case 6: {
                const PlayerTemplate which = below(2) == 0 ? PlayerTemplate::Gold : PlayerTemplate::Height180;
                command(which == PlayerTemplate::Gold ? 1105 : 1107, BN_CLICKED);
                model.edit([&](PlayerEntry& p) { apply_template_to_form(p, which, kGeneration); });
                break;
            }
            case 7:
                command(IDM_TEAM_SET_FPC);
                model.team_command([=](PlayerEntry& p) { fpc_on_form(p, kGeneration); }, set_fpc_invisibility, true);
                break;
            case 8:
                command(IDM_TEAM_REMOVE_FPC);
                model.team_command([=](PlayerEntry& p) { fpc_off_form(p, kGeneration); }, remove_fpc_invisibility, true);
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
            case 12: {  // a name typed over the shown one
                std::u16string name;
                for (int parts = 1 + below(3); parts > 0; --parts) name += kNameParts[below(int(std::size(kNameParts)))];
                type_into(control(main(), id::kPlayerName), name);
                model.type_name(name);
                break;
            }
            case 13: {  // a shirt name typed, in either case
                std::string shirt;
                for (int parts = 1 + below(3); parts > 0; --parts) shirt += kShirtParts[below(int(std::size(kShirtParts)))];
                type_into(control(main(), id::kShirtNameEdit), std::u16string(shirt.begin(), shirt.end()));
                model.type_shirt_name(shirt);
                break;
            }
            case 14:
            case 15: {  // Ctrl+Z, Ctrl+Y
                const bool redo = action == 15;
                key(ability_edit, redo ? 'Y' : 'Z', true);
                model.move_in_history(redo);
                break;
            }
            case 16: {  // the search box: a text typed, emptied with Esc, or Enter
                const int what = below(6);
                if (what == 0) {
                    key(search_box, VK_ESCAPE);
                    model.search(u"");
                } else if (what == 1) {
                    key(search_box, VK_RETURN);
                    model.first_search_match();
                } else {
                    const std::u16string text = kSearchTexts[below(int(std::size(kSearchTexts)))];
                    type_into(search_box, text);
                    for (std::size_t typed = 1; typed <= text.size(); ++typed) model.search(text.substr(0, typed));
                }
                break;
            }
            case 17:  // the team's squad saved, or one saved before loaded into it from its first row
                if (model.team() < 0) break;
                if (below(2) == 0 || !model.has_squad()) {
                    modal.file_answer = squad.wstring();
                    command(IDM_TEAM_SAVE_SQUAD);
                    model.save_squad();
                } else if (model.selected() <= 0) {
                    const bool accepted = below(4) != 0, gameplay = below(2) == 0, aesthetic = below(2) == 0;
                    const bool hidden = model.hidden_by_search();
                    modal.file_answer = squad.wstring();
                    DialogAnswers answers({[=](HWND dialog) {
                        CheckDlgButton(dialog, IDC_IMPORT_GAMEPLAY, gameplay ? BST_CHECKED : BST_UNCHECKED);
                        CheckDlgButton(dialog, IDC_IMPORT_AESTHETICS, aesthetic ? BST_CHECKED : BST_UNCHECKED);
                        DialogAnswers::press(dialog, accepted ? IDC_TOOL_ACTION : IDC_TOOL_CANCEL);
                    }});
                    command(IDM_TEAM_LOAD_SQUAD);
                    model.load_squad(accepted, gameplay, aesthetic);
                    if (hidden) {  // it says why it does nothing
                        ASSERT_EQ(modal.messages, std::vector<std::wstring>{L"The player is hidden by the search."});
                        modal.messages.clear();
                    }
                }
                break;
        }
        ASSERT_EQ(app->browse.SelectedRow, model.selected()) << "step " << step << ", actions " << actions;
        ASSERT_EQ(ShownPlayerIndex(*app), model.form_player()) << "step " << step << ", actions " << actions;
        ASSERT_TRUE(modal.messages.empty()) << "step " << step << ": " << std::string(modal.messages[0].begin(), modal.messages[0].end());
    }
    check_saved(kActions);
    release_file(records, *app->crypter);
    EXPECT_TRUE(IsWindow(main()));
    EXPECT_TRUE(modal.messages.empty());
}

// One generation of each record layout family.
INSTANTIATE_TEST_SUITE_P(Generations, ScenarioTest, ::testing::Values(16, 20),
                         [](const ::testing::TestParamInfo<int>& param) { return "PES" + std::to_string(param.param); });

}  // namespace
}  // namespace fe::ui::testing
