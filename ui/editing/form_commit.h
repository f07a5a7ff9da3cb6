// The form's edits stored into the records: the operation a form commit
// runs, each stored record noted as a change of the undo step. Only the
// player the form shows, and only after its form was changed: viewing a
// player never rewrites it.
#pragma once

namespace fe::ui {

struct App;

// What a commit changed, for the list and the selector to follow.
struct CommittedForm {
    bool player = false;  // the player's record
    int team = -1;        // the index of the team whose record changed, or -1
};

// The player form of `player_index` into its record; true when the record
// changed. A changed name marks the player edited.
bool commit_player_form(App& app, int player_index);
// The player and team forms of `player_index` as one undo step.
CommittedForm commit_forms(App& app, int player_index);

}  // namespace fe::ui
