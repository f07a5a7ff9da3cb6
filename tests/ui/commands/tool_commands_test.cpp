// The Player, Team and Database menus: the modeless stat tools, the team
// bulk operations, the squad file, the team stat update and the roster file.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "ui/commands/commands.h"
#include "ui/commands/squad_commands.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"

namespace fe::ui::testing {
namespace {

// Runs menu commands against a main window filled with a small in-memory league and checks what
// each run left in the open tool dialogs, the form's controls and the player records. SetUp
// installs the records, then shows a player, because the commands take the shown player's values
// from the form and the other players' from their records. Many tests therefore check the shown
// player's controls and his team-mates' records separately, with the modified marks telling which
// records were written. File dialogs and message boxes are answered and recorded by `modal`, and
// the import dialog by DialogAnswers.
constexpr int kSetAllSlot = 0;
constexpr int kBumpSlot = 1;
constexpr int kBootGloveSlot = 4;

// Ability edits are two ids apart, so ability 3 is at kFirstAbilityEdit + 6.
int ability_edit(int k) { return id::kFirstAbilityEdit + 2 * k; }

// Team 12 "Reds" lists 1201, a gap, 1202 and 1203; team 13 "Blues" lists
// 1301 and 1302. Everyone has edited-face and edited-physique flags; the
// panes show 1201, the first row.
fixtures::EditFixture two_teams(int generation) {
    fixtures::EditFixture fixture;
    fixture.generation = generation;
    for (std::uint32_t id : {1201u, 1202u, 1203u, 1301u, 1302u}) {
        PlayerEntry player = fixtures::make_player(id, u"Player " + utf8_to_utf16(std::to_string(id)));
        // The flags start at 1 so that clearing them is visible, both in the value and in the
        // modified mark.
        player.edited_face = 1;
        player.edited_physique = 1;
        player.reg_pos = 5;
        player.atk = 70;
        // This is a position in fixture.teams, not a team id: 1203 gets 0 (Reds) and 1301 gets 1
        // (Blues). The order of the ids above also fixes the player indexes the tests pass to
        // show_row_of: 1201 is 0 and 1301 is 3.
        player.team_index = id < 1300 ? 0 : 1;
        fixture.players.push_back(player);
    }
    // The 0 is an empty squad slot in the middle. Code that stopped at the first 0 would miss 1202
    // and 1203.
    fixture.teams = {fixtures::make_team(12, u"Reds", {1201, 0, 1202, 1203}), fixtures::make_team(13, u"Blues", {1301, 1302})};
    return fixture;
}

class ToolCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        install_records(*app, two_teams(21));
        app->browse.CurrentTeam = -1;  // "ALL": the team commands work on the shown player's team
        show_row_of(0);
    }
    // A test that ends early can leave a modeless tool open, so the tools go before the base class
    // takes the main window down. The loop copies each handle, so a slot that changes during
    // DestroyWindow does not disturb it.
    void TearDown() override {
        for (HWND tool : app->tool_dialogs) {
            if (tool) DestroyWindow(tool);
        }
        MainWindowTest::TearDown();
    }
    // The list shows one row, player `index`, selected, and the panes show it
    // (a tool commits the form first, so the form must hold the record).
    void show_row_of(int index) {
        // Row 0 is mapped to the wanted player, so the selected row and the panes name the same
        // one: show_row_of(3) gives row 0 for player index 3.
        app->browse.RowToPlayer = {index};
        app->browse.SelectedRow = 0;
        ShowPlayer(*app, index);
    }
    // The result refers into Players, so tests use it both to read records and to plant values.
    // The id must belong to an installed player, and the reference should not be kept across
    // install_records.
    PlayerEntry& player(std::uint32_t id) { return app->state.Players[std::size_t(app->state.Index.player_by_id(id))]; }
    // The ids come in record order, not in the order of the changes, which is why the expected
    // lists ascend.
    std::vector<std::uint32_t> modified_ids() const {
        std::vector<std::uint32_t> ids;
        for (const PlayerEntry& p : app->state.Players) {
            if (p.modified) ids.push_back(p.player_id);
        }
        return ids;
    }
    // Wipes earlier marks so that those found afterwards come from the next command alone.
    void clear_modified() {
        for (PlayerEntry& p : app->state.Players) p.modified = 0;
    }
    void run(int command) { dispatch_command(*app, command, 0); }
    // SendMessageW returns after the dialog has handled the click, so the effects can be checked
    // on the next line.
    static void press(HWND dialog, int button) { SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }
    int combo(int id) const { return int(SendDlgItemMessageW(app->AppearancePane, id, CB_GETCURSEL, 0, 0)); }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the item changes without the window being told.
    void set_combo(HWND pane, int id, int item) { SendDlgItemMessageW(pane, id, CB_SETCURSEL, WPARAM(item), 0); }
};

