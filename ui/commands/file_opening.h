// Opening an EDIT file: from the Load commands' dialogs, File > Recent
// files, a file dropped on the window, or the command line
// (FriendliesEditor.exe [--pes N] FILE).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fe::ui {

struct App;

// Loads `path` as `generation`, or, when it is 0, as the generation whose
// key decrypts it and whose loader accepts it. Unsaved changes of the file
// loaded now are offered for saving first (unsaved_changes.h). A failure
// shows the Load commands' message; a loaded file becomes the first recent
// file.
void open_edit_file(App& app, int generation, const std::wstring& path);

// A file dropped on the main window (WM_DROPFILES): the first one is opened.
void open_dropped_file(App& app, WPARAM drop);

// File > Recent files entry `index`; a file that is gone is removed with a message.
void open_recent_file(App& app, int index);
// Fills the File > Recent files submenu from the list.
void refresh_recent_menu(App& app);

// What the command line asks for: a file (empty: none) and its generation
// (0: detect it), or the message for arguments that make no sense.
struct StartRequest {
    std::wstring path;
    int generation = 0;
    std::wstring error;
};
// `arguments` without the program name.
StartRequest parse_start_arguments(const std::vector<std::wstring>& arguments);

}  // namespace fe::ui
