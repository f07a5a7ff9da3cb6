/*
 * Gives the editor's controls and panes window procedures of their own, written as common controls
 * subclasses that see a message before the control's class does. Each carries a pointer to a
 * CreationRect, the control's place at scale 1, and every rescale starts from it, so rounding does
 * not add up over resizes. A procedure uses a message up by returning, or hands it on with
 * DefSubclassProc. OnCommon holds the shared part, and guarded keeps exceptions from leaving. The
 * enumeration callbacks at the end carry a rescale, a realignment or a repaint to the child
 * windows.
 */
#include "ui/behaviours.h"

#include <cmath>

#include "ui/app.h"
#include "ui/browsing.h"
#include "ui/control_builder.h"
#include "ui/control_ids.h"
#include "ui/guarded.h"
#include "ui/motion_randomizer.h"
#include "ui/shortcut_keys.h"
#include "ui/team_colours.h"

namespace fe::ui {
namespace {

// The reference data is the CreationRect's address, good until OnDestroy deletes it.
const RECT& creation_of(DWORD_PTR reference) { return reinterpret_cast<const CreationRect*>(reference)->rect; }

// The scale comes as a pointer to the sender's float, so MSG_RESCALE must be sent, not posted: a
// posted message could arrive after the float is gone.
void OnRescale(HWND window, DWORD_PTR reference, LPARAM scale_pointer, bool redraw) {
    App* app = find_app(window);
    if (!app || !scale_pointer) return;
    RECT target = scaled_rect(creation_of(reference), *reinterpret_cast<const float*>(scale_pointer));
    // Only the main window's own children follow the horizontal scroll.
    if (GetParent(window) == app->main) OffsetRect(&target, -app->HorizontalScrollOffset, 0);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    // A window moved with SWP_NOREDRAW does not repaint itself; RepaintChildProc can do that once
    // everything is in place.
    if (!redraw) flags |= SWP_NOREDRAW;
    SetWindowPos(window, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                 flags);
    // WM_SETFONT does not hand over ownership, and UiFont is made anew on every resize, so each
    // control must be given the new handle.
    SendMessageW(window, WM_SETFONT, WPARAM(app->UiFont.get()), FALSE);
}

// The subclass ID 0 must be the one the procedure was installed with, or the removal finds
// nothing. After this call the reference must not be used again.
void OnDestroy(HWND window, SUBCLASSPROC proc, DWORD_PTR reference) {
    RemoveWindowSubclass(window, proc, 0);
    delete reinterpret_cast<CreationRect*>(reference);
}

// Rescaling and destruction, common to every behaviour. True when the
// message is used up: MSG_RESCALE is the layout's own and must not reach the
// control's class (5001 lies in the tab control's range of messages), while
// WM_NCDESTROY goes on to it.
bool OnCommon(HWND window, UINT message, LPARAM lparam, DWORD_PTR reference, SUBCLASSPROC proc, bool redraw) {
    if (message == MSG_RESCALE) {
        OnRescale(window, reference, lparam, redraw);
        return true;
    }
    // The result stays false, so the caller still passes WM_NCDESTROY down to the class for its
    // own cleanup.
    if (message == WM_NCDESTROY) OnDestroy(window, proc, reference);
    return false;
}

void OnShortcutKey(HWND window, WPARAM key) {
    if (App* app = find_app(window)) HandleShortcutKey(*app, UINT(key));
}

bool is_page_key(WPARAM key) { return key == VK_PRIOR || key == VK_NEXT; }

// The shortcut handler, then true when a page key moved to another player:
// that key is used up, since reaching the control as well would change the
// newly shown player (a slider would move).
bool OnShortcutKeySwitchedPlayer(HWND window, WPARAM key) {
    App* app = find_app(window);
    if (!app) return false;
    // The change of row is the only sign of a switch. If a page key leaves the row as it was, the
    // control gets the key as well.
    const int row_before = app->browse.SelectedRow;
    HandleShortcutKey(*app, UINT(key));
    return is_page_key(key) && app->browse.SelectedRow != row_before;
}

// Ctrl+Z and Ctrl+Y as characters: an edit would undo its own typing after
// the editor's Undo or Redo (the key-down) has already run.
constexpr WPARAM kCtrlZCharacter = 0x1A;
// Ctrl with a letter arrives as the letter's place in the alphabet: Y is the 25th, 0x19, and Z the
// 26th, 0x1A.
constexpr WPARAM kCtrlYCharacter = 0x19;
bool is_undo_character(UINT message, WPARAM character) {
    return message == WM_CHAR && (character == kCtrlZCharacter || character == kCtrlYCharacter);
}

// WM_GETDLGCODE asks, with the pending message in lParam, whether the
// control wants it; these controls want Tab so that it moves the focus
// their own way.
bool asks_for_tab(LPARAM lparam, bool with_char) {
    const MSG* pending = reinterpret_cast<const MSG*>(lparam);
    // The pointer is null when the question is about no particular message; the class then answers
    // for itself.
    if (!pending || pending->wParam != VK_TAB) return false;
    return pending->message == WM_KEYDOWN || (with_char && pending->message == WM_CHAR);
}

// The first control of the pane a Tab in the tab control leads to.
void OnTabIntoPane(HWND tab_control) {
    App* app = find_app(tab_control);
    if (!app) return;
    // With no tab selected this is -1, which leads to TeamPane, as in pane_for_tab.
    const int selected = int(SendMessageW(tab_control, TCM_GETCURSEL, 0, 0));
    HWND target = selected == 0   ? GetDlgItem(app->StatsPane, id::kFirstSlider)
                  : selected == 1 ? GetDlgItem(app->AppearancePane, id::kFirstVisualFlag)
                                  : GetDlgItem(app->TeamPane, id::kColour1Red);
    if (target) SetFocus(target);
}

// Makes column 0 as wide as the client area, which leaves out a vertical scroll bar when one is
// shown.
void OnFitColumn(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(client.right - client.left, 0));
}

}  // namespace

