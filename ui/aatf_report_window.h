// The hidden AATF report window (dialog 2000), created with the main window.
#pragma once

#include <windows.h>

namespace fe::ui {

struct App;

HWND create_aatf_report_window(App& app);

}  // namespace fe::ui
