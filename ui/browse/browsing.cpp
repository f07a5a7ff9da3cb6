#include "ui/browse/browsing.h"

#include <algorithm>
#include <string>

#include "model/text.h"
#include "tools/record_operations.h"
#include "tools/team_members.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/rule_marks.h"
#include "ui/browse/status_bar.h"
#include "ui/editing/edit_steps.h"
#include "ui/editing/form_commit.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

HWND player_list(const App& app) { return GetDlgItem(app.main, id::kPlayerList); }
HWND team_selector(const App& app) { return GetDlgItem(app.main, id::kTeamSelector); }
constexpr int kSearchChars = 64;
constexpr wchar_t kHiddenBySearch[] = L"The player is hidden by the search.";

std::wstring name_of(const PlayerEntry& player) {
    const std::u16string_view name = text16_view(player.name, std::size(player.name));
    return {name.begin(), name.end()};
}

// The list is virtual: a row's text is always its record's name, so a
// changed record only needs its row redrawn.
void redraw_row(App& app, int row) {
    SendMessageW(player_list(app), LVM_REDRAWITEMS, WPARAM(row), LPARAM(row));
}

// Rows hold player indices in ascending order, so a player's row is found
// by bisection.
int row_in(const std::vector<int>& rows, int player_index) {
    const auto found = std::lower_bound(rows.begin(), rows.end(), player_index);
    return found != rows.end() && *found == player_index ? int(found - rows.begin()) : -1;
}

int row_of_player(const App& app, int player_index) { return row_in(app.browse.RowToPlayer, player_index); }

// What the list shows besides its rows: "No player matches" when the search
// leaves it empty, and the reorder arrows only while it is not filtered (a
// filtered list can hide the squad neighbour a reorder exchanges with).
void show_search_state(const App& app) {
    const bool searching = app.session.search().active();
    HWND label = GetDlgItem(player_list(app), id::kNoMatchesLabel);
    ShowWindow(label, searching && app.browse.RowToPlayer.empty() ? SW_SHOWNA : SW_HIDE);
    EnableWindow(GetDlgItem(app.main, id::kSquadOrderSpin), !searching);
}

// The list's vertical scroll bar: whether it is there, and where.
struct ScrollState {
    bool shown = false;
    SCROLLINFO info{};
    explicit ScrollState(HWND list) : shown((GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0) {
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (shown) GetScrollInfo(list, SB_VERT, &info);
    }
    bool operator==(const ScrollState& other) const {
        return shown == other.shown && (!shown || (info.nMin == other.info.nMin && info.nMax == other.info.nMax &&
                                                   info.nPage == other.info.nPage && info.nPos == other.info.nPos));
    }
};

// A refill of the list (its count, scroll position and selection) drawn
// once. Under Wine the list redraws its scroll bars at once at every change
// of its count or scroll position, and a scroll repaints its rows at once:
// while this lives the list has no WS_VISIBLE, so it draws nothing, and at
// its end the list is invalidated for one paint, its frame only when the
// scroll bar changed. The default procedure takes the WM_SETREDRAW: the
// list's own handler would redo its scroll bars, drawing, as it turns
// drawing back on.
class ListRefill {
public:
    explicit ListRefill(App& app)
        : app_(app), list_(player_list(app)), shown_((GetWindowLongW(list_, GWL_STYLE) & WS_VISIBLE) != 0),
          scroll_(list_), nested_(app.browse.Refilling) {
        app.browse.Refilling = true;
        if (shown_) DefWindowProcW(list_, WM_SETREDRAW, FALSE, 0);
    }
    ~ListRefill() {
        // The scroll bar can come or go without resizing the list: the
        // column is fitted to the changed client as well, while the list
        // still draws nothing.
        if (ScrollState(list_).shown != scroll_.shown) SendMessageW(list_, MSG_FIT_COLUMN, 0, 0);
        const ScrollState scroll(list_);
        if (shown_) {
            DefWindowProcW(list_, WM_SETREDRAW, TRUE, 0);
            const UINT frame = scroll == scroll_ ? 0 : RDW_FRAME;
            RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | frame);
        }
        app_.browse.Refilling = nested_;
        if (!nested_) refresh_status_after_browsing(app_);
    }
    ListRefill(const ListRefill&) = delete;
    ListRefill& operator=(const ListRefill&) = delete;

private:
    App& app_;
    HWND list_;
    bool shown_;
    ScrollState scroll_;
    bool nested_;
};

