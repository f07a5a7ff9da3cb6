// The modal dialogs with an action button and Cancel (dialogs 2100 and
// 2200): the action button (IDC_TOOL_ACTION) and Enter accept, Cancel
// (IDC_TOOL_CANCEL), Esc and the close box end the dialog without.
#pragma once

#include <windows.h>

#include <functional>

namespace fe::ui {

struct OkCancelHandlers {
    std::function<void(HWND dialog)> init;    // fills the controls
    std::function<void(HWND dialog)> accept;  // reads them, before the dialog ends
};

// Shows dialog `resource`, owned by `owner`, until it ends; true when accepted.
bool run_ok_cancel_dialog(HINSTANCE instance, int resource, HWND owner, const OkCancelHandlers& handlers);

}  // namespace fe::ui
