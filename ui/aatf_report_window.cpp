/*
 * Creates the report dialog as a modeless window and hides it; closing it, OK and Cancel hide it
 * again instead of destroying it, so the handle given to the caller stays valid.
 */
#include "ui/aatf_report_window.h"

#include "resources/resource_ids.h"
#include "ui/app.h"
#include "ui/guarded.h"

namespace fe::ui {
namespace {

// Until the report is wired in, the window only hides itself again.
INT_PTR CALLBACK AatfReportProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return guarded([&]() -> INT_PTR {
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

}  // namespace

HWND create_aatf_report_window(App& app) {
    HWND report = CreateDialogParamW(app.instance, MAKEINTRESOURCEW(IDD_AATF_REPORT), app.main, AatfReportProc, 0);
    // A dialog template with WS_VISIBLE is shown on creation, hence the explicit hide; a failed
    // creation returns null.
    if (report) ShowWindow(report, SW_HIDE);
    return report;
}

}  // namespace fe::ui
