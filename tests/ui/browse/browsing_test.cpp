// Browsing, editing and saving through the real main window: files are
// loaded and saved through the scripted dialogs, rows and teams are picked
// as the list and the selector report them.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>

#include "edit_io/edit_file.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "tools/player_templates.h"
#include "ui/browse/browsing.h"
#include "ui/commands/editor_view.h"
#include "ui/commands/shortcut_keys.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"
#include "ui/win32/win_text.h"

namespace fe::ui::testing {
namespace {

constexpr int kBrowsingGeneration = 17;

// Alpha lists players 1..3; Beta's first slot is empty, so it is not shown;
// Gamma lists 4 and 5; player 6 is in no squad.
std::vector<std::uint8_t> league_file(const CrypterLibrary& crypter, std::uint32_t filler_seed = 0) {
    fixtures::EditFixture fixture;
    fixture.generation = kBrowsingGeneration;
    const char16_t* names[] = {u"Ann", u"Bea", u"Cid", u"Dan", u"Eve", u"Fay"};
    for (std::uint32_t id = 1; id <= 6; ++id) {
        PlayerEntry player = fixtures::make_player(id, names[id - 1]);
        player.height = std::uint8_t(170 + id);
        fixture.players.push_back(player);
    }
    fixture.teams = {fixtures::make_team(100, u"Alpha", {1, 2, 3}), fixtures::make_team(200, u"Beta", {0, 7}),
                     fixtures::make_team(300, u"Gamma", {4, 5})};
    return fixtures::encrypt_payload(crypter, kBrowsingGeneration, fixtures::build_payload(fixture, filler_seed));
}

std::u16string name_of(const PlayerEntry& player) {
    return std::u16string(text16_view(player.name, std::size(player.name)));
}

class BrowseEditSaveTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        static const std::vector<std::uint8_t> image = league_file(*app->crypter);  // built once: encrypting is slow
        ASSERT_FALSE(image.empty());
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    }
    void TearDown() override {
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        MainWindowTest::TearDown();
    }

    void command(int id, int code = 0) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, code), 0); }
    void load(const std::filesystem::path& path) {
        modal.file_answer = path.wstring();
        command(IDM_FILE_LOAD_PES17);
    }
    void choose_team(int item) {
        SendDlgItemMessageW(main(), 1104, CB_SETCURSEL, WPARAM(item), 0);
        command(1104, CBN_SELCHANGE);
    }
    void pick_row(int row) {
        LVITEMW item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageW(main(), 1103, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
    }
    int rows() const { return int(SendDlgItemMessageW(app->main, 1103, LVM_GETITEMCOUNT, 0, 0)); }
    int selector_items() const { return int(SendDlgItemMessageW(app->main, 1104, CB_GETCOUNT, 0, 0)); }
    std::wstring selector_item(int item) const {
        wchar_t buffer[80]{};
        SendDlgItemMessageW(app->main, 1104, CB_GETLBTEXT, WPARAM(item), LPARAM(buffer));
        return buffer;
    }
    std::wstring row_text(int row) const {
        wchar_t buffer[80]{};
        LVITEMW item{};
        item.pszText = buffer;
        item.cchTextMax = 80;
        SendDlgItemMessageW(app->main, 1103, LVM_GETITEMTEXTW, WPARAM(row), LPARAM(&item));
        return buffer;
    }
    void spin(int delta) {
        NMUPDOWN change{};
        change.hdr.hwndFrom = GetDlgItem(main(), 1142);
        change.hdr.idFrom = 1142;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        SendMessageW(main(), WM_NOTIFY, 1142, LPARAM(&change));
    }

    fixtures::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "EDIT00000000";
};

