// The main window's own controls: team selector, player list, quick actions,
// the "General Info" group and the tab control.
#pragma once

#include "ui/form/control_table.h"

namespace fe::ui {

ControlTable main_pane_table();

}  // namespace fe::ui
