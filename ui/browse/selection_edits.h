// Edits of several selected rows at once. With more than one row selected,
// the template buttons, "Set Stats", the Set all and Bump tools and "Set
// field for selected..." change every selected player's record instead of
// the form: the form's edits are committed first, the user is asked ("Set
// Form to 4 for 7 players?"), and the edit (tools/bulk_edit.h) runs on the
// session's targets as one undo step. With one row selected they work on
// the form as always.
#pragma once

#include <string>
#include <vector>

#include "tools/bulk_edit.h"

namespace fe::ui {

struct App;

// The players of the selected rows, in row order.
std::vector<int> selected_players(const App& app);
// More than one row is selected.
bool several_rows_selected(const App& app);
// Asks "`what` for N players?" and applies `edit` to every selected player
// as one undo step; false when the user said no (nothing changed then).
bool edit_selected_players(App& app, const std::wstring& what, const PlayerEdit& edit);
// The questions' actions: "Make Gold Medal", "Set every ability to 77",
// "Change every ability by +5".
std::wstring template_question(PlayerTemplate which);
std::wstring ability_question(int value);
std::wstring bump_question(int change);

// Ctrl+A in the player list: every row is selected; the form keeps its player.
void select_all_rows(App& app);

}  // namespace fe::ui
