/*
 * Implements the modal services with the Windows common dialogs and MessageBoxW. Each dialog
 * method fills a Win32 structure, runs the dialog until the user closes it, and writes its output
 * argument only on success, so a cancelled dialog leaves the caller's path or chosen colour as it
 * was.
 */
#include "ui/win32/modal_services.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace fe::ui {
namespace {

// Counts the terminating null, which leaves 259 characters for a path.
constexpr DWORD kPathCapacity = 260;

class SystemModalServices final : public ModalServices {
public:
    int message_box(HWND owner, const std::wstring& text, const wchar_t* caption, UINT flags) override {
        return MessageBoxW(owner, text.c_str(), caption, flags);
    }

    bool open_file(HWND owner, const std::wstring& title, std::wstring& path) override {
        // The dialog reads this buffer as the initial file name, so it must start out zeroed.
        std::vector<wchar_t> buffer(kPathCapacity, L'\0');
        OPENFILENAMEW dialog = base_dialog(owner, title, buffer);
        dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        if (!GetOpenFileNameW(&dialog)) return false;
        path = buffer.data();
        return true;
    }

    bool save_file(HWND owner, const std::wstring& title, const wchar_t* filter, std::wstring& path) override {
        std::vector<wchar_t> buffer(kPathCapacity, L'\0');
        // copy adds no terminator; stopping one short keeps the last zero in place as the end of
        // the text.
        path.copy(buffer.data(), kPathCapacity - 1);
        OPENFILENAMEW dialog = base_dialog(owner, title, buffer);
        dialog.lpstrFilter = filter;
        dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
        if (!GetSaveFileNameW(&dialog)) return false;
        path = buffer.data();
        return true;
    }

    bool choose_colour(HWND owner, COLORREF initial, std::array<COLORREF, 16>& custom, COLORREF& chosen) override {
        CHOOSECOLORW dialog{};
        dialog.lStructSize = sizeof(dialog);
        dialog.hwndOwner = owner;
        dialog.rgbResult = initial;
        // The dialog edits the caller's 16 custom colours in place.
        dialog.lpCustColors = custom.data();
        dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
        if (!ChooseColorW(&dialog)) return false;
        chosen = dialog.rgbResult;
        return true;
    }

private:
    // The structure only points into title and buffer, so both must outlive the dialog call and
    // the buffer must not be resized meanwhile.
    static OPENFILENAMEW base_dialog(HWND owner, const std::wstring& title, std::vector<wchar_t>& buffer) {
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof(dialog);
        dialog.hwndOwner = owner;
        dialog.lpstrFile = buffer.data();
        dialog.nMaxFile = DWORD(buffer.size());
        dialog.lpstrTitle = title.c_str();
        return dialog;
    }
};

}  // namespace

ModalServices& system_modal_services() {
    // Built on the first call and kept until the program exits, so the reference stays valid.
    static SystemModalServices services;
    return services;
}

void show_startup_error(ModalServices& modal, const std::wstring& text) {
    modal.message_box(nullptr, text, L"Error!", MB_ICONWARNING | MB_OK);
}

}  // namespace fe::ui
