// The behaviour procedure that runs in front of every control's and pane's
// own window procedure: rescaling, shortcut keys, Tab and page keys, Randomize and the
// colour swatches.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "ui/form/control_table.h"

namespace fe::ui {

struct App;

// Subclasses `window` with the one behaviour procedure, run with the
// behaviour's row of the table in behaviours.cpp. `creation` is the
// window's rectangle at scale 1.0 in its parent's client coordinates; the
// behaviour keeps it until the window is destroyed.
void attach_behaviour(HWND window, Behaviour behaviour, const RECT& creation);

// Child-window enumeration callbacks of the resize: lParam is the pointer
// to the scale factor (RescaleChildProc) or unused (RepaintChildProc).
BOOL CALLBACK RescaleChildProc(HWND child, LPARAM scale);
BOOL CALLBACK RepaintChildProc(HWND child, LPARAM unused);
// Lays an up-down that sits on an edit beside it again (and narrows the
// edit): a rescale gives the edit back its whole width, which would put the
// arrows inside the edit, under it.
BOOL CALLBACK RealignSpinProc(HWND child, LPARAM unused);

// The rectangle a control takes at `scale`: every product rounded up.
RECT scaled_rect(const RECT& creation, float scale);

}  // namespace fe::ui