TEST_F(ToolCommandTest, SetAllStatsPutsTheTypedValueIntoEveryAbilityEdit) {
    // The values differ from ability to ability, so the 60 the dialog opens with can only be that
    // of ability 0.
    for (int k = 0; k < id::kAbilityCount; ++k) set_item_number(app->StatsPane, ability_edit(k), 60 + k);
    run(IDM_PLAYER_SET_ALL_STATS);
    // The handle is kept because the slot is null once the dialog closes, and the last check needs
    // the old window.
    HWND dialog = app->tool_dialogs[kSetAllSlot];
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(text(dialog, IDC_STAT_VALUE), L"60");  // the first ability's value
    SetDlgItemTextW(dialog, IDC_STAT_VALUE, L"83");
    press(dialog, IDC_TOOL_ACTION);
    for (int k = 0; k < id::kAbilityCount; ++k) EXPECT_EQ(text(app->StatsPane, ability_edit(k)), L"83") << k;
    EXPECT_EQ(app->tool_dialogs[kSetAllSlot], nullptr);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(ToolCommandTest, SetAllStatsKeepsAbilitiesWithinTheirRange) {
    // Empty text ends at the lower limit 40 just as a too small number would, and 150 ends at the
    // upper limit 99.
    const struct {
        const wchar_t* typed;
        const wchar_t* stored;
    } cases[] = {{L"", L"40"}, {L"150", L"99"}};
    for (const auto& c : cases) {
        run(IDM_PLAYER_SET_ALL_STATS);
        HWND dialog = app->tool_dialogs[kSetAllSlot];
        ASSERT_NE(dialog, nullptr);
        SetDlgItemTextW(dialog, IDC_STAT_VALUE, c.typed);
        press(dialog, IDC_TOOL_ACTION);
        for (int k = 0; k < id::kAbilityCount; ++k) EXPECT_EQ(text(app->StatsPane, ability_edit(k)), c.stored) << c.typed;
    }
}

TEST_F(ToolCommandTest, BumpOpensOnceClampsToTheAbilityRangeAndRemembersTheChange) {
    // The order of the two rounds matters: the second opens with 5 because the first applied 5.
    // Clamping shows at both ends: 97 + 5 = 102 becomes 99, and 45 - 10 = 35 becomes 40.
    const struct {
        const wchar_t* shown;  // the change the dialog opens with
        const wchar_t* change;
        int before[3];
        const wchar_t* after[3];
    } bumps[] = {{L"0", L"5", {97, 45, 80}, {L"99", L"50", L"85"}}, {L"5", L"-10", {97, 45, 80}, {L"87", L"40", L"70"}}};
    for (const auto& bump : bumps) {
        // The first round has changed these edits, so they are filled again before the second.
        for (int k = 0; k < 3; ++k) set_item_number(app->StatsPane, ability_edit(k), bump.before[k]);
        run(IDM_PLAYER_BUMP_ALL_STATS);
        HWND dialog = app->tool_dialogs[kBumpSlot];
        run(IDM_PLAYER_BUMP_ALL_STATS);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(app->tool_dialogs[kBumpSlot], dialog);  // the second command keeps the one window
        EXPECT_EQ(text(dialog, IDC_STAT_VALUE), bump.shown);
        // The edit takes a sign and digits within the up-down's range only.
        const std::pair<const wchar_t*, const wchar_t*> typed[] = {{L"-3x", L"-3"}, {L"-25", L"-10"}, {L"12", L"10"}};
        for (const auto& [keys, kept] : typed) {
            // The text is corrected as soon as it changes, before any button is pressed: -25 reads
            // back as -10, 12 as 10, and -3x loses its x.
            SetDlgItemTextW(dialog, IDC_STAT_VALUE, keys);
            EXPECT_EQ(text(dialog, IDC_STAT_VALUE), kept);
        }
        // Replaces the 10 left by the last typed case, so the change applied and remembered is the
        // one in the table.
        SetDlgItemTextW(dialog, IDC_STAT_VALUE, bump.change);
        press(dialog, IDC_TOOL_ACTION);
        EXPECT_EQ(app->tool_dialogs[kBumpSlot], nullptr);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(text(app->StatsPane, ability_edit(k)), bump.after[k]) << bump.change;
    }
}

TEST_F(ToolCommandTest, BootGloveIdsCountUpFromTheBaseAcrossTheTeamAndClose) {
    // The team is picked by the id in the main window's edit, here the Reds.
    SetDlgItemTextW(app->main, id::kTeamIdEdit, L"12");
    run(IDM_TEAM_SET_BOOT_GLOVE_IDS);
    HWND dialog = app->tool_dialogs[kBootGloveSlot];
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BOOT_UNCHANGED), BST_CHECKED);
    SetDlgItemTextW(dialog, IDC_BOOT_BASE_ID, L"30");
    // CheckRadioButton clears the other buttons in the id range, so each group keeps one choice.
    // Boots count up from the base and gloves take the same numbers.
    CheckRadioButton(dialog, IDC_BOOT_UNCHANGED, IDC_BOOT_INCREMENTAL, IDC_BOOT_INCREMENTAL);
    CheckRadioButton(dialog, IDC_GLOVE_UNCHANGED, IDC_GLOVE_ALL_SAME, IDC_GLOVE_LIKE_BOOTS);
    press(dialog, IDC_TOOL_ACTION);
    // The base 30 goes to 1201, 31 to 1202 and 32 to 1203, that is 29 + n. The empty slot after
    // 1201 uses up no number.
    for (std::uint32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(player(1200 + n).boots_id, 29 + n);
        EXPECT_EQ(player(1200 + n).gloves_id, 29 + n);
    }
    // The shown player 1201 is among them: this tool writes his record too, unlike the commands
    // that leave his change in the form.
    EXPECT_EQ(modified_ids(), (std::vector<std::uint32_t>{1201, 1202, 1203}));
    EXPECT_EQ(app->tool_dialogs[kBootGloveSlot], nullptr);
}

