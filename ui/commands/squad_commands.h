// "&Save squad" and "&Load squad" (commands 40044, 40045): the chosen team's
// player data to and from a squad settings file, and the import choice
// (dialog 2200). The callers have checked that a team is chosen.
#pragma once

#include <windows.h>

namespace fe::ui {

struct App;

void SaveSquadSettings(App& app);
void LoadSquadSettings(App& app);

// Dialog 2200, modal: true on OK, when app.import_choice holds the user's
// choice; Cancel leaves it as it was.
bool RunImportChoice(App& app, HWND owner);

}  // namespace fe::ui
