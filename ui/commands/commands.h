// Menu commands and the operations the shortcut keys reach. Each command
// has one row in the command table (commands.cpp).
#pragma once

namespace fe::ui {

struct App;

// WM_COMMAND of a menu item or a main-pane control; false for an unknown ID.
bool dispatch_command(App& app, int command, int notification);

// Operations the key table calls directly.
void ClearVisualSettingsFlags(App& app);  // Ctrl+F
void ToggleFpcSettings(App& app);          // Ctrl+I

}  // namespace fe::ui