// Rows, not players, carry the selection, the focus and the anchor of a
// Shift+click: a refill takes them from the rows that have them (the one
// picked row, as a rule), without emptying the list first, which would
// take its scroll bar away and bring it back. When the picked row is
// `kept_row`, whose player stays at that row, it keeps them (no
// notifications of a row losing and gaining the selection).
void clear_row_states(const App& app, int kept_row) {
    HWND list = player_list(app);
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    const int row = app.browse.SelectedRow;
    const auto selected = SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0);
    const auto state = selected == 1 && row >= 0 && row < int(app.browse.RowToPlayer.size())
                           ? SendMessageW(list, LVM_GETITEMSTATE, WPARAM(row), LVIS_SELECTED | LVIS_FOCUSED)
                           : 0;
    const bool only_row = (state & LVIS_SELECTED) != 0;
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, -1);
    if (only_row && row == kept_row && (state & LVIS_FOCUSED)) return;
    if (only_row) SendMessageW(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&none));
    else if (selected > 0) SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&none));
    const int focused = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
    if (focused >= 0) SendMessageW(list, LVM_SETITEMSTATE, WPARAM(focused), LPARAM(&none));
}

// Rows that bring the vertical scroll bar would find the column as wide as
// the client without it, so the list would add a horizontal one, then drop
// it when the column is fitted: the column is narrowed to the client the
// bar leaves first.
void make_room_for_scroll_bar(HWND list, std::size_t rows) {
    if ((GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0) return;
    if (rows <= std::size_t(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0))) return;
    RECT client{};
    GetClientRect(list, &client);
    const int width = client.right - client.left - GetSystemMetrics(SM_CXVSCROLL);
    if (width > 0) SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width, 0));
}

// Filling the virtual list is setting its row count; the texts come from
// the records when the rows are drawn (on_browse_notify, LVN_GETDISPINFO).
// Callers hold a ListRefill over the fill and the selection after it;
// `kept_player`'s row keeps its selection when he stays at that row.
void fill_rows(App& app, std::vector<int> players, int kept_player = -1) {
    HWND list = player_list(app);
    clear_row_states(app, kept_player >= 0 ? row_in(players, kept_player) : -1);
    // The same count is not set again: setting it lays the list out anew
    // and repaints its frame.
    const bool same_count = LRESULT(players.size()) == SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    if (!same_count) make_room_for_scroll_bar(list, players.size());
    app.browse.RowToPlayer = std::move(players);
    if (!same_count) SendMessageW(list, LVM_SETITEMCOUNT, WPARAM(app.browse.RowToPlayer.size()), LVSICF_NOSCROLL);
    // A new list starts at its top, whatever the old one was scrolled to.
    if (!app.browse.RowToPlayer.empty()) SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    show_search_state(app);
}

// The text and rule mark of a row the list is about to draw.
void supply_row_text(const App& app, NMLVDISPINFOW& request) {
    LVITEMW& item = request.item;
    const bool text = (item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0;
    if (text) item.pszText[0] = L'\0';
    if (item.mask & LVIF_IMAGE) item.iImage = I_IMAGENONE;
    const EditorState& state = app.state;
    if (item.iItem < 0 || item.iItem >= int(app.browse.RowToPlayer.size())) return;
    const int player = app.browse.RowToPlayer[std::size_t(item.iItem)];
    if (!state.valid_player(player)) return;
    if (item.mask & LVIF_IMAGE) item.iImage = rule_mark_image(app, player);
    if (text) lstrcpynW(item.pszText, name_of(state.Players[std::size_t(player)]).c_str(), item.cchTextMax);
}

// The program's pick: `row` becomes the one selected row (also out of a
// selection of several that holds it), so that the form follows it.
void select_row(App& app, int row) {
    HWND list = player_list(app);
    SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(row), FALSE);
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED;
    if (SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) > 1) SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&none));
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}

// After the rows changed: the list selects the shown player's row whenever
// it has it, without a commit (its edits stay in the form, as for any picked
// row). Without such a row (the search hides the player) none is selected,
// and the form's edits go to the player at the next pick.
void select_shown_row(App& app) {
    const int shown = ShownPlayerIndex(app);
    const int row = row_of_player(app, shown);
    app.browse.SelectedRow = row;
    app.browse.PendingCommitPlayer = shown;
    app.browse.PendingCommit = row < 0 && shown >= 0;
    if (row >= 0) select_row(app, row);
}