TEST_F(ToolCommandTest, RecordToolsNeedPlayerRecords) {
    // Replaces the league from SetUp with one that has no players.
    install_records(*app, fixtures::EditFixture{});
    for (int command : {IDM_PLAYER_COPY_STATS, IDM_PLAYER_SWAP_STATS, IDM_TEAM_SET_BOOT_GLOVE_IDS}) run(command);
    for (HWND tool : app->tool_dialogs) EXPECT_EQ(tool, nullptr);
}

// The shown player changes in the form, its team-mates (past the gap in the
// squad) in their records, the other team not at all; a second run changes nothing.
TEST_F(ToolCommandTest, ClearVisualFlagsMarksExactlyTheShownPlayersTeamMates) {
    // The boxes are checked by hand so that the form has something to clear, whatever the record
    // held.
    for (int flag = 0; flag < 4; ++flag) CheckDlgButton(app->AppearancePane, id::kFirstVisualFlag + flag, BST_CHECKED);
    run(IDM_TEAM_CLEAR_VISUAL_FLAGS);
    for (int flag = 0; flag < 4; ++flag) {
        EXPECT_EQ(IsDlgButtonChecked(app->AppearancePane, id::kFirstVisualFlag + flag), BST_UNCHECKED);
    }
    // 1201 is absent because his change is still in the form and his record is untouched.
    EXPECT_EQ(modified_ids(), (std::vector<std::uint32_t>{1202, 1203}));
    for (std::uint32_t id : {1202u, 1203u}) EXPECT_EQ(player(id).edited_face + player(id).edited_physique, 0);
    for (std::uint32_t id : {1201u, 1301u}) EXPECT_EQ(player(id).edited_face, 1);
    // With the marks wiped, a second run finds the team-mates' flags already 0 and must mark
    // nobody.
    clear_modified();
    run(IDM_TEAM_CLEAR_VISUAL_FLAGS);
    EXPECT_TRUE(modified_ids().empty());
}

