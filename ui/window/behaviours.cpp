#include "ui/window/behaviours.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <optional>

#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/browse/browsing.h"
#include "ui/browse/selection_edits.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/shortcut_keys.h"
#include "ui/form/control_ids.h"
#include "ui/form/motion_randomizer.h"
#include "ui/form/team_colours.h"

namespace fe::ui {
namespace {

// The window's rectangle at scale 1.0, in its parent's client coordinates:
// the reference data of its behaviour, freed with the window.
struct CreationRect {
    RECT rect;
};

const RECT& creation_of(DWORD_PTR reference) { return reinterpret_cast<const CreationRect*>(reference)->rect; }

void OnRescale(HWND window, DWORD_PTR reference, LPARAM scale_pointer, bool redraw) {
    App* app = find_app(window);
    if (!app || !scale_pointer) return;
    RECT target = scaled_rect(creation_of(reference), *reinterpret_cast<const float*>(scale_pointer));
    // Only the main window's own children follow the horizontal scroll.
    if (GetParent(window) == app->main) OffsetRect(&target, -app->HorizontalScrollOffset, 0);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (!redraw) flags |= SWP_NOREDRAW;
    SetWindowPos(window, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                 flags);
    SendMessageW(window, WM_SETFONT, WPARAM(app->UiFont.get()), FALSE);
}

LRESULT CALLBACK BehaviourProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

void OnDestroy(HWND window, UINT_PTR behaviour, DWORD_PTR reference) {
    RemoveWindowSubclass(window, BehaviourProc, behaviour);
    delete reinterpret_cast<CreationRect*>(reference);
}

bool is_page_key(WPARAM key) { return key == VK_PRIOR || key == VK_NEXT; }

// What the page keys do once the shortcut handler has seen them.
enum class PageKeys : std::uint8_t {
    PassOn,           // they reach the control like any key
    KeptFromControl,  // used up: they would change the list's value
    // Used up when they moved to another player: reaching the control as
    // well would change the newly shown player (a slider would move).
    KeptAfterSwitch,
    ControlsOwn,      // the control pages itself (the player list); no shortcut
};

// The keys a control asks the dialog manager for (WM_GETDLGCODE, with the
// pending message in lParam), so that it handles them its own way.
enum class WantedKeys : std::uint8_t {
    None,
    EnterAndEscape,  // key-downs of Enter and Esc, besides what the control wants anyway
    Tab,             // the key-down of Tab
    TabAndItsChar,   // the key-down of Tab and its character
};

// One row per behaviour: what sets its control apart from the others.
// Every behaviour places its control on MSG_RESCALE and keeps that message
// from the control's class (5001 lies in the tab control's range of
// messages), frees its creation rectangle with the window, and gives every
// key-down it does not use up to the shortcut handler.
struct BehaviourRow {
    bool redraw_on_rescale;
    WantedKeys wanted_keys;
    PageKeys page_keys;
    // Characters kept from the control: their key-downs did the work.
    // Ctrl+Z and Ctrl+Y (\x1A, \x19) among them: an edit would undo its own
    // typing after the editor's Undo or Redo has already run.
    const wchar_t* kept_characters;
    // A key-down the control handles before the shortcut handler; true
    // when it is used up. Null: none.
    bool (*own_key)(HWND window, WPARAM key);
    // Any other message of the control's own; true when it is used up,
    // with `result` its answer. Null: none.
    bool (*own_message)(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
};

// Enter picks the first match and Esc empties the box; both would otherwise
// go to the dialog manager of the main window. Ctrl+F, a find key, selects
// the box's text here instead of being the Team menu's shortcut.
bool OnSearchBoxKey(HWND box, WPARAM key) {
    if (key == 'F' && current_modifiers() == kCtrl) {
        SendMessageW(box, EM_SETSEL, 0, -1);
        return true;
    }
    if (key == VK_RETURN) {
        if (App* app = find_app(box)) select_first_search_match(*app);
        return true;
    }
    if (key == VK_ESCAPE) {
        SetWindowTextW(box, L"");
        return true;
    }
    return false;
}

bool OnTeamSelectorKey(HWND selector, WPARAM key) {
    App* app = find_app(selector);
    if (!app || key != 'T' || current_modifiers() != kCtrlShift) return false;
    trim_squad_to_23(*app);
    return true;
}

// Ctrl+A selects every row of the player list (extended selection).
bool OnPlayerListKey(HWND list, WPARAM key) {
    App* app = find_app(list);
    if (!app || key != 'A' || current_modifiers() != kCtrl) return false;
    select_all_rows(*app);
    return true;
}

// The style list is the last control of the left column: Tab goes on to
// the tab control.
bool OnStyleListKey(HWND list, WPARAM key) {
    if (key != VK_TAB) return false;
    if (App* app = find_app(list)) SetFocus(app->tab);
    return true;
}

// Tab in the tab control leads to the first control of the shown pane.
bool OnTabControlKey(HWND tab_control, WPARAM key) {
    if (key != VK_TAB) return false;
    App* app = find_app(tab_control);
    if (!app) return true;
    const int selected = int(SendMessageW(tab_control, TCM_GETCURSEL, 0, 0));
    HWND target = selected == 0   ? GetDlgItem(app->StatsPane, id::kFirstSlider)
                  : selected == 1 ? GetDlgItem(app->AppearancePane, id::kFirstVisualFlag)
                                  : GetDlgItem(app->TeamPane, id::kColour1Red);
    if (target) SetFocus(target);
    return true;
}

// The list's one column fills its width after every resize; its "No player
// matches" label is drawn in grey on the list's own background.
bool OnPlayerListMessage(HWND list, UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
    if (message == WM_CTLCOLORSTATIC) {
        SetTextColor(HDC(wparam), GetSysColor(COLOR_GRAYTEXT));
        SetBkColor(HDC(wparam), GetSysColor(COLOR_WINDOW));
        result = LRESULT(GetSysColorBrush(COLOR_WINDOW));
        return true;
    }
    if (message == WM_SIZE) PostMessageW(list, MSG_FIT_COLUMN, 0, 0);
    if (message != MSG_FIT_COLUMN) return false;
    RECT client{};
    GetClientRect(list, &client);
    // Set only when it changes: every width set makes the list lay out and
    // redraw its scroll bar again, and a refill asks as well as a resize.
    const int width = client.right - client.left;
    if (SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0) != width) {
        SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width, 0));
    }
    result = 0;
    return true;
}

