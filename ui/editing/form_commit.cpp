/*
 * Stores changed form contents into the player and team records, working on a copy that is
 * compared with the stored record, so an equal copy leaves the record and the history alone.
 * commit_forms runs the player first and then the team, inside one undo step.
 */
#include "ui/editing/form_commit.h"

#include "tools/record_operations.h"
#include "ui/app/app.h"
#include "ui/editing/edit_steps.h"
#include "ui/form/record_form.h"

namespace fe::ui {
namespace {

// The team form into the record of the player's team; the team's index
// when the record changed, else -1.
int commit_team_form(App& app, int player_index) {
    if (player_index != app.FormPlayer || !TeamFormChanged(app)) return -1;
    TeamEntry scratch;
    if (!ReadTeamForm(app, player_index, scratch)) return -1;
    const int team = app.state.Players[std::size_t(player_index)].team_index;
    TeamEntry& stored = app.state.Teams[std::size_t(team)];
    if (scratch.equals(stored)) return -1;
    // Marking and noting both need the old record, so they come before the assignment that
    // overwrites it.
    mark_team_edit(scratch, stored);
    note_team_change(app, team, stored, scratch);
    stored = scratch;
    return team;
}

}  // namespace

bool commit_player_form(App& app, int player_index) {
    // The form holds the fields of FormPlayer only; without this test they could be written over
    // another player.
    if (player_index != app.FormPlayer || !PlayerFormChanged(app)) return false;
    PlayerEntry copy = ReadPlayerForm(app, player_index);
    PlayerEntry& stored = app.state.Players[std::size_t(player_index)];
    if (copy.equals(stored)) return false;
    mark_player_edit(copy, stored);
    note_player_change(app, player_index, stored, copy);
    stored = copy;
    return true;
}

CommittedForm commit_forms(App& app, int player_index) {
    CommittedForm committed;
    if (!app.state.valid_player(player_index)) return committed;
    // The steps opened by the note functions nest in this one and fold into it.
    UndoStep step(app, UndoStep::Reach::FormCommit);  // player and team: one step
    committed.player = commit_player_form(app, player_index);
    committed.team = commit_team_form(app, player_index);
    return committed;
}

}  // namespace fe::ui
