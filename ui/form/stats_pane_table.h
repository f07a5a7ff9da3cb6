// StatsPane (tab "Stats"): playable positions, COM styles, form and injury,
// skill cards, abilities and weak foot.
#pragma once

#include "ui/form/control_table.h"

namespace fe::ui {

ControlTable stats_pane_table();

// The rating (element of playable_positions) a position label of the pane
// names, or -1 for any other control.
int position_label_rating(int control_id);

}  // namespace fe::ui