TEST_F(BrowseEditSaveTest, ALoadFillsTheSelectorAndTheListAndShowsTheFirstListedPlayer) {
    load(file_);
    ASSERT_TRUE(modal.messages.empty());
    ASSERT_EQ(selector_items(), 3);
    EXPECT_EQ(selector_item(0), L"ALL");
    EXPECT_EQ(selector_item(1), L"Alpha");
    EXPECT_EQ(selector_item(2), L"Gamma");
    ASSERT_EQ(rows(), 5);  // Fay is in no squad
    EXPECT_EQ(row_text(4), L"Eve");
    EXPECT_EQ(text(main(), 1131), L"Ann");
    EXPECT_EQ(text(main(), 1132), L"171");
    EXPECT_EQ(text(main(), 1128), L"Alpha");
    EXPECT_EQ(app->browse.SelectedRow, 0);  // the shown player's row

    app->state.Teams[0].stadium_id = 1234;  // as PES19 and later hold: four digits must be read whole
    ShowPlayer(*app, 0);
    choose_team(2);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(app->browse.SelectedRow, 0);
    EXPECT_EQ(text(main(), 1131), L"Dan");
    EXPECT_EQ(text(main(), 1128), L"Gamma");
    // Ann's unchanged form was committed on the way: nothing was marked.
    EXPECT_EQ(app->state.Players[0].modified, 0);
    EXPECT_EQ(app->state.Teams[0].modified, 0);
    EXPECT_EQ(app->state.Teams[0].stadium_id, 1234u);
}

TEST_F(BrowseEditSaveTest, EditsOfThePlayerShownAfterALoadAreSavedBeforeAnyRowIsPicked) {
    load(file_);
    SetDlgItemTextW(main(), 1133, L"80");
    modal.file_answer = file_.wstring();
    command(IDM_FILE_SAVE);
    EXPECT_EQ(app->state.Players[0].weight, 80);
    EXPECT_EQ(app->state.Players[0].modified, 1);
}

TEST_F(BrowseEditSaveTest, ASaveStoresThePlayersAndItsTeamsEditsTogether) {
    load(file_);
    SetDlgItemTextW(main(), 1133, L"80");
    SetDlgItemTextW(main(), 1128, L"Alphas");
    modal.file_answer = file_.wstring();
    command(IDM_FILE_SAVE);
    EXPECT_EQ(app->state.Players[0].weight, 80);
    EXPECT_EQ(std::u16string(text16_view(app->state.Teams[0].team_name, std::size(app->state.Teams[0].team_name))),
              u"Alphas");
    EXPECT_EQ(text(main(), 1128), L"Alphas");
}

TEST_F(BrowseEditSaveTest, AnEditIsStoredWhenAnotherRowIsPickedAndSurvivesSaveAndReload) {
    load(file_);
    choose_team(1);
    SetDlgItemTextW(main(), 1131, L"Anna");
    SetDlgItemTextW(main(), 1132, L"190");
    pick_row(1);
    const PlayerEntry& ann = app->state.Players[0];
    EXPECT_EQ(name_of(ann), u"Anna");
    EXPECT_EQ(ann.height, 190);
    EXPECT_EQ(ann.edited_flag, 1);
    EXPECT_EQ(ann.modified, 1);
    EXPECT_EQ(row_text(0), L"Anna");
    SetDlgItemTextW(main(), 1128, L"Alphas");  // the team form commits with the player's
    pick_row(0);
    EXPECT_EQ(app->state.Teams[0].team_flag, 1);
    EXPECT_EQ(selector_item(1), L"Alphas");
    EXPECT_EQ(SendDlgItemMessageW(main(), 1104, CB_GETCURSEL, 0, 0), 1);
    pick_row(1);

    SetDlgItemTextW(app->StatsPane, 1250, L"88");  // a stat only: no edited flag
    pick_row(2);
    EXPECT_EQ(app->state.Players[1].atk, 88);
    EXPECT_EQ(app->state.Players[1].edited_flag, 0);
    pick_row(0);  // Cid's form was not changed
    EXPECT_EQ(app->state.Players[2].modified, 0);

    modal.file_answer = file_.wstring();
    command(IDM_FILE_SAVE);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(file_.string() + ".BACKUP"));
    load(file_);
    EXPECT_EQ(name_of(app->state.Players[0]), u"Anna");
    EXPECT_EQ(app->state.Players[1].atk, 88);
}

