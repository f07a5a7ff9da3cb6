// The editor's start-up sequence and message loop.
#pragma once

#include <windows.h>

#include <filesystem>

#include "ui/commands/file_opening.h"

namespace fe::ui {

class ModalServices;

// Returns the process exit code.
int run_editor(HINSTANCE instance, int show_command);
// The same with the dialogs, the crypter library, the file to open and the
// recent-files store given (the tests).
int run_editor(HINSTANCE instance, int show_command, ModalServices& modal, const std::filesystem::path& crypter,
               const StartRequest& start = {}, const std::filesystem::path& recent_store = {});

}  // namespace fe::ui
