#include "ui/commands/editor_view.h"

#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "ui/app/app.h"
#include "ui/browse/browsing.h"
#include "ui/form/control_ids.h"
#include "ui/form/generation_settings.h"

namespace fe::ui {

void EditorView::load_beginning(int) {
    // The previous file's rows, teams and selection go with its records. The
    // list is emptied too: its selection would otherwise outlive the rows
    // that held it, and taking it from 30000 rows one by one is slow.
    app_.browse = BrowseState{};
    SendDlgItemMessageW(app_.main, id::kPlayerList, LVM_DELETEALLITEMS, 0, 0);
    // The panes go back to their base state with the generation's settings
    // (or the failure), each control changed once.
    app_.panes_base_state_due = true;
}

void EditorView::decoding_generation(int generation) {
    apply_generation_settings(app_, generation, std::exchange(app_.panes_base_state_due, false));
}

void EditorView::load_completed() {
    if (std::exchange(app_.panes_base_state_due, false)) apply_base_state(app_);
    fill_after_load(app_);
}

void EditorView::load_failed(int) {
    if (std::exchange(app_.panes_base_state_due, false)) apply_base_state(app_);
    // The records are gone: nothing is selected and the form is nobody's.
    app_.browse.RowToPlayer.clear();
    app_.browse.ComboToTeam.clear();
    app_.browse.TeamToCombo.clear();
    app_.browse.CurrentTeam = -1;
    app_.browse.SelectedRow = -1;
    app_.browse.PendingCommit = false;
    app_.FormPlayer = -1;
    app_.session.clear_history();
    SendDlgItemMessageW(app_.main, id::kPlayerList, LVM_DELETEALLITEMS, 0, 0);
    SendDlgItemMessageW(app_.main, id::kTeamSelector, CB_RESETCONTENT, 0, 0);
}

void EditorView::commit_shown_records(EditorState&) { CommitShownRecords(app_); }

}  // namespace fe::ui
