/*
 * Picks a tab's pane; any index but 0 and 1, even -1, gives TeamPane.
 */
#include "ui/app/window_handles.h"

namespace fe::ui {

HWND WindowHandles::pane_for_tab(int tab_index) const {
    switch (tab_index) {
        case 0: return StatsPane;
        case 1: return AppearancePane;
        default: return TeamPane;
    }
}

}  // namespace fe::ui