TEST_F(ToolCommandTest, FpcInvisibilityOnAPes16GoalkeeperAndTheReverseSleevesOfHisTeamMates) {
    install_records(*app, two_teams(16));
    // The records were replaced, so the form has to be filled again from the new ones.
    show_row_of(0);
    player(1202).reg_pos = 0;  // a goalkeeper team-mate
    // Set in the form and not in the record, since the command reads the shown player's position
    // from there.
    set_combo(app->main, id::kRegisteredPosition, 0);  // the shown player keeps goal too
    run(IDM_TEAM_SET_FPC);
    EXPECT_EQ(combo(id::kSleeves), 2);  // long
    EXPECT_EQ(text(app->AppearancePane, id::kBootsIdEdit), L"55");
    EXPECT_EQ(text(app->AppearancePane, id::kGlovesIdEdit), L"11");
    // The form and the records get opposite sleeves for a goalkeeper here: the shown one has 2,
    // his team-mate 1202 has 1, and the outfield player 1203 has 2.
    EXPECT_EQ(player(1202).sleeves, 1);
    EXPECT_EQ(player(1203).sleeves, 2);
    EXPECT_EQ(player(1203).boots_id, 55u);
    EXPECT_EQ(player(1201).sleeves, 0);  // the shown player's record waits for the commit
    EXPECT_EQ(modified_ids(), (std::vector<std::uint32_t>{1202, 1203}));
}

TEST_F(ToolCommandTest, ToggleFpcSwitchesTheFormOnAndOffKeepingATypedGlovesId) {
    app->state.GameVersion = 17;
    set_combo(app->AppearancePane, id::kSockLength, 1);  // long: off
    set_combo(app->main, id::kRegisteredPosition, 5);
    // A value of its own, to show that switching on replaces it with 38 and switching off gives 0,
    // not the 5 again.
    SetDlgItemTextW(app->AppearancePane, id::kBootsIdEdit, L"5");
    run(IDM_PLAYER_TOGGLE_FPC);
    EXPECT_EQ(combo(id::kSockLength), 2);
    EXPECT_EQ(combo(id::kSleeves), 1);  // short for an outfield player in PES17
    EXPECT_EQ(combo(id::kShirttail), 0);
    EXPECT_EQ(text(app->AppearancePane, id::kBootsIdEdit), L"38");
    EXPECT_EQ(text(app->AppearancePane, id::kGlovesIdEdit), L"12");

    SetDlgItemTextW(app->AppearancePane, id::kGlovesIdEdit, L"40");
    run(IDM_PLAYER_TOGGLE_FPC);
    // Switching off sets fixed values instead of restoring the earlier ones: the sock length was 1
    // before the first toggle and is 0 now.
    EXPECT_EQ(combo(id::kSockLength), 0);
    EXPECT_EQ(combo(id::kShirttail), 1);
    EXPECT_EQ(text(app->AppearancePane, id::kBootsIdEdit), L"0");
    EXPECT_EQ(text(app->AppearancePane, id::kGlovesIdEdit), L"40");
    EXPECT_TRUE(modified_ids().empty());  // the form only
}

