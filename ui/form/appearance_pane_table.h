// AppearancePane (tab "Appearance"): visual flags, copy settings, physique,
// colours, strip style, motions and the hidden "Misc" values.
#pragma once

#include "ui/form/control_table.h"

namespace fe::ui {

ControlTable appearance_pane_table();

}  // namespace fe::ui
