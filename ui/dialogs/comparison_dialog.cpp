/*
 * Compares the records in memory with a second file the user picks, and shows either the resulting
 * report or a failure message. The form is committed before the file is chosen, so edits still in
 * it take part in the comparison.
 */
#include "ui/dialogs/comparison_dialog.h"

#include <string>

#include "tools/edit_comparison.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/browsing.h"
#include "ui/dialogs/aatf_report_window.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

std::wstring comparison_title(int generation) {
    return L"Select PES" + std::to_wstring(generation) + L" EDIT file for comparison";
}

}  // namespace

void RunCompareEdits(App& app) {
    if (!app.crypter) return;
    CommitShownRecords(app);
    std::wstring path;
    if (!app.modal->open_file(nullptr, comparison_title(app.state.GameVersion), path)) return;
    const ComparisonOutcome outcome = compare_with_file(app.state, *app.crypter, std::filesystem::path(path));
    // Any nonzero error means there is no report to show, only the message for that code.
    if (outcome.error != 0) {
        warn(app, widen_utf8(comparison_failure_message(outcome.error)), L"Error!");
        return;
    }
    run_modal_report(app, app.main, outcome.report);
}

}  // namespace fe::ui
