// The four builders of the editing surface, called in this order while the
// main window is created: the main window's own controls (with the tab
// control), then the three panes under the tab control.
#pragma once

#include <windows.h>

namespace fe::ui {

struct App;

void CreateMainPaneControls(App& app);
void CreateStatsPane(App& app);
void CreateAppearancePane(App& app);
void CreateTeamPane(App& app);

// The StatsPane dialog procedure: colours the position labels by line.
INT_PTR CALLBACK StatsPaneDialogProc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace fe::ui