// Width and height are rounded up on their own, not taken from scaled edges, so controls of equal
// size stay equal wherever they lie. At scale 1.5, left 11 and right 22 give x = 17 and a width of
// 17, so the right edge is 34, where scaling the edge itself would give 33.
RECT scaled_rect(const RECT& creation, float scale) {
    auto up = [scale](LONG value) { return LONG(std::ceil(float(value) * scale)); };
    const LONG x = up(creation.left);
    const LONG y = up(creation.top);
    return RECT{x, y, x + up(creation.right - creation.left), y + up(creation.bottom - creation.top)};
}

SUBCLASSPROC behaviour_proc(Behaviour behaviour) {
    switch (behaviour) {
        case Behaviour::Scaled: return ScaledControlProc;
        case Behaviour::PlayerList: return PlayerListProc;
        case Behaviour::SearchBox: return SearchBoxProc;
        case Behaviour::TeamCombo: return TeamComboProc;
        case Behaviour::ComboKey: return ComboKeyProc;
        case Behaviour::StyleCombo: return StyleComboProc;
        case Behaviour::TabControl: return TabControlProc;
    }
    return ScaledControlProc;
}

// Keys other than a page key that switched the player reach the control even after the shortcut
// handler has run.
LRESULT CALLBACK ScaledControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                   DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        if (message == WM_KEYDOWN && OnShortcutKeySwitchedPlayer(window, wparam)) return 0;
        if (is_undo_character(message, wparam)) return 0;  // the editor's undo has run; not the edit's own
        if (OnCommon(window, message, lparam, reference, ScaledControlProc, false)) return 0;
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK PlayerListProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        switch (message) {
            // Posted, so that the list has dealt with its new size before the column is fitted to
            // it.
            case WM_SIZE: PostMessageW(window, MSG_FIT_COLUMN, 0, 0); break;
            case MSG_FIT_COLUMN: OnFitColumn(window); return 0;
            // The list pages through its rows itself.
            case WM_KEYDOWN:
                if (!is_page_key(wparam)) OnShortcutKey(window, wparam);
                break;
            default:
                if (OnCommon(window, message, lparam, reference, PlayerListProc, true)) return 0;
                break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

// Enter picks the first match and Esc empties the box; both would otherwise
// go to the dialog manager of the main window.
LRESULT CALLBACK SearchBoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        // Serves the WM_CHAR case below: Enter and Esc have the same codes as characters as they
        // have as virtual keys.
        const bool enter_or_escape = wparam == VK_RETURN || wparam == VK_ESCAPE;
        switch (message) {
            case WM_GETDLGCODE: {
                // The dialog manager asks this before it takes Enter or Esc for itself. Claiming
                // the key makes it arrive below as WM_KEYDOWN; the edit's own flags are kept for
                // the rest.
                const MSG* pending = reinterpret_cast<const MSG*>(lparam);
                if (pending && pending->message == WM_KEYDOWN && (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE))
                    return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wparam, lparam);
                break;
            }
            case WM_KEYDOWN:
                if (wparam == VK_RETURN) {
                    if (App* app = find_app(window)) select_first_search_match(*app);
                    return 0;
                }
                if (wparam == VK_ESCAPE) {
                    // A single-line edit sends its parent EN_CHANGE for this, just as for typing.
                    SetWindowTextW(window, L"");
                    return 0;
                }
                OnShortcutKey(window, wparam);
                break;
            case WM_CHAR:
                // Using up the key-down does not stop its character, and a single-line edit would
                // beep at Enter or Esc.
                if (enter_or_escape || is_undo_character(message, wparam)) return 0;  // handled as keys above
                break;
            default:
                if (OnCommon(window, message, lparam, reference, SearchBoxProc, false)) return 0;
                break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK TeamComboProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        if (message == WM_KEYDOWN) {
            // Tested before the shared shortcuts, which therefore do not see Ctrl+Shift+T from
            // this control. A letter's virtual key is its capital, whatever the state of Shift.
            if (App* app = find_app(window); app && wparam == 'T' && current_modifiers() == kCtrlShift) {
                trim_squad_to_23(*app);
                return 0;
            }
            OnShortcutKey(window, wparam);
        }
        if (OnCommon(window, message, lparam, reference, TeamComboProc, true)) return 0;
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK ComboKeyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                              DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        if (message == WM_KEYDOWN) {
            // The handler runs first because the page keys still have to do their work in the
            // editor; after that they are used up whether or not the player changed.
            OnShortcutKey(window, wparam);
            // Page keys would otherwise change the list's value.
            if (is_page_key(wparam)) return 0;
        }
        if (OnCommon(window, message, lparam, reference, ComboKeyProc, true)) return 0;
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK StyleComboProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        switch (message) {
            case WM_GETDLGCODE:
                // Unless the list claims Tab, the dialog manager moves the focus in its own order
                // and the key-down below does not arrive.
                if (asks_for_tab(lparam, true)) return DLGC_WANTALLKEYS;
                break;
            case WM_KEYDOWN:
                // The style list is the last control of the left column:
                // Tab goes on to the tab control.
                if (wparam == VK_TAB) {
                    if (App* app = find_app(window)) SetFocus(app->tab);
                    return 0;
                }
                OnShortcutKey(window, wparam);
                if (is_page_key(wparam)) return 0;
                break;
            case WM_CHAR:
                // The character that follows the Tab key-down is still addressed to this list,
                // although the focus has moved on.
                if (wparam == VK_TAB) return 0;
                break;
            default:
                if (OnCommon(window, message, lparam, reference, StyleComboProc, false)) return 0;
                break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK TabControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        switch (message) {
            case WM_GETDLGCODE:
                if (asks_for_tab(lparam, false)) return DLGC_WANTALLKEYS;
                break;
            case WM_KEYDOWN:
                if (wparam == VK_TAB) {
                    // Tab is used up even when the pane has no such control; the focus then stays
                    // on the tab control.
                    OnTabIntoPane(window);
                    return 0;
                }
                OnShortcutKey(window, wparam);
                break;
            default:
                if (OnCommon(window, message, lparam, reference, TabControlProc, false)) return 0;
                break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK AppearancePaneProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        if (message == WM_KEYDOWN) OnShortcutKey(window, wparam);
        // The whole of wparam is compared, so the notification code in its high word must be 0,
        // which is BN_CLICKED. Other notifications of the same button go on.
        if (message == WM_COMMAND && wparam == WPARAM(id::kRandomize)) {
            if (App* app = find_app(window)) randomize_motions(*app);
            return 0;
        }
        if (OnCommon(window, message, lparam, reference, AppearancePaneProc, true)) return 0;
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

LRESULT CALLBACK TeamPaneProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                              DWORD_PTR reference) {
    return guarded(window, [&]() -> LRESULT {
        // May be null, so each use below tests it and otherwise falls back to the default
        // handling.
        App* app = find_app(window);
        switch (message) {
            case WM_KEYDOWN: OnShortcutKey(window, wparam); break;
            case WM_COMMAND:
                if (app && on_team_colour_command(*app, LOWORD(wparam), HIWORD(wparam))) return 0;
                break;
            case WM_CTLCOLORBTN:
                if (app) {
                    // The system does not free a brush returned here, so it must stay alive while
                    // the swatch may be painted. A null one means the button gets its default
                    // colour.
                    if (HBRUSH brush = swatch_brush(*app, HWND(lparam))) return LRESULT(brush);
                }
                break;
            // Has a case of its own because the brushes go with the pane. By WM_NCDESTROY the
            // child windows are gone, so no swatch can still ask for one. OnCommon returns false
            // for this message, so its result is not needed.
            case WM_NCDESTROY:
                if (app) release_swatch_brushes(*app);
                OnCommon(window, message, lparam, reference, TeamPaneProc, true);
                break;
            default:
                if (OnCommon(window, message, lparam, reference, TeamPaneProc, true)) return 0;
                break;
        }
        return DefSubclassProc(window, message, wparam, lparam);
    });
}

// EnumChildWindows also visits the children of children, so a pane's controls are reached too;
// OnRescale therefore checks the parent before it applies the scroll. Returning TRUE keeps the
// enumeration going.
BOOL CALLBACK RescaleChildProc(HWND child, LPARAM scale) {
    SendMessageW(child, MSG_RESCALE, 0, scale);
    return TRUE;
}

// An up-down control places itself against its buddy when the buddy is set, so setting the same
// one again lines it up with the buddy's new place. This has to follow the rescale, which moves
// both separately.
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
