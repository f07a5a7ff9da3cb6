#include "ui/app/guarded.h"

#include <stdexcept>
#include <string>

#include "ui/app/app.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

std::wstring failure_text(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return widen_utf8(error.what());
    } catch (...) {
        return L"An unexpected error stopped this action.";
    }
}

}  // namespace

void report_handler_failure(HWND window, std::exception_ptr failure) noexcept {
    try {
        // A dialog's App is that of its owner, the main window.
        App* app = window ? find_app(GetAncestor(window, GA_ROOTOWNER)) : nullptr;
        const std::wstring text = failure_text(failure);
        if (!app || app->reporting_failure) {
            // No seam to show it through, or a box is already up (its
            // message loop ran into the same failure): log it instead.
            OutputDebugStringW(text.c_str());
            return;
        }
        struct Reporting {
            bool& flag;
            explicit Reporting(bool& f) : flag(f) { flag = true; }
            ~Reporting() { flag = false; }
        } reporting(app->reporting_failure);
        app->modal->message_box(GetAncestor(window, GA_ROOT), text, L"Error!", MB_ICONWARNING | MB_OK);
    } catch (...) {
        // Nothing is left to report with.
    }
}

}  // namespace fe::ui
