#include "ui/editing/edit_steps.h"

#include <algorithm>
#include <vector>

#include "ui/app/app.h"
#include "ui/form/record_form.h"

namespace fe::ui {
namespace {

bool changes_player(const HistoryStep& step, int player) {
    return std::any_of(step.players.begin(), step.players.end(),
                       [player](const RecordChange<PlayerEntry>& change) { return change.index == player; });
}

void record_open_step(App& app) {
    HistoryStep step = std::move(app.open_step);
    app.open_step = HistoryStep{};
    // Only the first step after such a command can complete it.
    const bool joins = app.commit_joins_last_step && app.open_step_is_commit && !app.open_snapshot;
    const bool command = app.open_snapshot != nullptr;
    app.commit_joins_last_step = false;
    if (app.open_snapshot) {
        // Changes noted before the snapshot keep their first state.
        step.merge(app.open_snapshot->changes_since(app.state));
        app.open_snapshot.reset();
    }
    // The player the user was looking at: always for a command (it worked on
    // that player's team), for a commit when the step touched it or no player.
    const int shown = app.open_step_player;
    if (command && shown >= 0) step.focus_player = shown;
    if (step.focus_player < 0 && shown >= 0 && (step.players.empty() || changes_player(step, shown))) {
        step.focus_player = shown;
    }
    if (joins) {
        app.history.merge_into_last(std::move(step));
    } else {
        app.history.record(std::move(step));
    }
}

}  // namespace

UndoStep::UndoStep(App& app, Reach reach) : app_(app), outermost_(app.open_steps == 0) {
    ++app_.open_steps;
    if (!outermost_) {
        // A wider inner step widens the outer one.
        if (reach == Reach::AllRecords && !app_.open_snapshot) {
            app_.open_snapshot = std::make_unique<RecordSnapshot>(app_.state);
        }
        return;
    }
    app_.open_step = HistoryStep{};
    app_.open_step_player = ShownPlayerIndex(app_);
    app_.open_step_is_commit = reach == Reach::FormCommit;
    if (reach == Reach::AllRecords) app_.open_snapshot = std::make_unique<RecordSnapshot>(app_.state);
}

UndoStep::~UndoStep() {
    --app_.open_steps;
    if (outermost_) record_open_step(app_);
}

void note_player_change(App& app, int index, const PlayerEntry& before, const PlayerEntry& after) {
    UndoStep step(app, UndoStep::Reach::Noted);
    app.open_step.add_player(index, before, after);
    if (app.open_step.focus_player < 0) app.open_step.focus_player = index;
}

void note_team_change(App& app, int index, const TeamEntry& before, const TeamEntry& after) {
    UndoStep step(app, UndoStep::Reach::Noted);
    app.open_step.add_team(index, before, after);
}

}  // namespace fe::ui
