// The live rule marks of the player list: each row's player shown as legal
// or breaking a rule by an icon beside the name (the row's text stays his
// name), his error count as the row's tip, and the chosen team's count as
// text ("Aurora FC: 2 errors"). They come from the session's live check
// (session/live_check.h), which re-checks only the teams a change touched.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace fe::ui {

struct App;

// Gives the player list its two icons and has the session's changes redraw
// the marks; once, after the list exists.
void attach_rule_marks(App& app);
// The list image of `player`'s row (I_IMAGENONE when no checked team lists him).
int rule_mark_image(const App& app, int player);
// LVN_GETINFOTIP of the player list: the row's error count.
void supply_rule_mark_tip(const App& app, NMLVGETINFOTIPW& request);
// "Aurora FC: 2 errors" for the chosen team; empty with "ALL" or no file.
std::wstring chosen_team_errors_text(const App& app);

inline constexpr int kLegalMark = 0;
inline constexpr int kBreaksRuleMark = 1;

}  // namespace fe::ui
