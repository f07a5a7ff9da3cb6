// The one routine that turns a control table into windows.
#pragma once

#include <windows.h>

#include "ui/form/control_table.h"

namespace fe::ui {

struct App;

// Creates every row of `table` under `parent` in table order (the tab order),
// then applies the limits, spin ranges, initial texts and late list items.
void create_controls(App& app, HWND parent, const ControlTable& table);

// The window rectangle of `window` in its parent's client coordinates; for
// a drop-down list the dropped-down rectangle.
RECT rect_in_parent(HWND window);

}  // namespace fe::ui