TEST_F(ToolCommandTest, FixDatabaseRepairsEveryRecordAndMarksOnlyTheChangedOnes) {
    // Each record first gets its own id as model id, so only the differences planted below can
    // need a repair.
    for (PlayerEntry& p : app->state.Players) p.model_id = p.player_id;
    player(1302).model_id = 0;
    player(1301).is_copy = 1;
    player(1301).model_id = 1201;  // a copy of another player stays one
    // Clears the flags the fixture set, which leaves the model ids as the thing under test.
    for (PlayerEntry& p : app->state.Players) p.edited_face = p.edited_physique = 0;
    run(IDM_DATABASE_FIX);
    EXPECT_EQ(player(1302).model_id, 1302u);
    EXPECT_EQ(player(1301).model_id, 1201u);
    EXPECT_EQ(modified_ids(), std::vector<std::uint32_t>{1302});
}

TEST_F(ToolCommandTest, TeamCommandsAskForATeamFirst) {
    app->browse.CurrentTeam = -1;
    for (int command : {IDM_TEAM_SAVE_SQUAD, IDM_TEAM_LOAD_SQUAD, IDM_TEAM_UPDATE_STATS}) run(command);
    // Comparing the whole list also proves the order and that no further message came up.
    EXPECT_EQ(modal.messages, (std::vector<std::wstring>{L"Please select a team to be saved.",
                                                         L"Please select a team to overwrite.",
                                                         L"Please select a team to update."}));
}

TEST_F(ToolCommandTest, SquadFileCarriesTheChosenGroupsBackIntoTheTeam) {
    fixtures::TempFolder folder;
    // An index into the teams, so 1 is the Blues.
    app->browse.CurrentTeam = 1;
    show_row_of(3);  // 1301, the team's first player
    const std::filesystem::path squad = folder / "Blues.squad";
    modal.file_answer = squad.wstring();
    run(IDM_TEAM_SAVE_SQUAD);
    ASSERT_TRUE(std::filesystem::exists(squad));
    // 85 bytes come before or around the players and each of the two takes 356, 797 in all.
    EXPECT_EQ(std::filesystem::file_size(squad), 85u + 2u * 356u);

    player(1301).atk = 41;
    // One value from each group is changed, attack for gameplay and the name for aesthetics, so
    // the load can be seen to restore one and leave the other.
    fixtures::set_name(player(1301), u"Renamed");
    // The form must show the changed record, or the commit before the load would write the old
    // values back.
    show_row_of(3);
    clear_modified();
    {
        DialogAnswers answers({[](HWND dialog) {
            EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_IMPORT_GAMEPLAY), BST_CHECKED);
            CheckDlgButton(dialog, IDC_IMPORT_AESTHETICS, BST_UNCHECKED);
            DialogAnswers::press(dialog, IDC_TOOL_ACTION);
        }});
        run(IDM_TEAM_LOAD_SQUAD);
        EXPECT_EQ(answers.dialogs_seen(), 1);
    }
    EXPECT_EQ(player(1301).atk, 70);                             // gameplay taken from the file
    EXPECT_EQ(std::u16string(player(1301).name), u"Renamed");  // aesthetics kept
    // 1302 is marked although nobody had changed him: loading marks the whole team.
    EXPECT_EQ(modified_ids(), (std::vector<std::uint32_t>{1301, 1302}));
    EXPECT_TRUE(modal.messages.empty());

    const std::filesystem::path foreign = folder / "foreign.squad";
    // The file has the length of a real two-player squad, 3 + 794 = 797 bytes, so its size cannot
    // be what gets it refused.
    std::ofstream(foreign, std::ios::binary) << "20b" << std::string(85 + 356 * 2 - 3, '\0');
    modal.file_answer = foreign.wstring();
    // No answers are supplied because the file must be refused before the import dialog opens.
    DialogAnswers none({});
    run(IDM_TEAM_LOAD_SQUAD);
    EXPECT_EQ(none.dialogs_seen(), 0);
    ASSERT_EQ(modal.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(modal.messages[0].rfind(L"Invalid squad file!\r\n", 0), 0u);

    app->browse.SelectedRow = 1;  // loading and the update start from the first player
    run(IDM_TEAM_LOAD_SQUAD);
    run(IDM_TEAM_UPDATE_STATS);
    EXPECT_EQ(modal.messages.size(), 3u);
    EXPECT_EQ(modal.messages[1], L"Please select the first player on the team!");
    EXPECT_EQ(modal.messages[2], L"Please select the first player on the team!");
}

