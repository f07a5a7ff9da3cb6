/*
 * Reads and writes control text through the Win32 calls, with numbers converted on top of the text
 * functions.
 */
#include "ui/win32/win_text.h"

#include <cwchar>
#include <vector>

namespace fe::ui {

// The extra element holds the terminator; a null window gives an empty string.
std::wstring window_text(HWND window, int max_chars) {
    std::vector<wchar_t> buffer(std::size_t(max_chars) + 1, L'\0');
    if (window) GetWindowTextW(window, buffer.data(), max_chars + 1);
    return buffer.data();
}

std::wstring item_text(HWND parent, int id, int max_chars) { return window_text(GetDlgItem(parent, id), max_chars); }

int item_number(HWND parent, int id, int max_chars) {
    return int(std::wcstol(item_text(parent, id, max_chars).c_str(), nullptr, 10));
}

void set_item_number(HWND parent, int id, long long value) {
    SetDlgItemTextW(parent, id, std::to_wstring(value).c_str());
}

}  // namespace fe::ui
