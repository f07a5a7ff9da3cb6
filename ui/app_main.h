// The editor's start-up sequence and message loop.
#pragma once

#include <windows.h>

namespace fe::ui {

// Returns the process exit code.
int run_editor(HINSTANCE instance, int show_command);

}  // namespace fe::ui