bool OnAppearancePaneMessage(HWND pane, UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || wparam != WPARAM(id::kRandomize)) return false;
    if (App* app = find_app(pane)) randomize_motions(*app);
    result = 0;
    return true;
}

// The colour buttons and their swatches; the swatch brushes go with the pane.
bool OnTeamPaneMessage(HWND pane, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    App* app = find_app(pane);
    if (!app) return false;
    switch (message) {
        case WM_COMMAND:
            result = 0;
            return on_team_colour_command(*app, LOWORD(wparam), HIWORD(wparam));
        case WM_CTLCOLORBTN: {
            HBRUSH brush = swatch_brush(*app, HWND(lparam));
            result = LRESULT(brush);
            return brush != nullptr;
        }
        case WM_NCDESTROY: release_swatch_brushes(*app); return false;
        default: return false;
    }
}

// Indexed by Behaviour.
constexpr BehaviourRow kBehaviours[] = {
    // Scaled
    {false, WantedKeys::None, PageKeys::KeptAfterSwitch, L"\x1A\x19", nullptr, nullptr},
    // PlayerList
    {true, WantedKeys::None, PageKeys::ControlsOwn, L"", OnPlayerListKey, OnPlayerListMessage},
    // SearchBox
    {false, WantedKeys::EnterAndEscape, PageKeys::PassOn, L"\r\x1B\x1A\x19\x06", OnSearchBoxKey, nullptr},
    // TeamCombo
    {true, WantedKeys::None, PageKeys::PassOn, L"", OnTeamSelectorKey, nullptr},
    // ComboKey
    {true, WantedKeys::None, PageKeys::KeptFromControl, L"", nullptr, nullptr},
    // StyleCombo
    {false, WantedKeys::TabAndItsChar, PageKeys::KeptFromControl, L"\t", OnStyleListKey, nullptr},
    // TabControl
    {false, WantedKeys::Tab, PageKeys::PassOn, L"", OnTabControlKey, nullptr},
    // AppearancePane
    {true, WantedKeys::None, PageKeys::PassOn, L"", nullptr, OnAppearancePaneMessage},
    // TeamPane
    {true, WantedKeys::None, PageKeys::PassOn, L"", nullptr, OnTeamPaneMessage},
};
static_assert(std::size(kBehaviours) == std::size_t(Behaviour::TeamPane) + 1, "one row per behaviour");

const BehaviourRow& row_of(UINT_PTR behaviour) {
    return kBehaviours[behaviour < std::size(kBehaviours) ? behaviour : 0];
}

