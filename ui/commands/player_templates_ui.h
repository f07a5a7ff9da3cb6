// The one-click form tools of the main pane: the four player templates and
// "Set Stats". They fill the form only; the record changes at the next commit.
#pragma once

#include "tools/player_templates.h"

namespace fe::ui {

struct App;

void apply_player_template(App& app, PlayerTemplate which);
// Copies the "Set Stats" value (edit 1144) into the 25 ability edits.
void set_all_ability_edits(App& app);
// Ctrl+Shift+P: the physique preset of the hot keys into the form.
void ApplyHotkeyPreset(App& app);

}  // namespace fe::ui
