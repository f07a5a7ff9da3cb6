/*
 * Runs the modeless tool windows that change player stats and equipment IDs. OpenStatTool opens at
 * most one window per tool, and all of them share ToolDialogProc, which finds the tool's init and
 * action functions in kTools through the slot kept in the window's OpenTool. Set-all and bump
 * write the form's ability edits, or the records when several rows are selected; the other tools
 * commit the form, change records and reload it. The message loop has to offer its messages to
 * route_to_modeless_dialog for the dialog keys to work.
 */
#include "ui/dialogs/stat_dialogs.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>

#include "edit_io/generation_traits.h"
#include "resources/resource_ids.h"
#include "tools/record_operations.h"
#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/browse/browsing.h"
#include "ui/browse/selection_edits.h"
#include "ui/browse/status_bar.h"
#include "ui/editing/edit_steps.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win32_handles.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// These limits say how many characters are read from each edit.
constexpr int kPlayerIdChars = 6;
constexpr int kTypedIdChars = 17;
constexpr int kBootGloveChars = 19;
constexpr int kAbilityChars = 2;
constexpr int kTypedValueChars = 3;  // "-10", or a too large "150" that is not to be cut to "15"
constexpr int kMinAbility = ability_range().low;
constexpr int kMaxAbility = ability_range().high;
constexpr int kMaxChange = 10;
constexpr int kTeamIdChars = 10;

// The ability edits have every second control ID: ability 3 is at the first ID plus 6.
int ability_edit(int k) { return id::kFirstAbilityEdit + 2 * k; }

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void set_spin_range(HWND dialog, int low, int high) {
    SendDlgItemMessageW(dialog, IDC_STAT_SPIN, UDM_SETRANGE32, WPARAM(low), LPARAM(high));
}

// ---- Form-only tools: the record changes at the next commit. ----

void init_set_all(App& app, HWND dialog) {
    set_spin_range(dialog, kMinAbility, kMaxAbility);
    // The value offered is the shown player's first ability.
    SetDlgItemTextW(dialog, IDC_STAT_VALUE, item_text(app.StatsPane, ability_edit(0), kAbilityChars).c_str());
}

// Abilities keep to their range everywhere (40..99): an emptied edit or a
// larger number is brought into it, as the bump does.
// With several rows selected, both tools change the selected players' records.
bool set_all(App& app, HWND dialog) {
    const int value = std::clamp(item_number(dialog, IDC_STAT_VALUE, kTypedValueChars), kMinAbility, kMaxAbility);
    // The dialog closes only when the edit went through; otherwise it stays open with its value.
    if (several_rows_selected(app)) return edit_selected_players(app, ability_question(value), set_abilities_edit(value));
    for (int k = 0; k < id::kAbilityCount; ++k) set_item_number(app.StatsPane, ability_edit(k), value);
    return true;
}

// Offers the change that was last applied.
void init_bump(App& app, HWND dialog) {
    set_spin_range(dialog, -kMaxChange, kMaxChange);
    set_item_number(dialog, IDC_STAT_VALUE, app.last_bump_change);
}

// The change edit holds at most a minus sign and digits within the up-down's
// range: anything else is taken out as it is typed.
void keep_change_in_range(HWND dialog) {
    // Reads one character more than a valid change can have, so that text which is too long
    // differs from what is kept and gets replaced.
    const std::wstring typed = item_text(dialog, IDC_STAT_VALUE, kTypedValueChars + 1);
    std::wstring kept;
    for (wchar_t c : typed) {
        // A minus sign counts only in front. "1-5" becomes "15", which the range check below turns
        // into "10".
        if ((c == L'-' && kept.empty()) || (c >= L'0' && c <= L'9')) kept += c;
    }
    // An empty edit or a lone minus sign is left alone, so the user can go on typing a number.
    const bool has_digits = kept.find_first_of(L"0123456789") != std::wstring::npos;
    if (has_digits) {
        const int value = std::wcstol(kept.c_str(), nullptr, 10);
        if (value < -kMaxChange || value > kMaxChange) kept = std::to_wstring(std::clamp(value, -kMaxChange, kMaxChange));
    }
    // Also ends the recursion: setting the text below raises EN_CHANGE again, and that second pass
    // finds nothing to change.
    if (kept == typed) return;
    SetDlgItemTextW(dialog, IDC_STAT_VALUE, kept.c_str());
    // Replacing the text moves the caret to the start, so it is put back at the end for further
    // typing.
    SendDlgItemMessageW(dialog, IDC_STAT_VALUE, EM_SETSEL, kept.size(), kept.size());
}

