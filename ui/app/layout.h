// What the scaling of the main window keeps between resizes: the one font,
// the scale and the horizontal scroll, and the GDI objects the windows show.
#pragma once

#include <windows.h>

#include <array>

#include "ui/win32/win32_handles.h"

namespace fe::ui {

// Private messages of the layout.
inline constexpr UINT MSG_FIT_COLUMN = 5000;
inline constexpr UINT MSG_RESCALE = 5001;

// The design the layout scales: a 1104 x 642 client area, font height 15.
inline constexpr int kReferenceHeight = 642;
inline constexpr int kReferenceWidth = 1104;
inline constexpr int kReferenceFontHeight = 15;
inline constexpr int kScrollBarHeight = 18;
// The status bar lies below the design, 22 pixels at scale 1 and scaled with
// it: a client area `client_height` high gives the bar its share of 642 + 22
// (rounded) and the design the rest, so the panes lose no room to it.
inline constexpr int kStatusBarHeight = 22;
inline constexpr int status_bar_height(int client_height) {
    constexpr int whole = kReferenceHeight + kStatusBarHeight;
    return (client_height * kStatusBarHeight + whole / 2) / whole;
}

struct LayoutState {
    OwnedFont UiFont;            // the one font of every control, made anew on every resize
    OwnedIcon large_icon;        // the main window's icons (WM_SETICON does not take them over)
    OwnedIcon small_icon;
    OwnedBitmap emblem;          // the picture beside the player list (STM_SETIMAGE does not take it over)
    float LayoutScale = 1.0f;    // client height / 642
    int HorizontalScrollOffset = 0;  // main-window children sit this far left of their scaled place
    int ContentWidth = kReferenceWidth;  // right edge of the main window's content at scale 1
    std::array<OwnedBrush, 2> swatch_brushes{};  // the team colour swatches' (ui/form/team_colours.cpp)
};

}  // namespace fe::ui
