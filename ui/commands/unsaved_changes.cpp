/*
 * Saves the loaded file through a dialog and decides whether it may be replaced.
 * may_replace_loaded_file commits the form, checks for changes and asks; on Yes the result of
 * save_with_dialog becomes its own, so a cancelled save dialog or a failed write also keeps the
 * file open.
 */
#include "ui/commands/unsaved_changes.h"

#include <windows.h>

#include <filesystem>

#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/browsing.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/editor_view.h"

namespace fe::ui {

bool save_with_dialog(App& app) {
    if (!app.file_loaded() || !app.crypter) return false;
    std::wstring path;
    const std::wstring title = L"Save PES" + std::to_wstring(app.state.GameVersion) + L" EDIT file";
    if (!app.modal->save_file(app.main, title, nullptr, path)) return false;
    EditorView view(app);
    const SaveOutcome outcome = app.session.save(*app.crypter, std::filesystem::path(path), {.view = &view});
    if (!outcome.saved) report_write_failure(app, path, outcome.error);
    // Runs after a failed save as well, so the status bar is brought up to date either way.
    refresh_status(app);
    return outcome.saved;
}

std::wstring save_changes_question(const App& app) {
    return L"Save changes to " + app.session.file_name().wstring() + L"?";
}

bool may_replace_loaded_file(App& app) {
    if (!app.file_loaded()) return true;
    CommitShownRecords(app);
    refresh_status(app);
    if (!app.session.has_unsaved_changes()) return true;
    const int answer = app.modal->message_box(app.main, save_changes_question(app), L"Unsaved changes",
                                              MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == IDYES) return save_with_dialog(app);
    // Cancel, and anything else that is not No, stops the caller.
    return answer == IDNO;
}

}  // namespace fe::ui
