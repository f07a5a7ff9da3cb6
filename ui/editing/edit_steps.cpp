#include "ui/editing/edit_steps.h"

#include "ui/app/app.h"
#include "ui/form/record_form.h"

namespace fe::ui {
namespace {

StepKind kind_of(UndoStep::Reach reach) {
    switch (reach) {
        case UndoStep::Reach::Noted: return StepKind::Noted;
        case UndoStep::Reach::FormCommit: return StepKind::FormCommit;
        case UndoStep::Reach::Command: return StepKind::Command;
    }
    return StepKind::Noted;
}

}  // namespace

// The step shows the player the user was looking at when it began.
UndoStep::UndoStep(App& app, Reach reach) : app_(app) { app_.session.begin_step(kind_of(reach), ShownPlayerIndex(app_)); }

UndoStep::~UndoStep() { app_.session.end_step(); }

// A change outside any step is a step of its own, showing the shown player.
void note_player_change(App& app, int index, const PlayerEntry& before, const PlayerEntry& after) {
    UndoStep step(app, UndoStep::Reach::Noted);
    app.session.note_player(index, before, after);
}

void note_team_change(App& app, int index, const TeamEntry& before, const TeamEntry& after) {
    UndoStep step(app, UndoStep::Reach::Noted);
    app.session.note_team(index, before, after);
}

}  // namespace fe::ui