// The rows of the "ALL" list (team < 0) or of a team, narrowed to the
// search box's matches.
std::vector<int> rows_for(App& app, int team) {
    std::vector<int> players;
    if (team >= 0) {
        players = team_members(app.state, team);
    } else {
        for (int index = 0; index < app.state.PlayerCount; ++index) {
            if (app.state.Players[std::size_t(index)].shown) players.push_back(index);
        }
    }
    return app.session.search().filter(app.state, std::move(players));
}

// The selector item of `team` (-1: "ALL").
int selector_item_of(const App& app, int team) {
    if (team < 0 || std::size_t(team) >= app.browse.TeamToCombo.size()) return 0;
    return app.browse.TeamToCombo[std::size_t(team)] + 1;
}

// Chooses, without a rebuild, the list that has `player`: the chosen team's
// (or "ALL") when it lists it, searched or not, otherwise the player's own
// team, or "ALL" when the selector has no item for that team.
void choose_list_of(App& app, int player) {
    const EditorState& state = app.state;
    const int current = app.browse.CurrentTeam;
    if (!state.valid_player(player) || !state.valid_team(current)) return;
    const std::vector<int> members = team_members(state, current);
    if (std::find(members.begin(), members.end(), player) != members.end()) return;
    const int own = state.Players[std::size_t(player)].team_index;
    const int item = state.valid_team(own) ? selector_item_of(app, own) : 0;
    app.browse.CurrentTeam = item > 0 ? own : -1;
    SendMessageW(team_selector(app), CB_SETCURSEL, WPARAM(item), 0);
}

void fill_list_for_all(App& app) {
    const ListRefill refill(app);
    fill_rows(app, rows_for(app, -1));
    app.browse.CurrentTeam = -1;
    select_shown_row(app);
}

bool commit_shown_forms(App& app, int player_index);

void fill_list_for_team(App& app, int team) {
    const ListRefill refill(app);
    fill_rows(app, rows_for(app, team));
    app.browse.CurrentTeam = team;
    if (app.browse.RowToPlayer.empty()) {
        // No row will take the remembered player's edits: store them now,
        // before another player replaces them. When the search hides the
        // whole team the form still shows one of it, its first player, so
        // that the form, the team commands and the selector agree.
        if (app.browse.PendingCommit) commit_shown_forms(app, app.browse.PendingCommitPlayer);
        app.browse.PendingCommit = false;
        const std::vector<int> members = team_members(app.state, team);
        ShowPlayer(app, members.empty() ? -1 : members.front());
        select_shown_row(app);
        return;
    }
    app.browse.SelectedRow = -1;
    select_row(app, 0);  // the item-changed notification commits and shows
    app.browse.SelectedRow = 0;
}

// The selector's items are added to its drop-down list box itself, which
// holds them for it (the combo box only passes CB_ADDSTRING on to it): a
// full file has some 750 teams, and under Wine each message through the
// selector's subclass costs a call to the Wine server.
HWND selector_items(HWND selector) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(selector, &info) && info.hwndList ? info.hwndList : nullptr;
}

void fill_team_selector(App& app) {
    EditorState& state = app.state;
    HWND selector = team_selector(app);
    HWND items_box = selector_items(selector);
    const auto add = [&](const wchar_t* name) {
        if (items_box) SendMessageW(items_box, LB_ADDSTRING, 0, LPARAM(name));
        else SendMessageW(selector, CB_ADDSTRING, 0, LPARAM(name));
    };
    SendMessageW(selector, CB_RESETCONTENT, 0, 0);
    if (items_box) SendMessageW(items_box, LB_INITSTORAGE, WPARAM(state.TeamCount + 1), LPARAM(32 * (state.TeamCount + 1)));
    add(L"ALL");
    app.browse.ComboToTeam.assign(std::size_t(state.TeamCount), -1);
    app.browse.TeamToCombo.assign(std::size_t(state.TeamCount), -1);
    int items = 0;
    for (int team = 0; team < state.TeamCount; ++team) {
        const TeamEntry& entry = state.Teams[std::size_t(team)];
        if (!entry.shown) continue;
        const std::u16string_view name = text16_view(entry.team_name, std::size(entry.team_name));
        add(std::wstring(name.begin(), name.end()).c_str());
        app.browse.ComboToTeam[std::size_t(items)] = team;
        app.browse.TeamToCombo[std::size_t(team)] = items++;
    }
    app.browse.ComboToTeam.resize(std::size_t(items));
    SendMessageW(selector, CB_SETCURSEL, 0, 0);
    app.browse.CurrentTeam = -1;
}

