/*
 * Draws a value for each motion row and writes it to that row's edit, leaving the player record
 * alone.
 */
#include "ui/form/motion_randomizer.h"

#include <cstdlib>

#include "edit_io/generation_traits.h"
#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/form/pane_texts.h"
#include "ui/win32/win_text.h"

namespace fe::ui {

void randomize_motions(App& app) {
    for (int k = 0; k < int(kMotionRows.size()); ++k) {
        // With a count of 4 the remainder is 0..3 and the edit gets 1..4; a count of 0 would
        // divide by zero.
        const int count = motion_count(app.state.GameVersion, kMotionRows[std::size_t(k)].motion);
        // The C generator, seeded once at start-up.
        set_item_number(app.AppearancePane, id::kFirstMotionEdit + 2 * k, std::rand() % count + 1);
    }
}

}  // namespace fe::ui
