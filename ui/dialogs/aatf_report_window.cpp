#include "ui/dialogs/aatf_report_window.h"

#include <optional>

#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/browse/browsing.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// Replaces the whole report text; the button caption follows the error count
// when the report is a team's.
void show_report(HWND dialog, const std::u16string& text, std::optional<int> errors) {
    SetDlgItemTextW(dialog, IDC_REPORT_TEXT, to_wide(text).c_str());
    if (errors) SetDlgItemTextW(dialog, IDC_REPORT_OK, to_wide(aatf::ok_button_caption(*errors)).c_str());
}

// The modeless window is only ever hidden: OK (and Esc) put it away.
INT_PTR CALLBACK AatfReportProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: return TRUE;
            case WM_CLOSE: ShowWindow(dialog, SW_HIDE); return TRUE;
            case WM_COMMAND:
                if (LOWORD(wparam) == IDC_REPORT_OK || LOWORD(wparam) == IDCANCEL) ShowWindow(dialog, SW_HIDE);
                return TRUE;
            default: return FALSE;
        }
    });
}

struct ModalReport {
    const std::u16string* text;
    std::optional<int> errors;
};

INT_PTR CALLBACK ModalReportProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                const auto& report = *reinterpret_cast<const ModalReport*>(lparam);
                show_report(dialog, *report.text, report.errors);
                SetFocus(GetDlgItem(dialog, IDC_REPORT_OK));
                return FALSE;  // the focus is set
            }
            case WM_COMMAND:
                if (LOWORD(wparam) == IDC_REPORT_OK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDOK);
                return TRUE;
            default: return FALSE;
        }
    });
}

void run_modal(App& app, HWND owner, const ModalReport& report) {
    DialogBoxParamW(app.instance, MAKEINTRESOURCEW(IDD_AATF_REPORT), owner, ModalReportProc, LPARAM(&report));
}

}  // namespace

HWND create_aatf_report_window(App& app) {
    HWND report = CreateDialogParamW(app.instance, MAKEINTRESOURCEW(IDD_AATF_REPORT), app.main, AatfReportProc, 0);
    if (report) ShowWindow(report, SW_HIDE);
    return report;
}

void RunCurrentTeamCheck(App& app) {
    CommitShownRecords(app);
    const std::optional<aatf::TeamReport> report = aatf::check_team(app.state, app.browse.CurrentTeam);
    if (!report || !app.aatf_report) return;
    ShowWindow(app.aatf_report, SW_SHOW);
    show_report(app.aatf_report, report->text, report->errors);
}

void run_modal_report(App& app, HWND owner, const aatf::TeamReport& report) {
    run_modal(app, owner, ModalReport{&report.text, report.errors});
}

void run_modal_report(App& app, HWND owner, const std::u16string& comparison_text) {
    run_modal(app, owner, ModalReport{&comparison_text, std::nullopt});
}

}  // namespace fe::ui
