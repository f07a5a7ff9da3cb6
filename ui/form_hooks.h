// The browsing and record/form operations that the commands and the tool
// dialogs use: the one rule for committing the form, and showing a player.
#pragma once

namespace fe::ui {

struct App;

// Commits the shown player's form and the team form into the records
// (an edit is stored only when the form differs from the record).
void CommitShownRecords(App& app);
// Shows player `player_index` (an index into Players) and its team in the
// panes; -1 clears the player fields and shows the current team's.
void ShowPlayer(App& app, int player_index);
// The player the panes show, or -1 when the form is cleared. After a load
// or a list rebuild it can be a player no row is selected for.
int ShownPlayerIndex(const App& app);
// The player of the selected row (RowToPlayer[SelectedRow]), or -1: whose
// team the team commands work on.
int SelectedPlayerIndex(const App& app);
// Shows the shown player again after a tool changed records (nothing when none is shown).
void ShowCurrentPlayerAgain(App& app);

}  // namespace fe::ui
