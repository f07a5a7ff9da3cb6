// BrowseState: what the main window's player list and team selector show and
// which row is selected. It is the GUI's alone; the loader's view
// notifications (editor_view.cpp) reset it whenever a load begins or fails.
#pragma once

#include <vector>

namespace fe::ui {

struct BrowseState {
    std::vector<int> RowToPlayer;  // player-list row -> index into Players
    std::vector<int> ComboToTeam;  // team-selector item - 1 -> index into Teams
    std::vector<int> TeamToCombo;  // index into Teams -> selector item - 1, or -1
    int CurrentTeam = -1;
    int SelectedRow = -1;
    int PendingCommitPlayer = -1;
    bool PendingCommit = false;
    // A refill of the list is under way (browsing.cpp): the list's
    // notifications leave the status bar to the refill's end, which shows
    // the outcome once, not each row state on the way.
    bool Refilling = false;
};

}  // namespace fe::ui