// The answer to WM_GETDLGCODE when the control wants the pending key.
std::optional<LRESULT> OnDialogCode(const BehaviourRow& row, HWND window, WPARAM wparam, LPARAM lparam) {
    const MSG* pending = reinterpret_cast<const MSG*>(lparam);
    if (!pending) return std::nullopt;
    const bool key_down = pending->message == WM_KEYDOWN;
    switch (row.wanted_keys) {
        case WantedKeys::None: break;
        case WantedKeys::EnterAndEscape:
            if (key_down && (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE))
                return DLGC_WANTALLKEYS | DefSubclassProc(window, WM_GETDLGCODE, wparam, lparam);
            break;
        case WantedKeys::Tab:
        case WantedKeys::TabAndItsChar: {
            const bool with_char = row.wanted_keys == WantedKeys::TabAndItsChar && pending->message == WM_CHAR;
            if (pending->wParam == VK_TAB && (key_down || with_char)) return DLGC_WANTALLKEYS;
            break;
        }
    }
    return std::nullopt;
}

// True when the key-down is used up.
bool OnKeyDown(const BehaviourRow& row, HWND window, WPARAM key) {
    if (row.own_key && row.own_key(window, key)) return true;
    const bool page_key = is_page_key(key);
    if (page_key && row.page_keys == PageKeys::ControlsOwn) return false;
    App* app = find_app(window);
    const int row_before = app ? app->browse.SelectedRow : -1;
    if (app) HandleShortcutKey(*app, UINT(key));
    switch (row.page_keys) {
        case PageKeys::KeptFromControl: return page_key;
        case PageKeys::KeptAfterSwitch: return page_key && app && app->browse.SelectedRow != row_before;
        case PageKeys::PassOn:
        case PageKeys::ControlsOwn: break;
    }
    return false;
}

bool keeps_character(const BehaviourRow& row, WPARAM character) {
    return character != 0 && character <= 0xFFFF && std::wcschr(row.kept_characters, wchar_t(character)) != nullptr;
}

// The one subclass procedure: `behaviour` (the subclass ID) picks its row.
LRESULT CALLBACK BehaviourProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR behaviour,
                               DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        const BehaviourRow& row = row_of(behaviour);
        LRESULT result = 0;
        if (row.own_message && row.own_message(window, message, wparam, lparam, result)) return result;
        switch (message) {
            case MSG_RESCALE: OnRescale(window, reference, lparam, row.redraw_on_rescale); return 0;
            case WM_GETDLGCODE:
                if (const std::optional<LRESULT> code = OnDialogCode(row, window, wparam, lparam)) return *code;
                break;
            case WM_KEYDOWN:
                if (OnKeyDown(row, window, wparam)) return 0;
                break;
            case WM_CHAR:
                if (keeps_character(row, wparam)) return 0;
                break;
            case WM_SETFOCUS:
                // The main window gives the focus back to it after a dialog.
                if (App* app = find_app(window)) app->focus_to_restore = window;
                break;
            case WM_COMMAND:
            case WM_HSCROLL:  // a pane's control changed (its sliders scroll)
                if (App* app = find_app(window)) request_form_check(*app);
                break;
            case WM_NCDESTROY: OnDestroy(window, behaviour, reference); break;
            default: break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

}  // namespace

RECT scaled_rect(const RECT& creation, float scale) {
    auto up = [scale](LONG value) { return LONG(std::ceil(float(value) * scale)); };
    const LONG x = up(creation.left);
    const LONG y = up(creation.top);
    return RECT{x, y, x + up(creation.right - creation.left), y + up(creation.bottom - creation.top)};
}

void attach_behaviour(HWND window, Behaviour behaviour, const RECT& creation) {
    SetWindowSubclass(window, BehaviourProc, UINT_PTR(behaviour), DWORD_PTR(new CreationRect{creation}));
}

BOOL CALLBACK RescaleChildProc(HWND child, LPARAM scale) {
    SendMessageW(child, MSG_RESCALE, 0, scale);
    return TRUE;
}

BOOL CALLBACK RealignSpinProc(HWND child, LPARAM) {
    wchar_t class_name[32]{};
    GetClassNameW(child, class_name, 32);
    if (lstrcmpiW(class_name, UPDOWN_CLASSW) != 0) return TRUE;
    if (HWND buddy = HWND(SendMessageW(child, UDM_GETBUDDY, 0, 0))) SendMessageW(child, UDM_SETBUDDY, WPARAM(buddy), 0);
    return TRUE;
}

BOOL CALLBACK RepaintChildProc(HWND child, LPARAM) {
    InvalidateRect(child, nullptr, TRUE);
    return TRUE;
}

}  // namespace fe::ui
