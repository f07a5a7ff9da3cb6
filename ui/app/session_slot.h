// The editing session as the GUI holds it (session/edit_session.h): the
// loaded records, the undo history with the step being gathered, the saved
// point and the search filter, whose folding the system's tables complete.
#pragma once

#include "model/editor_state.h"
#include "session/edit_session.h"
#include "ui/app/system_folding.h"

namespace fe::ui {

struct SessionSlot {
    EditSession session{fold_with_system};
    EditorState& state = session.state();  // the session's records, by their usual name

    bool file_loaded() const { return session.file_loaded(); }
};

}  // namespace fe::ui
