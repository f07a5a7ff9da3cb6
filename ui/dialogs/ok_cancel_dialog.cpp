/*
 * Runs a modal dialog whose content is supplied by two callbacks: init fills the controls at the
 * start and accept reads them on OK. The handlers are borrowed by pointer, which works because the
 * call does not return before the dialog has ended.
 */
#include "ui/dialogs/ok_cancel_dialog.h"

#include "resources/resource_ids.h"
#include "ui/app/guarded.h"

namespace fe::ui {
namespace {

const OkCancelHandlers* handlers_of(HWND dialog) {
    return reinterpret_cast<const OkCancelHandlers*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

INT_PTR CALLBACK OkCancelProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                // Has to come first, as handlers_of reads the pointer back from here.
                SetWindowLongPtrW(dialog, DWLP_USER, lparam);
                handlers_of(dialog)->init(dialog);
                return TRUE;
            case WM_CLOSE: EndDialog(dialog, IDC_TOOL_CANCEL); return TRUE;
            case WM_COMMAND:
                switch (LOWORD(wparam)) {
                    case IDC_TOOL_ACTION:
                    case IDOK:
                        // Called before EndDialog, while the controls still hold the user's input.
                        handlers_of(dialog)->accept(dialog);
                        EndDialog(dialog, IDC_TOOL_ACTION);
                        return TRUE;
                    case IDC_TOOL_CANCEL:
                    case IDCANCEL: EndDialog(dialog, IDC_TOOL_CANCEL); return TRUE;
                    default: return FALSE;
                }
            default: return FALSE;
        }
    });
}

}  // namespace

bool run_ok_cancel_dialog(HINSTANCE instance, int resource, HWND owner, const OkCancelHandlers& handlers) {
    // A dialog that cannot be created returns 0 or -1, which counts as not accepted.
    return DialogBoxParamW(instance, MAKEINTRESOURCEW(resource), owner, OkCancelProc, LPARAM(&handlers)) ==
           IDC_TOOL_ACTION;
}

}  // namespace fe::ui
