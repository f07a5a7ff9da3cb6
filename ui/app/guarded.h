// No exception leaves a window procedure: Windows would unwind through its
// own frames. A failure inside a handler is reported to the user (a box
// "Error!" with the failure's text, through the App's modal services) and
// leaves the message unhandled. What a handler holds for its duration (an
// undo step, a brush, a font) is owned by objects that end with it
// (UndoStep, win32_handles.h), so the unwinding leaves the state consistent.
#pragma once

#include <windows.h>

#include <exception>

namespace fe::ui {

// Shows the failure of a handler of `window` (any window of the editor's
// tree, dialogs too). Never throws.
void report_handler_failure(HWND window, std::exception_ptr failure) noexcept;

template <typename Body>
LRESULT guarded(HWND window, Body&& body, LRESULT on_failure = 0) noexcept {
    try {
        return body();
    } catch (...) {
        report_handler_failure(window, std::current_exception());
        return on_failure;
    }
}

}  // namespace fe::ui