void refresh_selector_item(App& app, int team) {
    const int item = app.browse.TeamToCombo[std::size_t(team)] + 1;
    if (item <= 0) return;
    HWND selector = team_selector(app);
    const LRESULT current = SendMessageW(selector, CB_GETCURSEL, 0, 0);
    const TeamEntry& entry = app.state.Teams[std::size_t(team)];
    const std::u16string_view name = text16_view(entry.team_name, std::size(entry.team_name));
    SendMessageW(selector, CB_DELETESTRING, WPARAM(item), 0);
    SendMessageW(selector, CB_INSERTSTRING, WPARAM(item), LPARAM(std::wstring(name.begin(), name.end()).c_str()));
    SendMessageW(selector, CB_SETCURSEL, WPARAM(current), 0);
}

// The player and team forms of `player_index`, with the player's row and the
// team's selector item following a changed record; true when the player's
// record changed.
bool commit_shown_forms(App& app, int player_index) {
    const CommittedForm committed = commit_forms(app, player_index);
    if (committed.player) {
        const int row = row_of_player(app, player_index);
        if (row >= 0) redraw_row(app, row);
    }
    if (committed.team >= 0) refresh_selector_item(app, committed.team);
    return committed.player;
}

void on_row_selected(App& app, int row) {
    if (row < 0 || row >= int(app.browse.RowToPlayer.size())) return;
    if (app.browse.PendingCommit) {
        commit_shown_forms(app, app.browse.PendingCommitPlayer);
        app.browse.PendingCommit = false;
    } else {
        if (row == app.browse.SelectedRow) return;
        if (app.browse.SelectedRow >= 0) commit_shown_forms(app, ShownPlayerIndex(app));
    }
    app.browse.SelectedRow = row;
    ShowPlayer(app, app.browse.RowToPlayer[std::size_t(row)]);
}

// Ctrl+click, Shift+click and Shift+arrows add rows to the selection (the
// list does that itself); any other row picked, also by the program, is
// the one selected row.
bool extending_selection() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0; }

void keep_only_selected(App& app, int row) {
    HWND list = player_list(app);
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    for (int other = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); other >= 0;
         other = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(other), LVNI_SELECTED))) {
        if (other != row) SendMessageW(list, LVM_SETITEMSTATE, WPARAM(other), LPARAM(&item));
    }
}

void on_list_item_changed(App& app, const NMLISTVIEW& change) {
    // Only a row gaining the selection matters; the row losing it would stop
    // at "same row" anyway, and text updates must not re-enter the commit.
    // The form shows the row picked last.
    const bool gained = (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) &&
                        !(change.uOldState & LVIS_SELECTED);
    if (!gained) return;
    if (change.iItem >= 0 && !extending_selection()) keep_only_selected(app, change.iItem);
    on_row_selected(app, change.iItem);
}

// After an undo or redo replaced records: the selector names of `teams`
// and the list follow them, and `focus_player` is picked and shown.
void show_records_after_history_move(App& app, int focus_player, const std::vector<int>& teams) {
    EditorState& state = app.state;
    for (int team : teams) {
        if (state.valid_team(team) && std::size_t(team) < app.browse.TeamToCombo.size()) refresh_selector_item(app, team);
    }
    // Squads may have changed: the list is rebuilt, for the step's player's
    // team when the chosen one does not have it, and the player picked
    // without a commit (the form shows its restored record).
    const int player = state.valid_player(focus_player) ? focus_player : ShownPlayerIndex(app);
    choose_list_of(app, player);
    const ListRefill refill(app);
    fill_rows(app, rows_for(app, app.browse.CurrentTeam));
    app.browse.PendingCommit = false;
    ShowPlayer(app, player);
    select_shown_row(app);
}

std::vector<int> teams_of(const HistoryStep& step) {
    std::vector<int> teams;
    for (const auto& change : step.teams) teams.push_back(change.index);
    return teams;
}

