// The application's keyboard shortcuts: every control hands its key-downs
// to HandleShortcutKey, which carries out the key table.
#pragma once

#include <windows.h>

namespace fe::ui {

struct App;

enum Modifiers : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kCtrlShift = kCtrl | kShift };

// Ctrl and Shift as the thread's keyboard state has them now.
unsigned current_modifiers();

// Carries out the key table for `key` with the current modifiers; false
// when the key has no shortcut.
bool HandleShortcutKey(App& app, UINT key);
bool HandleShortcutKey(App& app, UINT key, unsigned modifiers);

// Ctrl+Shift+H: shows or hides the Appearance controls that only some
// generations use (Misc values, dribbling motion and hand).
void toggle_hidden_controls(App& app);

// Ctrl+Shift+T in the team selector.
void trim_squad_to_23(App& app);

}  // namespace fe::ui
