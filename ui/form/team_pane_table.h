// TeamPane (tab "Team"): the two team colours with their swatches, manager
// and stadium.
#pragma once

#include "ui/form/control_table.h"

namespace fe::ui {

ControlTable team_pane_table();

}  // namespace fe::ui
