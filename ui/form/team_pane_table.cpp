/*
 * Lays out the Team pane as a flat list of rows, one per control, each with its position and size
 * inside the pane. Both colours follow one pattern: number edit, spin limited to 0 to 63, then
 * label, for red, green and blue, with the swatch to their right. Rows are 22 units apart and a
 * label sits 2 below the top of its edit, as 25 and 27 show.
 */
#include "ui/form/team_pane_table.h"

#include "ui/form/control_ids.h"
#include "ui/form/control_table.h"

namespace fe::ui {
namespace {

using K = ControlKind;
constexpr int kColourMax = 63;  // the game keeps 6 bits per channel

// Fixes column and size so that a colour channel varies only by ID and height. The manager and
// stadium edits leave out the trailing 2.
ControlRow colour_edit(int id, int y) { return edit(id, K::NumberEdit, 100, y, 44, 18, 2); }

}  // namespace

ControlTable team_pane_table() {
    return {
        control(1310, K::Group, L"Team Colors", 10, 5, 207, 168),
        colour_edit(id::kColour1Red, 25), spin(1702, 0, kColourMax), control(1591, K::Label, L"Color 1 Red:", 20, 27, 80, 17),
        colour_edit(id::kColour1Green, 47), spin(1704, 0, kColourMax), control(1592, K::Label, L"Color 1 Green:", 20, 49, 80, 17),
        colour_edit(id::kColour1Blue, 69), spin(1706, 0, kColourMax), control(1593, K::Label, L"Color 1 Blue:", 20, 71, 80, 17),
        control(id::kSwatch1, K::Swatch, L"", 155, 31, 50, 50),
        colour_edit(id::kColour2Red, 95), spin(1708, 0, kColourMax), control(1594, K::Label, L"Color 2 Red:", 20, 97, 80, 17),
        colour_edit(id::kColour2Green, 117), spin(1710, 0, kColourMax), control(1595, K::Label, L"Color 2 Green:", 20, 119, 80, 17),
        colour_edit(id::kColour2Blue, 139), spin(1712, 0, kColourMax), control(1596, K::Label, L"Color 2 Blue:", 20, 141, 80, 17),
        control(id::kSwatch2, K::Swatch, L"", 155, 101, 50, 50),
        control(1310, K::Group, L"Team Data", 10, 178, 207, 70),
        edit(id::kManagerIdEdit, K::NumberEdit, 100, 198, 44, 18),
        control(1597, K::Label, L"Manager ID:", 20, 200, 80, 17),
        edit(id::kStadiumIdEdit, K::NumberEdit, 100, 220, 44, 18),
        control(1598, K::Label, L"Stadium ID:", 20, 222, 80, 17),
    };
}

}  // namespace fe::ui
