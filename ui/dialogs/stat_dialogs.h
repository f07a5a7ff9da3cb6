// The five modeless stat tools of the Player and Team menus, each open at
// most once (App::tool_dialogs): set all abilities (30000), bump them (2111),
// copy (2113) and swap (2117) gameplay data, set boot/glove IDs (2120).
#pragma once

#include <windows.h>

namespace fe::ui {

struct App;

enum class StatTool { SetAll, Bump, Copy, Swap, BootGlove };

// Creates and shows the tool's dialog unless it is already open; with
// `action_steps` each of its actions is one undo step of what it changes
// (the command table says which tools: ui/commands/commands.cpp).
void OpenStatTool(App& app, StatTool tool, bool action_steps);

// Keyboard navigation for the modeless windows (the tools and the AATF
// report): true when `message` was one of theirs and has been handled.
bool route_to_modeless_dialog(const App& app, MSG& message);

}  // namespace fe::ui
