// "Compare &EDITs" (command 2005): the loaded file against a second EDIT
// file of the same generation, the report shown in a modal dialog 2000.
#pragma once

namespace fe::ui {

struct App;

// Commits the form, asks for file B and shows the report, or the failure
// message when B cannot be read (the caller has checked that a file is loaded).
void RunCompareEdits(App& app);

}  // namespace fe::ui
