// Texts and per-row data shared by the pane tables and the code that
// changes the panes later (generation settings, Randomize, marking pass).
#pragma once

#include <array>
#include <span>

#include "model/player_entry.h"
#include "ui/form/control_table.h"

namespace fe::ui {

// Playing-style lists; the item index is the listed play-style code.
extern const std::array<const wchar_t*, 18> kPlayStylesA;  // as created (PES16 to PES18)
// The generation's list, from the league recipe's vocabulary.
ItemList play_style_items(int generation);

extern const std::array<const wchar_t*, 8> kSkinColours;  // the eighth, "Custom", only for PES16, PES17
extern const std::array<const wchar_t*, 41> kSkillNames;
extern const std::array<const wchar_t*, 7> kComStyleNames;
extern const std::array<const wchar_t*, 25> kAbilityLabels;

// One motion row of the Appearance pane. The spin runs from the number of
// motions the generation knows (motion_count in edit_io/generation_traits.h)
// down to `floor` (inverted, so the up arrow lowers the value); Randomize
// draws 1..count.
struct MotionRow {
    const wchar_t* label;
    const wchar_t* initial;
    int floor;
    PlayerField motion;
};
extern const std::array<MotionRow, 9> kMotionRows;

}  // namespace fe::ui
