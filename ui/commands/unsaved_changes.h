// Unsaved work is never dropped without a word: before the loaded file is
// closed or replaced (closing the window, any load, a dropped or recent
// file), the user is asked whether to save it.
#pragma once

#include <string>

namespace fe::ui {

struct App;

// File > Save: the save dialog, then the save with its backup; a failure is
// reported. True when the file was saved.
bool save_with_dialog(App& app);

// The question asked when the loaded file has unsaved changes.
std::wstring save_changes_question(const App& app);

// Before the loaded file goes: the form's edits are committed (they are
// unsaved changes too), then, when the records differ from the file as it
// was loaded or last saved, "Save changes to FILE?" with Yes (save), No
// (drop them) and Cancel. True when the caller may go on: nothing was
// unsaved, the save succeeded or the user chose not to save.
bool may_replace_loaded_file(App& app);

}  // namespace fe::ui
