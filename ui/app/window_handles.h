// The windows of the editor the code addresses: the main window, the tab
// control with its three panes, the scroll bar and the dialogs that stay
// open beside the main window.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

namespace fe::ui {

struct WindowHandles {
    HWND main = nullptr;
    HWND aatf_report = nullptr;
    HWND tab = nullptr;
    HWND StatsPane = nullptr;
    HWND AppearancePane = nullptr;
    HWND TeamPane = nullptr;
    HWND scroll_bar = nullptr;
    HWND status_bar = nullptr;
    std::array<HWND, 5> tool_dialogs{};  // 30000, 2111, 2113, 2117, 2120: each open at most once
    HWND focus_to_restore = nullptr;  // the control that had the keyboard focus last (main_window.cpp)

    // What the status bar's fields and the title's mark show, as the status
    // code (their only writer) set them last: a refresh, which runs after
    // every browsing message, compares with these instead of reading the
    // controls back. Unknown until the first refresh.
    std::array<std::optional<std::wstring>, 6> status_texts{};
    std::optional<bool> title_marked;
    int status_handlers_running = 0;  // the main window's command and notification handlers, nested (main_window.cpp)

    // The three panes in tab order.
    HWND pane_for_tab(int tab_index) const;
};

}  // namespace fe::ui
