// The status bar below the panes and the unsaved-changes mark in the title:
// what is loaded (file, generation, players and teams), the chosen team's
// AATF error count, how many rows are selected and whether the records
// differ from the file as it was loaded or last saved.
#pragma once

#include <windows.h>

#include <string>

namespace fe::ui {

struct App;

// Made once with the main window's other controls.
HWND create_status_bar(App& app);
// Puts the bar along the bottom of `client` at the window's scale.
void place_status_bar(App& app, const RECT& client);
// Brings the bar's fields and the title's mark up to date (cheap when
// nothing changed: only changed texts are set), and asks for a check of the
// form's edits.
void refresh_status(App& app);
// The same after the team selector, the search box or the player list
// changed what is browsed: these write the form only through ShowPlayer, so
// a form as ShowPlayer left it is not read back.
void refresh_status_after_browsing(App& app);

// The form's edits are compared with what it showed once the messages of an
// edit are handled: the main window gets MSG_CHECK_FORM (posted once however
// many controls changed) and runs check_form_edits.
inline constexpr UINT MSG_CHECK_FORM = 5002;
// A control of the form changed (or may have): the check reads the form.
void request_form_check(App& app);
void check_form_edits(App& app);

// The title with the mark after it while there are unsaved changes.
std::wstring marked_title(const std::wstring& title, bool unsaved);
// The fields' texts, in the bar's order.
inline constexpr int kStatusFields = 6;
inline constexpr const wchar_t* kUnsavedText = L"Unsaved changes";

}  // namespace fe::ui