TEST_F(BrowseEditSaveTest, AFailedLoadReportsItsCodeAndEmptiesTheListAndTheSelector) {
    load(file_);
    const std::filesystem::path garbage = folder_ / "garbage";
    std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
    load(garbage);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].rfind(L"File loading failed with code ", 0), 0u) << modal.messages[0];
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(selector_items(), 0);
    EXPECT_FALSE(app->file_loaded());
}

TEST_F(BrowseEditSaveTest, AFailedSaveIsReported) {
    load(file_);
    modal.file_answer = (folder_ / "no-such-folder" / "EDIT").wstring();
    command(IDM_FILE_SAVE);
    EXPECT_EQ(modal.messages.size(), 1u);
}

// The read-only attribute keeps the file as it was, and the message names it.
TEST_F(BrowseEditSaveTest, SavingOverAReadOnlyFileIsRefusedAndReported) {
    load(file_);
    std::ifstream in(file_, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    in.close();
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    modal.file_answer = file_.wstring();
    command(IDM_FILE_SAVE);
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_NE(modal.messages[0].find(L"EDIT00000000 is read-only"), std::wstring::npos) << modal.messages[0];
    std::ifstream again(file_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".BACKUP"));
}

TEST_F(BrowseEditSaveTest, TheGoldTemplateReplacesASilverPrefixAndFillsTheStats) {
    load(file_);
    const std::u16string silver = std::u16string(kSilverPrefix) + u"Bob";
    SetDlgItemTextW(main(), 1131, std::wstring(silver.begin(), silver.end()).c_str());
    command(1105, BN_CLICKED);
    const std::u16string gold = std::u16string(kGoldPrefix) + u"Bob";
    EXPECT_EQ(text(main(), 1131), std::wstring(gold.begin(), gold.end()));
    EXPECT_EQ(text(app->StatsPane, 1250), L"99");
    EXPECT_EQ(text(app->StatsPane, 1268), L"55");
    EXPECT_EQ(text(main(), 1132), L"197");
    EXPECT_EQ(IsDlgButtonChecked(app->StatsPane, 1622), BST_CHECKED);
}

TEST_F(BrowseEditSaveTest, ReorderingExchangesTheDataOfTwoRowsButNotTheirIds) {
    load(file_);
    choose_team(1);
    spin(-1);  // up on row 0: nothing
    EXPECT_EQ(name_of(app->state.Players[0]), u"Ann");
    spin(+1);
    const PlayerEntry& first = app->state.Players[0];
    const PlayerEntry& second = app->state.Players[1];
    EXPECT_EQ(name_of(first), u"Bea");
    EXPECT_EQ(first.height, 172);
    EXPECT_EQ(first.player_id, 1u);
    EXPECT_EQ(name_of(second), u"Ann");
    EXPECT_EQ(second.player_id, 2u);
    EXPECT_EQ(first.modified + second.modified, 2);
    EXPECT_EQ(row_text(0), L"Bea");
    EXPECT_EQ(text(main(), 1131), L"Bea");
    EXPECT_EQ(app->browse.SelectedRow, 0);
}

TEST_F(BrowseEditSaveTest, PageKeysMoveTheSelectionWithinTheList) {
    load(file_);
    choose_team(1);
    select_neighbour_row(*app, -1);  // Page Up on row 0
    EXPECT_EQ(app->browse.SelectedRow, 0);
    select_neighbour_row(*app, +1);
    select_neighbour_row(*app, +1);
    EXPECT_EQ(app->browse.SelectedRow, 2);
    select_neighbour_row(*app, +1);  // Page Down on the last row
    EXPECT_EQ(app->browse.SelectedRow, 2);
    EXPECT_EQ(text(main(), 1131), L"Cid");
}

