// The behaviour procedures that run in front of every control's own window
// procedure: rescaling, shortcut keys, Tab and page keys, Randomize and the
// colour swatches.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "ui/control_table.h"

namespace fe::ui {

struct App;

SUBCLASSPROC behaviour_proc(Behaviour behaviour);

LRESULT CALLBACK ScaledControlProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK PlayerListProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK SearchBoxProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK TeamComboProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK ComboKeyProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK StyleComboProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK TabControlProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK AppearancePaneProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK TeamPaneProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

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
