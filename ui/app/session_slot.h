// The editing session as the GUI holds it: the loaded records, the undo
// history with the step being gathered (ui/editing/edit_steps.h) and the
// search filter. One place, so that a session object can take it over.
#pragma once

#include <memory>

#include "model/editor_state.h"
#include "session/edit_history.h"
#include "ui/app/player_search.h"

namespace fe::ui {

struct SessionSlot {
    EditorState state;
    PlayerSearch search;      // the filter of the search box above the player list
    EditHistory history;      // Edit > Undo and Redo; emptied by every load
    // The undo step being gathered (edit_steps.h).
    int open_steps = 0;
    HistoryStep open_step;
    std::unique_ptr<RecordSnapshot> open_snapshot;
    int open_step_player = -1;  // the player shown when the step began
    bool open_step_is_commit = false;
    bool commit_joins_last_step = false;  // the next form commit completes the last command's step

    bool file_loaded() const { return state.has_file(); }
};

}  // namespace fe::ui
