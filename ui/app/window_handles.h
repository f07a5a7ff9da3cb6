// The windows of the editor the code addresses: the main window, the tab
// control with its three panes, the scroll bar and the dialogs that stay
// open beside the main window.
#pragma once

#include <windows.h>

#include <array>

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

    // The three panes in tab order.
    HWND pane_for_tab(int tab_index) const;
};

}  // namespace fe::ui
