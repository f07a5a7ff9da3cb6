// The AATF report dialog (resource 2000): the hidden modeless window created
// with the main window, which "&Current Team" writes into, and the modal
// instances that show one report each (Select Teams, the comparison).
#pragma once

#include <windows.h>

#include <string>

#include "aatf/aatf_report.h"

namespace fe::ui {

struct App;

HWND create_aatf_report_window(App& app);

// Command 2002: commits the form, shows the modeless window and the report
// of CurrentTeam in it (the caller has checked that a team is chosen).
void RunCurrentTeamCheck(App& app);

// A modal report dialog owned by `owner`, closed with its OK button. With a
// team report the button gets the report's caption; a comparison keeps "&OK".
void run_modal_report(App& app, HWND owner, const aatf::TeamReport& report);
void run_modal_report(App& app, HWND owner, const std::u16string& comparison_text);

}  // namespace fe::ui