TEST_F(BrowseEditSaveTest, TheCaptainButtonStoresTheShownPlayersSlotOnce) {
    load(file_);
    command(1146, BN_CLICKED);  // Ann, shown after the load, is the captain already: nothing
    EXPECT_EQ(app->state.Teams[0].modified, 0);
    choose_team(1);
    pick_row(2);
    command(1146, BN_CLICKED);
    command(1146, BN_CLICKED);
    EXPECT_EQ(app->state.Teams[0].captain_slot, 2);
    EXPECT_EQ(app->state.Teams[0].modified, 1);
    EXPECT_EQ(IsDlgButtonChecked(main(), 1146), BST_CHECKED);
}

// ---- the search box above the list ----

class SearchBoxTest : public BrowseEditSaveTest {
protected:
    void type(const wchar_t* text) { SetDlgItemTextW(main(), id::kSearchBox, text); }
    void press_in_box(WPARAM key) { SendDlgItemMessageW(main(), id::kSearchBox, WM_KEYDOWN, key, 0); }
    // Ctrl held in the thread's keyboard state while `key` goes down, and
    // its character after it, as TranslateMessage makes one.
    void press_with_ctrl(HWND target, WPARAM key) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(target, WM_KEYDOWN, key, 0);
        SendMessageW(target, WM_CHAR, key & 0x1F, 0);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }
    std::vector<std::wstring> row_texts() const {
        std::vector<std::wstring> texts;
        for (int row = 0; row < rows(); ++row) texts.push_back(row_text(row));
        return texts;
    }
    std::vector<int> selected_rows() const {
        std::vector<int> selected;
        for (int row = -1; (row = int(SendDlgItemMessageW(main(), 1103, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED))) >= 0;)
            selected.push_back(row);
        return selected;
    }
    HWND no_matches_label() const { return GetDlgItem(control(main(), id::kPlayerList), id::kNoMatchesLabel); }
    // The list selects the shown player's row, in view, whenever it lists
    // that player, and no row otherwise.
    void expect_shown_row_selected() const {
        const int shown = ShownPlayerIndex(*app);
        const auto& rows = app->browse.RowToPlayer;
        const auto found = std::find(rows.begin(), rows.end(), shown);
        if (shown < 0 || found == rows.end()) {
            EXPECT_EQ(selected_rows(), std::vector<int>{});
            EXPECT_EQ(app->browse.SelectedRow, -1);
            return;
        }
        const int row = int(found - rows.begin());
        EXPECT_EQ(selected_rows(), std::vector<int>{row});
        EXPECT_EQ(app->browse.SelectedRow, row);
        const int top = int(SendDlgItemMessageW(main(), 1103, LVM_GETTOPINDEX, 0, 0));
        const int per_page = int(SendDlgItemMessageW(main(), 1103, LVM_GETCOUNTPERPAGE, 0, 0));
        EXPECT_GE(row, top);
        EXPECT_LT(row, top + std::max(per_page, 1));
    }
};