void move_in_history(App& app, bool forward) {
    if (!app.file_loaded()) return;
    CommitShownRecords(app);
    const HistoryStep* step = forward ? app.session.redo() : app.session.undo();
    if (step) show_records_after_history_move(app, step->focus_player, teams_of(*step));
}

}  // namespace

int SelectedPlayerIndex(const App& app) {
    const EditorState& state = app.state;
    if (app.browse.SelectedRow < 0 || app.browse.SelectedRow >= int(app.browse.RowToPlayer.size())) return -1;
    const int player = app.browse.RowToPlayer[std::size_t(app.browse.SelectedRow)];
    return state.valid_player(player) ? player : -1;
}

ShownTeam shown_team(const App& app) {
    const EditorState& state = app.state;
    ShownTeam shown;
    shown.player = ShownPlayerIndex(app);
    if (state.valid_player(shown.player)) {
        shown.player_id = state.Players[std::size_t(shown.player)].player_id;
        shown.team = state.Players[std::size_t(shown.player)].team_index;
    }
    if (state.valid_team(app.browse.CurrentTeam)) shown.team = app.browse.CurrentTeam;
    if (!state.valid_team(shown.team)) shown.team = -1;
    return shown;
}

void ShowCurrentPlayerAgain(App& app) {
    const int player = ShownPlayerIndex(app);
    if (player >= 0) ShowPlayer(app, player);
}

void CommitShownRecords(App& app) {
    if (!app.file_loaded()) return;
    const int player = ShownPlayerIndex(app);
    // The form then shows what was stored. Only after the team's commit too:
    // showing the player shows its stored team, over the team form's edits.
    if (commit_shown_forms(app, player)) ShowPlayer(app, player);
}

void fill_after_load(App& app) {
    EditorState& state = app.state;
    app.session.clear_history();  // the steps belong to the records of the file before
    // A new file starts unfiltered.
    app.session.search().set_text(u"");
    SetDlgItemTextW(app.main, id::kSearchBox, L"");
    fill_list_for_all(app);
    fill_team_selector(app);
    const auto first = std::find_if(state.Players.begin(), state.Players.end(),
                                    [](const PlayerEntry& player) { return player.shown != 0; });
    const int first_shown = first == state.Players.end() ? -1 : int(first - state.Players.begin());
    ShowPlayer(app, first_shown);
    select_shown_row(app);
}

void on_team_selected(App& app) {
    const int item = int(SendMessageW(team_selector(app), CB_GETCURSEL, 0, 0));
    if (item < 0 || item > int(app.browse.ComboToTeam.size())) return;
    const int target = item == 0 ? -1 : app.browse.ComboToTeam[std::size_t(item - 1)];
    if (target == app.browse.CurrentTeam) return;
    // The shown player's edits go to it at the next row pick (the player
    // shown after a load included).
    app.browse.PendingCommitPlayer = ShownPlayerIndex(app);
    app.browse.PendingCommit = app.browse.PendingCommitPlayer >= 0;
    if (target < 0) fill_list_for_all(app);
    else fill_list_for_team(app, target);
}

void on_browse_notify(App& app, NMHDR& header) {
    if (header.idFrom == UINT_PTR(id::kPlayerList) && header.code == LVN_GETDISPINFOW) {
        supply_row_text(app, reinterpret_cast<NMLVDISPINFOW&>(header));
        return;
    }
    if (header.idFrom == UINT_PTR(id::kPlayerList) && header.code == LVN_GETINFOTIPW) {
        supply_rule_mark_tip(app, reinterpret_cast<NMLVGETINFOTIPW&>(header));
        return;
    }
    if (!app.file_loaded()) return;
    if (header.idFrom == UINT_PTR(id::kPlayerList) && header.code == LVN_ITEMCHANGED) {
        on_list_item_changed(app, reinterpret_cast<const NMLISTVIEW&>(header));
    }
    if (header.idFrom == UINT_PTR(id::kSquadOrderSpin) && header.code == UDN_DELTAPOS) {
        reorder_shown_player(app, reinterpret_cast<const NMUPDOWN&>(header).iDelta);
    }
}

void on_search_changed(App& app) {
    if (!app.session.search().set_text(to_u16(item_text(app.main, id::kSearchBox, kSearchChars))) || !app.file_loaded()) return;
    // The search never changes the shown player: it stays picked while it
    // matches, and is hidden (no row selected) while it does not.
    const ListRefill refill(app);
    fill_rows(app, rows_for(app, app.browse.CurrentTeam), ShownPlayerIndex(app));
    select_shown_row(app);
}

