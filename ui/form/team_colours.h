// The team colour swatches of TeamPane. The game keeps 6 bits per colour
// channel (0..63); the swatches and the colour dialog use 8 bits.
#pragma once

#include <windows.h>

#include <cstdint>

namespace fe::ui {

struct App;

// 0..63 to 8 bits: floor(v x 4.05), low 8 bits kept (values above 63 wrap).
std::uint8_t channel_from_edit(int value);
// 8 bits back to 0..63: ceil(c / 4.05), so 255 gives 63.
int edit_from_channel(std::uint8_t channel);

// WM_CTLCOLORBTN from a swatch while a file is loaded: the swatch's brush,
// made anew from its three edits; null for any other control.
HBRUSH swatch_brush(App& app, HWND control);
// EN_CHANGE from a colour edit repaints its swatch; a click on a swatch
// opens the colour dialog. True when the command was one of these.
bool on_team_colour_command(App& app, int control, int notification);
void release_swatch_brushes(App& app);

}  // namespace fe::ui