// Dialog 2200 shows the choice accepted last; only the action button and
// Enter store a new one.
TEST_F(ToolCommandTest, TheImportChoiceChangesOnlyWhenAccepted) {
    // The choice lives in the app, so the test sets it to the defaults before it starts and again
    // at the end.
    app->import_choice = ImportChoice{};
    struct Case {
        const char* how;
        std::function<void(HWND)> end;
        bool accepted;
    };
    const Case cases[] = {
        {"Cancel button", [](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_CANCEL); }, false},
        {"Esc", [](HWND dialog) { DialogAnswers::press(dialog, IDCANCEL); }, false},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_CLOSE, 0, 0); }, false},
        {"action button", [](HWND dialog) { DialogAnswers::press(dialog, IDC_TOOL_ACTION); }, true},
        {"Enter", [](HWND dialog) { DialogAnswers::press(dialog, IDOK); }, true},
    };
    // Tracks what should be stored. It stays true through the three refusals, turns false with the
    // action button, and Enter, finding false, turns it back to true.
    bool gameplay = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool shown = false;
        // The callback flips the box before ending the dialog, so each refusal has a change to
        // discard. The dialog is modal, so `shown` is set by the time RunImportChoice returns.
        DialogAnswers answers({[&](HWND dialog) {
            shown = IsDlgButtonChecked(dialog, IDC_IMPORT_GAMEPLAY) == BST_CHECKED;
            CheckDlgButton(dialog, IDC_IMPORT_GAMEPLAY, shown ? BST_UNCHECKED : BST_CHECKED);
            c.end(dialog);
        }});
        EXPECT_EQ(RunImportChoice(*app, main()), c.accepted);
        EXPECT_EQ(shown, gameplay);
        if (c.accepted) gameplay = !gameplay;
        EXPECT_EQ(app->import_choice.ImportGameplay, gameplay);
        EXPECT_TRUE(app->import_choice.ImportAesthetics);
    }
    app->import_choice = ImportChoice{};
}

TEST_F(ToolCommandTest, UpdateTeamStatsWithoutMedalsChangesNothing) {
    app->browse.CurrentTeam = 1;
    // The first player must be selected, or the command would stop at that demand before looking
    // for coloured names.
    show_row_of(3);
    run(IDM_TEAM_UPDATE_STATS);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].rfind(L"Missing gold and/or silver colored names.", 0), 0u);
    EXPECT_TRUE(modified_ids().empty());
}

TEST_F(ToolCommandTest, RostersGoToEditTsvInTheWorkingFolder) {
    fixtures::TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is switched just for the command. It
    // is restored before `folder` is destroyed, because Windows does not remove a folder that is
    // some process's current one.
    std::filesystem::current_path(folder.path());
    run(IDM_DATABASE_ROSTERS_TSV);
    std::filesystem::current_path(before);
    // Binary mode keeps the CR LF pairs as written.
    std::ifstream file(folder / "EDIT.tsv", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Nine bytes: three for the UTF-8 byte order mark, four for the name and two for CR LF. The
    // hex escape ends before the R because R is no hex digit; a name starting with A to F would be
    // read as part of it.
    EXPECT_EQ(bytes.substr(0, 9), "\xEF\xBB\xBFReds\r\n");
    EXPECT_NE(bytes.find("Blues\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fe::ui::testing
