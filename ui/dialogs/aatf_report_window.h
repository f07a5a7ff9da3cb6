// The AATF report dialog (resource 2000): the hidden modeless window created
// with the main window, which "&Current Team" writes into, and the modal
// instances that show one report each (Select Teams, the comparison).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "aatf/aatf_report.h"

namespace fe::ui {

struct App;

HWND create_aatf_report_window(App& app);

// Command 2002: commits the form, shows the modeless window and the report
// of CurrentTeam in it (the caller has checked that a team is chosen).
void RunCurrentTeamCheck(App& app);

// Where a line of a team's report leads: the team, and the player of a
// player's line (-1 on a team-level line).
struct ReportPick {
    int team = -1;
    int player = -1;
};
// Picks it in the main window: the team in the selector when needed, the
// player's row, and the form shows him.
void pick_from_report(App& app, const ReportPick& pick);

// A modal report dialog owned by `owner`, closed with its OK button. With a
// team report (of team `team`) the button gets the report's caption, and
// Enter or a double-click on a line ends it with that line's pick; a
// comparison keeps "&OK".
std::optional<ReportPick> run_modal_report(App& app, HWND owner, const aatf::TeamReport& report, int team);
void run_modal_report(App& app, HWND owner, const std::u16string& comparison_text);

}  // namespace fe::ui
