// The editor's start-up sequence and message loop.
#pragma once

#include <windows.h>

#include <filesystem>

namespace fe::ui {

class ModalServices;

// Returns the process exit code.
int run_editor(HINSTANCE instance, int show_command);
// The same with the dialogs and the crypter library given (the tests).
int run_editor(HINSTANCE instance, int show_command, ModalServices& modal, const std::filesystem::path& crypter);

}  // namespace fe::ui
