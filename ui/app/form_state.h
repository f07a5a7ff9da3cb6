// What the form (ui/form/record_form.cpp) keeps about the player it shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace fe::ui {

// The form's controls by parent window and ID.
using FormControls = std::unordered_map<std::uint64_t, HWND>;

// The raw contents of the form's controls (texts, check states, list items,
// slider positions) as ShowPlayer left them: a commit stores nothing unless
// the form has changed since (a user's edit or a command's form change).
struct FormSnapshot {
    std::vector<std::wstring> player;
    std::vector<std::wstring> team;
    int generation = 0;  // the file's, whose rows the player part follows
};

struct FormState {
    int FormPlayer = -1;     // the PlayerEntry index the form shows; -1 when it is cleared
    FormSnapshot shown_form;  // the form as ShowPlayer left it
    // Looked up once each and checked on every use; a cache, so the form's
    // const readers fill it too.
    mutable FormControls form_controls;
    // Whether the form differs from what ShowPlayer put there, as the last
    // check after an edit of the form found (status_bar.h): such edits are
    // unsaved changes too, before a commit stores them.
    bool form_edited = false;
    bool form_check_posted = false;
    // True while nothing but ShowPlayer has written the form since its
    // snapshot: the check then knows the answer without reading every control.
    bool form_as_shown = false;
};

}  // namespace fe::ui
