// Record <-> form transfer: the only code that moves values between the
// PlayerEntry/TeamEntry records and the controls of the main window and the
// three panes. ShowPlayer fills the controls; the two readers
// below build complete copies from a stored record and the controls, leaving
// the stored records untouched.
#pragma once

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe::ui {

struct App;

// Shows player `player_index` (an index into Players) and its team in the
// panes; -1 clears the player fields and shows the current team's.
void ShowPlayer(App& app, int player_index);
// The player the panes show, or -1 when the form is cleared. After a load
// or a list rebuild it can be a player no row is selected for.
int ShownPlayerIndex(const App& app);
// The stored record `player_index` with every control of the form read over
// it; the copy's `modified` is 1.
PlayerEntry ReadPlayerForm(const App& app, int player_index);
// Fills `out` from the stored team of player `player_index` and the team
// controls; false (out untouched) when the player has no team.
bool ReadTeamForm(const App& app, int player_index, TeamEntry& out);
// Whether the player (or team) controls differ from what ShowPlayer put
// there: only then does a commit read the form back.
bool PlayerFormChanged(const App& app);
bool TeamFormChanged(const App& app);

}  // namespace fe::ui
