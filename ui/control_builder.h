// The one routine that turns a control table into windows.
#pragma once

#include <windows.h>

#include "ui/control_table.h"

namespace fe::ui {

struct App;

// The control's creation rectangle at scale 1.0, in its parent's client
// coordinates: the reference data of its behaviour, freed by it.
struct CreationRect {
    RECT rect;
};

// Creates every row of `table` under `parent` in table order (the tab order),
// then applies the limits, spin ranges, initial texts and late list items.
void create_controls(App& app, HWND parent, const ControlTable& table);

// The window rectangle of `window` in its parent's client coordinates; for
// a drop-down list the dropped-down rectangle.
RECT rect_in_parent(HWND window);

}  // namespace fe::ui