void UndoLastStep(App& app) { move_in_history(app, false); }
void RedoNextStep(App& app) { move_in_history(app, true); }

void select_first_search_match(App& app) {
    if (app.file_loaded() && !app.browse.RowToPlayer.empty()) select_row(app, 0);
}

void focus_search_box(App& app) {
    HWND box = GetDlgItem(app.main, id::kSearchBox);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
}

bool say_if_hidden_by_search(App& app) {
    if (app.browse.SelectedRow >= 0 || ShownPlayerIndex(app) < 0 || !app.session.search().active()) return false;
    warn(app, kHiddenBySearch);
    return true;
}

void make_shown_player_captain(App& app) {
    EditorState& state = app.state;
    if (!app.file_loaded() || say_if_hidden_by_search(app) || app.browse.SelectedRow < 0) return;
    CheckDlgButton(app.main, id::kIsCaptain, BST_CHECKED);
    const int shown = SelectedPlayerIndex(app);
    const int team = state.valid_player(shown) ? state.Players[std::size_t(shown)].team_index : -1;
    if (!state.valid_team(team)) return;
    const TeamEntry before = state.Teams[std::size_t(team)];
    if (set_captain(state, shown)) note_team_change(app, team, before, state.Teams[std::size_t(team)]);
}

void reorder_shown_player(App& app, int delta) {
    EditorState& state = app.state;
    const int row = app.browse.SelectedRow;
    const int neighbour = delta < 0 ? row - 1 : row + 1;
    // Rows next to each other in a filtered list need not be squad neighbours:
    // the arrows are off while the search is on.
    if (app.session.search().active()) return;
    if (delta == 0 || row < 0 || neighbour < 0 || neighbour >= int(app.browse.RowToPlayer.size())) return;
    const int selected = app.browse.RowToPlayer[std::size_t(row)];
    const int other = app.browse.RowToPlayer[std::size_t(neighbour)];
    if (!can_exchange_players(state, selected, other)) return;
    UndoStep step(app, UndoStep::Reach::Noted);  // the commit and the exchange: one step
    commit_player_form(app, selected);
    const PlayerEntry selected_before = state.Players[std::size_t(selected)];
    const PlayerEntry other_before = state.Players[std::size_t(other)];
    exchange_players(state, selected, other);
    note_player_change(app, selected, selected_before, state.Players[std::size_t(selected)]);
    note_player_change(app, other, other_before, state.Players[std::size_t(other)]);
    ShowPlayer(app, selected);
    redraw_row(app, row);
    redraw_row(app, neighbour);
    select_row(app, row);
}

void select_neighbour_row(App& app, int step) {
    EditorState& state = app.state;
    if (!app.file_loaded() || state.PlayerCount == 0 || app.browse.SelectedRow < 0) return;
    const int target = app.browse.SelectedRow + step;
    if (target < 0 || target >= int(app.browse.RowToPlayer.size())) return;
    select_row(app, target);
}

void pick_team_and_player(App& app, int team, int player) {
    if (!app.file_loaded() || !app.state.valid_team(team)) return;
    const bool listed = row_of_player(app, player) >= 0;
    if (!listed && app.session.search().active() && player >= 0) {
        SetDlgItemTextW(app.main, id::kSearchBox, L"");  // EN_CHANGE refills the list
    }
    if (row_of_player(app, player) < 0 && team != app.browse.CurrentTeam) {
        // A team the selector does not show is reached through "ALL".
        SendMessageW(team_selector(app), CB_SETCURSEL, WPARAM(selector_item_of(app, team)), 0);
        on_team_selected(app);
    }
    const int row = row_of_player(app, player);
    if (row >= 0) select_row(app, row);  // the item-changed notification commits and shows
}

void RefreshTeamPlayerList(App& app) {
    if (!app.file_loaded() || !app.state.valid_team(app.browse.CurrentTeam)) return;
    app.browse.PendingCommitPlayer = ShownPlayerIndex(app);
    app.browse.PendingCommit = app.browse.PendingCommitPlayer >= 0;
    fill_list_for_team(app, app.browse.CurrentTeam);
}

}  // namespace fe::ui
