// The editor's one top-level window.
#pragma once

#include <windows.h>

#include <optional>

namespace fe::ui {

struct App;

inline constexpr const wchar_t* kMainClassName = L"mirvo12_app";
// The number at its end is the program's one version: the build reads it from
// here (cmake/version.cmake) for the version resource and the release zips.
inline constexpr const wchar_t* kMainTitle = L"Mirvo12 Friendlies Editor 1.01";

bool register_main_class(HINSTANCE instance);
// Creates the window (WM_CREATE builds the panes); null on failure.
HWND create_main_window(App& app);
// Asks the desktop window manager for a dark title bar; its answer is ignored.
void request_dark_title_bar(HWND window);

// Where the window goes on a screen lower than the window (722 pixels with
// its status bar): at the top left, as tall as the screen and 1.6 times as
// wide, but no wider than the screen. Nothing on taller screens.
std::optional<RECT> small_screen_placement(int screen_width, int screen_height);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace fe::ui