bool bump(App& app, HWND dialog) {
    const int change = std::clamp(item_number(dialog, IDC_STAT_VALUE, kTypedValueChars), -kMaxChange, kMaxChange);
    if (several_rows_selected(app)) {
        // A change that was not carried out is not remembered, and the dialog stays open.
        if (!edit_selected_players(app, bump_question(change), bump_abilities_edit(change))) return false;
        app.last_bump_change = change;
        return true;
    }
    for (int k = 0; k < id::kAbilityCount; ++k) {
        const int value = item_number(app.StatsPane, ability_edit(k), kAbilityChars) + change;
        // Each ability is limited on its own: 95 with a change of 10 gives 99, and 42 with -10
        // gives 40. Bumping back by the same amount therefore need not restore the old values.
        set_item_number(app.StatsPane, ability_edit(k), std::clamp(value, kMinAbility, kMaxAbility));
    }
    app.last_bump_change = change;
    return true;
}

// ---- Record tools: commit the form, change records, show the player again. ----

void init_id_pair(App& app, HWND dialog, int first, int second) {
    // Both edits start with the shown player's ID, so usually only one has to be typed.
    const std::wstring shown_id = item_text(app.main, id::kPlayerIdEdit, kPlayerIdChars);
    SetDlgItemTextW(dialog, first, shown_id.c_str());
    SetDlgItemTextW(dialog, second, shown_id.c_str());
}

std::uint32_t typed_id(HWND dialog, int id) { return parse_id(item_text(dialog, id, kTypedIdChars)); }

void init_copy(App& app, HWND dialog) { init_id_pair(app, dialog, IDC_COPY_SOURCE_PID, IDC_COPY_DESTINATION_PID); }

bool copy(App& app, HWND dialog) {
    // The copy works on records, so the form's edits must be in them first; the form is reloaded
    // only when something was copied.
    CommitShownRecords(app);
    if (copy_gameplay(app.state, typed_id(dialog, IDC_COPY_SOURCE_PID), typed_id(dialog, IDC_COPY_DESTINATION_PID))) {
        ShowCurrentPlayerAgain(app);
    }
    return false;  // stays open for the next copy
}

void init_swap(App& app, HWND dialog) { init_id_pair(app, dialog, IDC_SWAP_PID_1, IDC_SWAP_PID_2); }

bool swap(App& app, HWND dialog) {
    CommitShownRecords(app);
    if (swap_gameplay(app.state, typed_id(dialog, IDC_SWAP_PID_1), typed_id(dialog, IDC_SWAP_PID_2))) {
        ShowCurrentPlayerAgain(app);
    }
    // Stays open, like the copy tool.
    return false;
}

void init_boot_glove(App& app, HWND dialog) {
    SetDlgItemTextW(dialog, IDC_BOOT_BASE_ID, item_text(app.AppearancePane, id::kBootsIdEdit, kBootGloveChars).c_str());
    SetDlgItemTextW(dialog, IDC_GLOVE_ID, item_text(app.AppearancePane, id::kGlovesIdEdit, kBootGloveChars).c_str());
    // CheckRadioButton clears every button whose ID lies between the first two, so the IDs of each
    // group must stay together. Both groups start at Unchanged.
    CheckRadioButton(dialog, IDC_BOOT_UNCHANGED, IDC_BOOT_INCREMENTAL, IDC_BOOT_UNCHANGED);
    CheckRadioButton(dialog, IDC_GLOVE_UNCHANGED, IDC_GLOVE_ALL_SAME, IDC_GLOVE_UNCHANGED);
}

