// StatsPane (tab "Stats"): playable positions, COM styles, form and injury,
// skill cards, abilities and weak foot.
#pragma once

#include "ui/form/control_table.h"

namespace fe::ui {

ControlTable stats_pane_table();

}  // namespace fe::ui