TEST_F(SearchBoxTest, TypingNarrowsTheListToNamesContainingTheTextOrIdsStartingWithTheDigits) {
    load(file_);
    store_text16(app->state.Players[1].name, std::size(app->state.Players[1].name), u"B\u00e9a");  // Béa
    store_text16(app->state.Players[3].name, std::size(app->state.Players[3].name), u"\u0011ccc9900ffCid2");
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> rows;
    };
    const Case cases[] = {
        {L"A", {L"Ann", L"B\u00e9a"}},             // case and accents ignored
        {L"\u00c9", {L"B\u00e9a", L"Eve"}},         // an accented capital finds plain letters too
        {L"4", {L"\u0011ccc9900ffCid2"}},           // ID 4
        {L"2", {L"B\u00e9a", L"\u0011ccc9900ffCid2"}},  // ID 2, and a name with a 2
        {L"cc", {}},                                 // the medal colour prefix is not part of the name
        {L"zz", {}},
        {L"", {L"Ann", L"B\u00e9a", L"Cid", L"\u0011ccc9900ffCid2", L"Eve"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        type(c.text);
        EXPECT_EQ(row_texts(), c.rows);
    }
    EXPECT_EQ(app->browse.RowToPlayer, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The letters that do not decompose are found by their plain spelling;
// scripts beyond the session's table fold through the system's tables.
TEST_F(SearchBoxTest, PlainLettersFindTheLettersThatDoNotDecompose) {
    load(file_);
    // The five listed players: Ødegaard, Łukasz, Straße Æsir, Þór Işık, Արամ.
    const char16_t* names[] = {u"\u00d8degaard", u"\u0141ukasz", u"Stra\u00dfe \u00c6sir", u"\u00de\u00f3r I\u015f\u0131k",
                               u"\u0531\u0580\u0561\u0574"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        store_text16(app->state.Players[i].name, std::size(app->state.Players[i].name), names[i]);
    }
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> rows;
    };
    const Case cases[] = {
        {L"odegaard", {L"\u00d8degaard"}},
        {L"LUKASZ", {L"\u0141ukasz"}},
        {L"strasse aesir", {L"Stra\u00dfe \u00c6sir"}},
        {L"thor isik", {L"\u00de\u00f3r I\u015f\u0131k"}},
        {L"\u0561\u0580", {L"\u0531\u0580\u0561\u0574"}},  // an Armenian capital, typed in lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        type(c.text);
        EXPECT_EQ(row_texts(), c.rows);
    }
}

TEST_F(SearchBoxTest, TheFilterKeepsTheCommitRuleAndTeamCommandsStillWorkOnTheWholeTeam) {
    load(file_);
    choose_team(1);  // Alpha: Ann, Bea, Cid; Ann picked
    pick_row(1);     // Bea
    SetDlgItemTextW(main(), 1132, L"199");
    type(L"bea");    // Bea still matches: she stays picked, her edit stays in the form
    ASSERT_EQ(row_texts(), (std::vector<std::wstring>{L"Bea"}));
    EXPECT_EQ(app->browse.SelectedRow, 0);
    EXPECT_EQ(text(main(), 1132), L"199");
    EXPECT_EQ(app->state.Players[1].height, 172);

    type(L"c");  // Bea drops out: the form keeps her edit until the next pick
    ASSERT_EQ(row_texts(), (std::vector<std::wstring>{L"Cid"}));
    EXPECT_EQ(app->browse.SelectedRow, -1);
    EXPECT_EQ(text(main(), 1131), L"Bea");
    press_in_box(VK_RETURN);  // the first match is picked: Bea's edit is stored, Cid is shown
    EXPECT_EQ(app->state.Players[1].height, 199);
    EXPECT_EQ(app->browse.SelectedRow, 0);
    EXPECT_EQ(text(main(), 1131), L"Cid");

    command(IDM_TEAM_SET_EDITED_FLAG);  // the team's players, not the one filtered row (Cid's goes through the form)
    for (int player : {0, 1}) EXPECT_EQ(app->state.Players[std::size_t(player)].edited_flag, 1) << player;
    EXPECT_EQ(IsDlgButtonChecked(main(), 1137), BST_CHECKED);
    EXPECT_EQ(app->state.Players[3].edited_flag, 0);

    press_in_box(VK_ESCAPE);
    EXPECT_EQ(text(main(), id::kSearchBox), L"");
    EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Ann", L"Bea", L"Cid"}));
    EXPECT_EQ(text(main(), 1131), L"Cid");  // still picked
    EXPECT_EQ(app->browse.SelectedRow, 2);

    type(L"e");
    choose_team(2);  // a team switch keeps the filter: Gamma's Eve only
    EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Eve"}));
    choose_team(0);
    EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Bea", L"Eve"}));
}

TEST_F(SearchBoxTest, CtrlEPutsTheFocusInTheBoxAndALoadEmptiesIt) {
    load(file_);
    type(L"ann");
    SetFocus(GetDlgItem(main(), 1131));
    HandleShortcutKey(*app, 'E', kCtrl);
    EXPECT_EQ(GetFocus(), GetDlgItem(main(), id::kSearchBox));
    load(file_);
    EXPECT_EQ(text(main(), id::kSearchBox), L"");
    EXPECT_EQ(rows(), 5);
}

// The form and the list never disagree about who is shown: a load, a team
// switch, a search and an undo each leave the shown player's row selected
// when the list has it.
TEST_F(SearchBoxTest, TheShownPlayersRowIsSelectedWheneverTheListHasIt) {
    struct Step {
        const char* what;
        std::function<void()> act;
        const wchar_t* shown;
    };
    const Step steps[] = {
        {"load", [&] { load(file_); }, L"Ann"},
        {"Alpha", [&] { choose_team(1); }, L"Ann"},
        {"Cid picked", [&] { pick_row(2); }, L"Cid"},
        {"ALL", [&] { choose_team(0); }, L"Cid"},
        {"a search that hides Cid", [&] { type(L"e"); }, L"Cid"},
        {"Gamma", [&] { choose_team(2); }, L"Eve"},
        {"the search emptied", [&] { type(L""); }, L"Eve"},
        {"Dan edited, then Alpha",
         [&] {
             pick_row(0);
             SetDlgItemTextW(main(), 1132, L"199");
             choose_team(1);
         },
         L"Ann"},
        {"undo: Dan's team is chosen again", [&] { command(IDM_EDIT_UNDO); }, L"Dan"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(text(main(), 1131), step.shown);
        expect_shown_row_selected();
    }
    EXPECT_EQ(SendDlgItemMessageW(main(), 1104, CB_GETCURSEL, 0, 0), 2);  // Gamma
    EXPECT_EQ(text(main(), 1128), L"Gamma");
    EXPECT_EQ(app->state.Players[3].height, 174);  // as loaded
}

// Commands that work on the shown player's row say why they cannot while the
// search hides it; the reorder arrows are off while the search is on.
TEST_F(SearchBoxTest, ARowCommandOnAHiddenPlayerSaysSoAndTheArrowsWaitForTheWholeList) {
    load(file_);
    choose_team(1);  // Alpha: Ann, Bea, Cid; Ann picked
    HWND arrows = control(main(), id::kSquadOrderSpin);
    EXPECT_TRUE(IsWindowEnabled(arrows));
    type(L"cid");
    command(1146, BN_CLICKED);
    EXPECT_EQ(modal.messages, std::vector<std::wstring>{L"The player is hidden by the search."});
    EXPECT_EQ(app->state.Teams[0].modified, 0);

    EXPECT_FALSE(IsWindowEnabled(arrows));
    store_text16(app->state.Players[2].name, std::size(app->state.Players[2].name), u"Cian");
    type(L"an");  // Ann and Cian; Bea, between them in the squad, is hidden
    pick_row(0);
    spin(+1);  // would swap Ann with Cian, over Bea
    EXPECT_EQ(name_of(app->state.Players[0]), u"Ann");
    EXPECT_EQ(name_of(app->state.Players[2]), u"Cian");
    EXPECT_EQ(modal.messages.size(), 1u);
    type(L"");
    EXPECT_TRUE(IsWindowEnabled(arrows));
    spin(+1);  // Ann and Bea, neighbours in the squad
    EXPECT_EQ(name_of(app->state.Players[1]), u"Ann");
}

// An empty list says that the search found nobody, and the form keeps showing
// a player of the chosen team (the team's first when nobody of it matches).
TEST_F(SearchBoxTest, ASearchWithoutMatchesSaysSoAndTheFormStaysWithTheChosenTeam) {
    load(file_);
    choose_team(1);
    EXPECT_FALSE(IsWindowVisible(no_matches_label()));
    type(L"zz");
    EXPECT_EQ(rows(), 0);
    ASSERT_NE(no_matches_label(), nullptr);
    EXPECT_TRUE(IsWindowVisible(no_matches_label()));
    EXPECT_EQ(window_text(no_matches_label(), 40), L"No player matches");
    EXPECT_EQ(text(main(), 1131), L"Ann");
    choose_team(2);
    EXPECT_TRUE(IsWindowVisible(no_matches_label()));
    EXPECT_EQ(text(main(), 1131), L"Dan");
    EXPECT_EQ(text(main(), 1128), L"Gamma");
    expect_shown_row_selected();
    type(L"");
    EXPECT_FALSE(IsWindowVisible(no_matches_label()));
    EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Dan", L"Eve"}));
    expect_shown_row_selected();
}

// In the Find box Ctrl+F selects the box's text; the team's visual flags are
// the key's meaning everywhere else (the scenario table saves both).
TEST_F(SearchBoxTest, CtrlFInTheFindBoxSelectsItsText) {
    load(file_);
    type(L"an");
    HWND box = control(main(), id::kSearchBox);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 2, 2);
    press_with_ctrl(box, 'F');
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(text(main(), id::kSearchBox), L"an");
    EXPECT_EQ(GetFocus(), box);
}

// A search that leaves a few rows takes the list's scroll bar away and a
// shorter text brings it back: each time the one column fills the client, and
// no horizontal scroll bar comes.
TEST_F(SearchBoxTest, TheColumnFillsTheListAsTheSearchTakesItsScrollBarAwayAndBringsItBack) {
    install_records(*app, fixtures::full_size_league(17, 60));  // "Player 1" to "Player 60"
    EditorView(*app).load_beginning(17);
    EditorView(*app).decoding_generation(17);
    EditorView(*app).load_completed();
    HWND list = control(main(), id::kPlayerList);
    const auto expect_column_fills = [&](bool scroll_bar) {
        pump_messages();
        const LONG style = GetWindowLongW(list, GWL_STYLE);
        EXPECT_EQ((style & WS_VSCROLL) != 0, scroll_bar);
        EXPECT_EQ(style & WS_HSCROLL, 0);
        RECT client{};
        GetClientRect(list, &client);
        EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), client.right);
    };
    expect_column_fills(true);
    type(L"player 5");  // Player 5 and Player 50 to 59
    EXPECT_EQ(rows(), 11);
    expect_column_fills(false);
    type(L"player ");  // all 60
    EXPECT_EQ(rows(), 60);
    expect_column_fills(true);
    app->state.Descriptor = nullptr;  // pretended: nothing to release
}