BootGloveRequest boot_glove_request(App& app, HWND dialog) {
    BootGloveRequest request;
    // The team is taken from the ID shown in the main window's edit, not from browse.CurrentTeam.
    request.team_number = parse_id(item_text(app.main, id::kTeamIdEdit, kTeamIdChars));
    // A group without a match falls back to Unchanged.
    request.boots = checked(dialog, IDC_BOOT_INCREMENTAL) ? BootChoice::Incremental : BootChoice::Unchanged;
    request.boots_base = parse_id(item_text(dialog, IDC_BOOT_BASE_ID, kBootGloveChars));
    request.gloves = checked(dialog, IDC_GLOVE_LIKE_BOOTS) ? GloveChoice::LikeBoots
                     : checked(dialog, IDC_GLOVE_ALL_SAME) ? GloveChoice::SameId
                                                           : GloveChoice::Unchanged;
    request.gloves_id = parse_id(item_text(dialog, IDC_GLOVE_ID, kBootGloveChars));
    return request;
}

bool set_boot_glove(App& app, HWND dialog) {
    // The order matters: a commit after the change would write the form's old IDs over the new
    // ones, and without the reload the next commit would do the same.
    CommitShownRecords(app);
    set_boot_glove_ids(app.state, boot_glove_request(app, dialog));
    ShowCurrentPlayerAgain(app);
    return true;
}

// What sets one tool apart: its dialog template, how its controls are filled and what its action
// does.
struct ToolRow {
    StatTool tool;
    int resource;
    void (*init)(App&, HWND);
    bool (*act)(App&, HWND);  // true: the dialog closes after the action
};

// One row per tool, in the order of App::tool_dialogs.
constexpr ToolRow kTools[] = {
    {StatTool::SetAll, IDD_SET_ALL_STATS, init_set_all, set_all},
    {StatTool::Bump, IDD_BUMP_ALL_STATS, init_bump, bump},
    {StatTool::Copy, IDD_COPY_STATS, init_copy, copy},
    {StatTool::Swap, IDD_SWAP_STATS, init_swap, swap},
    {StatTool::BootGlove, IDD_BOOT_GLOVE_IDS, init_boot_glove, set_boot_glove},
};
// A row's index is also its slot in App::tool_dialogs, so the two must have the same size.
static_assert(std::size(kTools) == std::tuple_size_v<decltype(App::tool_dialogs)>);

// What an open tool window knows; owned by the window, freed when it goes.
struct OpenTool {
    App* app;
    // Index into both kTools and App::tool_dialogs.
    std::size_t slot;
    OwnedIcon small_icon;
    bool action_steps;  // each action is an undo step
};

