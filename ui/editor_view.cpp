#include "ui/editor_view.h"

#include <windows.h>
#include <commctrl.h>

#include "ui/app.h"
#include "ui/control_ids.h"
#include "ui/generation_settings.h"

namespace fe::ui {

void EditorView::load_beginning(int) { apply_base_state(app_); }

void EditorView::decoding_generation(int generation) { apply_generation_settings(app_, generation); }

// Filling the list and the selector and showing the first player belong to
// the record/form wiring; until it exists a completed load shows nothing.
void EditorView::load_completed() {}

void EditorView::load_failed(int) {
    SendDlgItemMessageW(app_.main, id::kPlayerList, LVM_DELETEALLITEMS, 0, 0);
    SendDlgItemMessageW(app_.main, id::kTeamSelector, CB_RESETCONTENT, 0, 0);
}

// The form-to-record commit belongs to the record/form wiring.
void EditorView::commit_shown_records(EditorState&) {}

}  // namespace fe::ui
