// FriendliesEditor.exe: the Windows editor.
#include <windows.h>

#include "ui/window/app_main.h"

// The second HINSTANCE is always null on Win32, so it goes unused.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    return fe::ui::run_editor(instance, show_command);
}
