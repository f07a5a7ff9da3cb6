// Text of controls as std::wstring, UTF-16 text as wide text, and numbers
// read the C library's way.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "model/text.h"

namespace fe::ui {

// wchar_t is UTF-16 on Windows: the units carry over one to one.
inline std::wstring to_wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::wstring widen_utf8(std::string_view text) { return to_wide(utf8_to_utf16(text)); }
inline std::u16string to_u16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

// At most `max_chars` characters of the window's text.
std::wstring window_text(HWND window, int max_chars);
std::wstring item_text(HWND parent, int id, int max_chars);
// The decimal rule of the form: text that is not a number reads as 0.
int item_number(HWND parent, int id, int max_chars);
void set_item_number(HWND parent, int id, long long value);

// Unsigned decimal text the C library's way: text that is not a number, or
// a number no 32-bit ID can hold, reads as 0 (no player has ID 0).
inline std::uint32_t parse_id(const std::wstring& text) {
    const unsigned long long value = std::wcstoull(text.c_str(), nullptr, 10);
    return value > 0xFFFFFFFFull ? 0u : std::uint32_t(value);
}

}  // namespace fe::ui
