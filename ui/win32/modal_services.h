// The few modal services the editor asks a person for: message boxes, the
// file dialogs and the colour chooser. The application uses the system's;
// tests answer them instead.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace fe::ui {

class ModalServices {
public:
    virtual ~ModalServices() = default;
    // Returns the button the user pressed (IDOK ...).
    virtual int message_box(HWND owner, const std::wstring& text, const wchar_t* caption, UINT flags) = 0;
    // Explorer-style open dialog; false when cancelled.
    virtual bool open_file(HWND owner, const std::wstring& title, std::wstring& path) = 0;
    // Explorer-style save dialog; `path` holds the suggested name on entry.
    virtual bool save_file(HWND owner, const std::wstring& title, const wchar_t* filter, std::wstring& path) = 0;
    // ChooseColorW; false when cancelled.
    virtual bool choose_colour(HWND owner, COLORREF initial, std::array<COLORREF, 16>& custom, COLORREF& chosen) = 0;
};

// The system's dialogs.
ModalServices& system_modal_services();

// The warning box every start-up failure shows: no owner, caption "Error!".
void show_startup_error(ModalServices& modal, const std::wstring& text);

}  // namespace fe::ui