OpenTool* open_tool_of(HWND dialog) { return reinterpret_cast<OpenTool*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

void close_tool(HWND dialog) {
    // Everything needed later is read before DestroyWindow, because WM_DESTROY frees the OpenTool.
    const OpenTool* tool = open_tool_of(dialog);
    const bool bump_tool = tool && kTools[tool->slot].tool == StatTool::Bump;
    App* app = tool ? tool->app : nullptr;
    DestroyWindow(dialog);
    // After a bump the keyboard goes back to the player list.
    if (bump_tool && app) SetFocus(GetDlgItem(app->main, id::kPlayerList));
}

// Whatever ends the window (its buttons, the close box, the owner going
// away) forgets the handle; the icon goes with the OpenTool.
void forget_tool(HWND dialog) {
    std::unique_ptr<OpenTool> tool(open_tool_of(dialog));
    // Cleared so that a command arriving during destruction finds no tool; WM_COMMAND checks for
    // that.
    SetWindowLongPtrW(dialog, DWLP_USER, 0);
    if (!tool) return;
    // The slot is emptied only when it holds this very window, after which the tool can be opened
    // again.
    if (tool->app->tool_dialogs[tool->slot] == dialog) tool->app->tool_dialogs[tool->slot] = nullptr;
}

INT_PTR CALLBACK ToolDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                // Stored before init runs: filling the value edit raises EN_CHANGE, which comes
                // back to this procedure and needs the tool.
                SetWindowLongPtrW(dialog, DWLP_USER, lparam);
                OpenTool& tool = *open_tool_of(dialog);
                SendMessageW(dialog, WM_SETICON, ICON_SMALL, LPARAM(tool.small_icon.get()));
                kTools[tool.slot].init(*tool.app, dialog);
                return TRUE;
            }
            case WM_CLOSE: close_tool(dialog); return TRUE;
            case WM_DESTROY: forget_tool(dialog); return FALSE;
            case WM_COMMAND: {
                OpenTool* tool = open_tool_of(dialog);
                if (!tool) return FALSE;
                switch (LOWORD(wparam)) {
                    case IDC_STAT_VALUE:
                        // The set-all tool has the same edit ID but is not filtered while typing;
                        // its value is limited when it is applied.
                        if (HIWORD(wparam) == EN_CHANGE && kTools[tool->slot].tool == StatTool::Bump) {
                            keep_change_in_range(dialog);
                        }
                        return FALSE;
                    case IDC_TOOL_ACTION:
                    case IDOK:
                    {
                        bool done = false;
                        tool->app->form_as_shown = false;  // the tool may write the form
                        if (tool->action_steps) {
                            // The step's scope covers just the action, so one press of the button
                            // is one step.
                            UndoStep step(*tool->app, UndoStep::Reach::Command);
                            done = kTools[tool->slot].act(*tool->app, dialog);
                        } else {
                            done = kTools[tool->slot].act(*tool->app, dialog);
                        }
                        refresh_status(*tool->app);  // the records changed under the main window
                        // Must come last, since it frees the tool used above.
                        if (done) close_tool(dialog);
                    }
                        return TRUE;
                    case IDC_TOOL_CANCEL:
                    case IDCANCEL: close_tool(dialog); return TRUE;
                    default: return FALSE;
                }
            }
            default: return FALSE;
        }
    });
}

}  // namespace

void OpenStatTool(App& app, StatTool which, bool action_steps) {
    const auto row = std::find_if(std::begin(kTools), std::end(kTools), [&](const ToolRow& r) { return r.tool == which; });
    const std::size_t slot = std::size_t(row - std::begin(kTools));
    // A tool that is already open is left as it is; no second window is made.
    if (row == std::end(kTools) || app.tool_dialogs[slot]) return;
    // The icon is this window's own (not the dialog class's), so closing one
    // tool never takes the icon of another that is still open.
    auto tool = std::make_unique<OpenTool>(OpenTool{&app, slot, load_icon(app.instance, IDI_APP_SMALL, 16), action_steps});
    // WM_INITDIALOG runs inside this call, so the OpenTool is in use before its ownership passes
    // to the window and before the slot is filled.
    HWND dialog = CreateDialogParamW(app.instance, MAKEINTRESOURCEW(row->resource), app.main, ToolDialogProc,
                                     LPARAM(tool.get()));
    if (!dialog) return;
    tool.release();  // the window owns it now (forget_tool)
    app.tool_dialogs[slot] = dialog;
    ShowWindow(dialog, SW_SHOW);
}

// Gives the report window and then each open tool the chance to treat the message as dialog input,
// such as Tab, Enter or Esc. True means it has been handled and must not be translated or
// dispatched again.
bool route_to_modeless_dialog(const App& app, MSG& message) {
    if (app.aatf_report && IsDialogMessageW(app.aatf_report, &message)) return true;
    for (HWND dialog : app.tool_dialogs) {
        if (dialog && IsDialogMessageW(dialog, &message)) return true;
    }
    return false;
}

}  // namespace fe::ui