// ---- Edit > Undo and Redo ----

class UndoTest : public BrowseEditSaveTest {
protected:
    std::vector<char> saved_bytes() {
        modal.file_answer = saved_.wstring();
        command(IDM_FILE_SAVE);
        std::ifstream in(saved_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path saved_ = folder_ / "SAVED_EDIT";
};

// Each kind of step, undone, saves the bytes of the file before it; redone,
// the bytes of doing it once more.
TEST_F(UndoTest, EveryKindOfStepUndoneSavesTheBytesFromBeforeIt) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const wchar_t* shown_after_undo;  // the player the undo shows
    };
    const Case cases[] = {
        {"form commit", [this] { SetDlgItemTextW(main(), 1132, L"199"); pick_row(1); }, L"Ann"},
        {"team form commit", [this] { SetDlgItemTextW(main(), 1128, L"Alphas"); pick_row(2); }, L"Ann"},
        {"gold template", [this] { command(1105, BN_CLICKED); }, L"Ann"},
        {"set stats", [this] { command(1143, BN_CLICKED); }, L"Ann"},
        {"reorder", [this] { spin(+1); }, L"Ann"},
        {"captain", [this] { pick_row(2); command(1146, BN_CLICKED); }, L"Cid"},
        {"team command", [this] { command(IDM_TEAM_SET_EDITED_FLAG); }, L"Ann"},
        {"FPC on the team", [this] { command(IDM_TEAM_SET_FPC); }, L"Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(file_);
        choose_team(1);  // Alpha, Ann shown
        const std::vector<char> before = saved_bytes();
        c.act();
        command(IDM_EDIT_UNDO);
        EXPECT_EQ(saved_bytes(), before);
        EXPECT_EQ(text(main(), 1131), c.shown_after_undo);
        command(IDM_EDIT_REDO);
        const std::vector<char> redone = saved_bytes();
        EXPECT_NE(redone, before);

        load(file_);
        choose_team(1);
        c.act();
        EXPECT_EQ(saved_bytes(), redone);
        EXPECT_TRUE(modal.messages.empty());
    }
}

TEST_F(UndoTest, UndoTakesBackTheFormsPendingEditsAndALoadEmptiesTheHistory) {
    load(file_);
    choose_team(1);
    const std::vector<char> before = saved_bytes();
    pick_row(1);
    SetDlgItemTextW(main(), 1133, L"99");  // not committed yet
    command(IDM_EDIT_UNDO);
    EXPECT_EQ(text(main(), 1133), std::to_wstring(app->state.Players[1].weight));
    EXPECT_NE(app->state.Players[1].weight, 99);
    EXPECT_EQ(saved_bytes(), before);

    // Saved, then undone and saved again: the file holds the record from before.
    const std::uint8_t weight = app->state.Players[1].weight;
    SetDlgItemTextW(main(), 1133, L"98");
    pick_row(0);
    saved_bytes();
    command(IDM_EDIT_UNDO);
    saved_bytes();
    modal.box_answers = {IDNO};  // the save was undone: not saved again
    load(saved_);
    EXPECT_EQ(app->state.Players[1].weight, weight);

    SetDlgItemTextW(main(), 1133, L"97");
    pick_row(1);
    EXPECT_TRUE(app->session.can_undo());
    modal.box_answers = {IDNO};  // "Save changes to ...?": no
    load(file_);
    EXPECT_FALSE(app->session.can_undo());
    command(IDM_EDIT_UNDO);  // nothing to undo: the loaded records stay
    EXPECT_EQ(app->state.Players[1].weight, fixtures::make_player(2, u"Bea").weight);
}

// A team command's form half is completed by the next commit of the form,
// but another action after it is a step of its own.
TEST_F(UndoTest, ATeamCommandAndAReorderAfterItAreTwoSteps) {
    load(file_);
    choose_team(1);
    const std::vector<char> before = saved_bytes();
    command(IDM_TEAM_SET_EDITED_FLAG);
    spin(+1);  // Ann's form (edited flag checked) is committed with the exchange
    ASSERT_EQ(name_of(app->state.Players[1]), u"Ann");
    command(IDM_EDIT_UNDO);
    EXPECT_EQ(name_of(app->state.Players[1]), u"Bea");
    EXPECT_EQ(app->state.Players[2].edited_flag, 1);  // the command's own changes stay
    command(IDM_EDIT_UNDO);
    EXPECT_EQ(app->state.Players[2].edited_flag, 0);
    EXPECT_EQ(saved_bytes(), before);
}

// Edits of every kind, all undone, save the loaded file byte for byte, also
// where bytes the records do not hold follow a name's terminator, and also
// when a save came between (the undone records are then written again).
TEST_F(UndoTest, UndoingEveryEditSavesTheLoadedFileByteForByte) {
    const std::vector<std::uint8_t> image = league_file(*app->crypter, 77);
    ASSERT_FALSE(image.empty());
    const std::filesystem::path original = folder_ / "FILLED_EDIT";
    std::ofstream(original, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    const std::vector<char> loaded(image.begin(), image.end());
    for (bool save_between : {false, true}) {
        SCOPED_TRACE(save_between ? "saved between" : "no save between");
        load(original);
        choose_team(1);  // Alpha, Ann shown
        SetDlgItemTextW(main(), id::kPlayerName, L"Annabel Longername");
        pick_row(1);
        SetDlgItemTextW(main(), 1128, L"Alphas");  // the team's name
        pick_row(2);
        command(IDM_TEAM_SET_EDITED_FLAG);
        spin(+1);
        if (save_between) saved_bytes();
        while (app->session.can_undo()) command(IDM_EDIT_UNDO);
        EXPECT_EQ(saved_bytes(), loaded);
        EXPECT_TRUE(modal.messages.empty());
    }
}

}  // namespace
}  // namespace fe::ui::testing
