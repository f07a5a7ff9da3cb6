// Undo steps of the editor: what one user action changes in the records
// becomes one step of the session's history (session/edit_session.h); the
// window's code only says where an action begins and ends.
#pragma once

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe::ui {

struct App;

// While one lives, the records' changes gather into one step; nested steps
// fold into the outermost, which is recorded when it ends.
class UndoStep {
public:
    enum class Reach {
        Noted,       // the changes are reported through note_*_change
        FormCommit,  // noted too: the form stored into its player and team records
        Command,     // the core operations it runs report the records they write
    };
    UndoStep(App& app, Reach reach);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    App& app_;
};

// A record replaced by the form or a command; outside any step it is a step of its own.
void note_player_change(App& app, int index, const PlayerEntry& before, const PlayerEntry& after);
void note_team_change(App& app, int index, const TeamEntry& before, const TeamEntry& after);

}  // namespace fe::ui
