// Text of controls as std::wstring, and numbers read the C library's way.
#pragma once

#include <windows.h>

#include <string>

namespace fe::ui {

// At most `max_chars` characters of the window's text.
std::wstring window_text(HWND window, int max_chars);
std::wstring item_text(HWND parent, int id, int max_chars);
// The decimal rule of the form: text that is not a number reads as 0.
int item_number(HWND parent, int id, int max_chars);
void set_item_number(HWND parent, int id, long long value);

}  // namespace fe::ui
