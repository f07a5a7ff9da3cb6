/*
 * Asks for a field and a value, then sets that field on all selected players in one edit. The last
 * accepted choice is kept in app.last_set_field and offered again. The value is typed as the form
 * shows it and converted to its stored form just before the edit is built.
 */
#include "ui/dialogs/set_field_dialog.h"

#include <windows.h>

#include <string>

#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/browse/selection_edits.h"
#include "ui/dialogs/ok_cancel_dialog.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr int kValueChars = 17;  // as the form reads a number

struct FieldChoice {
    int field = 0;  // index into settable_fields()
    int shown = 0;
};

// Items are added in the order of settable_fields(), and the item index is later used as an index
// into it, so the list must keep that order and not sort.
void fill_fields(HWND dialog, const FieldChoice& choice) {
    for (const SettableField& field : settable_fields()) {
        const std::wstring label(field.label.begin(), field.label.end());
        SendDlgItemMessageW(dialog, IDC_SET_FIELD_NAME, CB_ADDSTRING, 0, LPARAM(label.c_str()));
    }
    SendDlgItemMessageW(dialog, IDC_SET_FIELD_NAME, CB_SETCURSEL, WPARAM(choice.field), 0);
    set_item_number(dialog, IDC_SET_FIELD_VALUE, choice.shown);
}

// "Form:" -> "Form".
std::wstring field_name(const SettableField& field) {
    // Each label character is widened on its own, which is right for plain ASCII labels.
    std::wstring name(field.label.begin(), field.label.end());
    if (name.ends_with(L':')) name.pop_back();
    return name;
}

}  // namespace

void SetFieldForSelected(App& app) {
    if (selected_players(app).empty()) return;
    FieldChoice choice{app.last_set_field[0], app.last_set_field[1]};  // offered again, as the Bump tool's change
    const OkCancelHandlers handlers{
        [&](HWND dialog) { fill_fields(dialog, choice); },
        [&](HWND dialog) {
            const auto item = int(SendDlgItemMessageW(dialog, IDC_SET_FIELD_NAME, CB_GETCURSEL, 0, 0));
            // With nothing chosen the list answers -1, and the first field is taken.
            choice.field = item >= 0 && std::size_t(item) < settable_fields().size() ? item : 0;
            choice.shown = item_number(dialog, IDC_SET_FIELD_VALUE, kValueChars);
        },
    };
    if (!run_ok_cancel_dialog(app.instance, IDD_SET_FIELD, app.main, handlers)) return;
    // Remembered once the dialog is accepted, whatever becomes of the edit itself. After Cancel
    // the earlier choice stays.
    app.last_set_field[0] = choice.field;
    app.last_set_field[1] = choice.shown;
    const SettableField& field = settable_fields()[std::size_t(choice.field)];
    PlayerFieldValues values;
    // Turns the shown value back into the stored one: with a shown_offset of 1, a typed 4 is
    // stored as 3.
    set_element(&values.values, player_field(field.field), 0, std::uint32_t(choice.shown - field.shown_offset));
    values.fields = {field.field};
    edit_selected_players(app, L"Set " + field_name(field) + L" to " + std::to_wstring(choice.shown),
                          set_fields_edit(std::move(values)));
}

}  // namespace fe::ui
