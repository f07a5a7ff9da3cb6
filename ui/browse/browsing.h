// The browsing model of the main window: the team selector, the player list,
// which player the form shows and when the form is committed.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace fe::ui {

struct App;

// After a successful load: the "ALL" list, the selector, the first shown player.
void fill_after_load(App& app);
// Selector 1104 changed its selection.
void on_team_selected(App& app);
// WM_NOTIFY of the player list (row texts, item changed) and the squad-order spin (delta).
void on_browse_notify(App& app, NMHDR& header);
// The search box's text changed: the list shows the matching players of the
// chosen team (or of "ALL"); the shown player's edits wait for the next pick.
void on_search_changed(App& app);
// Edit > Undo and Redo: the form's pending edits are committed first (as a
// step of their own), then the records of the last step are put back; the
// selector names and the list follow them, and the step's player is picked
// and shown.
void UndoLastStep(App& app);
void RedoNextStep(App& app);
// Enter in the search box: the first match is picked like a clicked row.
void select_first_search_match(App& app);
// Ctrl+E.
void focus_search_box(App& app);
// When the search hides the shown player (so that no row is selected), says
// so, for a command that needs the player's row; true when it did.
bool say_if_hidden_by_search(App& app);
// " Is Captain" (1146) clicked.
void make_shown_player_captain(App& app);
// Moves the shown player one row up (delta < 0) or down, exchanging the two records' data.
void reorder_shown_player(App& app, int delta);
// Page Up (-1) / Page Down (+1): the row above or below is picked.
void select_neighbour_row(App& app, int step);
// From a line of the AATF report: chooses `team` in the selector (unless the
// chosen list already has the player) and, for a player line, picks
// `player`'s row like a click, so the form shows him; the search is emptied
// when it hides him.
void pick_team_and_player(App& app, int team, int player);
// After the squad trim: the chosen team's list is filled anew.
void RefreshTeamPlayerList(App& app);

// Commits the shown player's form and the team form into the records
// (an edit is stored only when the form differs from the record).
void CommitShownRecords(App& app);
// The player of the selected row (RowToPlayer[SelectedRow]), or -1: whose
// team the team commands work on.
int SelectedPlayerIndex(const App& app);
// Shows the shown player again after a tool changed records (nothing when none is shown).
void ShowCurrentPlayerAgain(App& app);

// The team a team operation works on: the chosen team, or with "ALL" the
// shown player's; and the shown player, whom the operation changes through
// the form. A search that hides the shown player changes neither.
struct ShownTeam {
    int player = -1;         // index into Players, -1 when the form shows nobody
    int team = -1;           // -1: no team to work on
    std::uint32_t player_id = 0;
};
ShownTeam shown_team(const App& app);

}  // namespace fe::ui
