#include "ui/window/main_window.h"

#include <windows.h>
#include <commctrl.h>
#include <dwmapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "edit_io/edit_file.h"
#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/browse/browsing.h"
#include "ui/browse/rule_marks.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/commands.h"
#include "ui/commands/file_opening.h"
#include "ui/commands/shortcut_keys.h"
#include "ui/commands/unsaved_changes.h"
#include "ui/dialogs/aatf_report_window.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win32_handles.h"
#include "ui/window/behaviours.h"
#include "ui/window/pane_builders.h"

namespace fe::ui {
namespace {

constexpr DWORD kDarkModeAttribute = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr int kStartHeight = 700 + kStatusBarHeight;  // the window's height at the start
constexpr int kTabTextChars = 29;

OwnedFont create_ui_font(int height) {
    return OwnedFont(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH, L"Segoe UI"));
}

// The client area without the status bar below it: what the design fills.
RECT design_area(const RECT& client) {
    RECT design = client;
    design.bottom -= status_bar_height(client.bottom - client.top);
    return design;
}

// The scroll bar along the design's bottom, the status bar below it.
void anchor_scroll_bar(const App& app, const RECT& client) {
    const RECT design = design_area(client);
    MoveWindow(app.scroll_bar, design.left, design.bottom - kScrollBarHeight, design.right, kScrollBarHeight, TRUE);
}

// Moves the content so that it starts `offset` pixels into the design.
void scroll_content_to(App& app, int offset) {
    if (offset == app.HorizontalScrollOffset) return;
    ScrollWindow(app.main, app.HorizontalScrollOffset - offset, 0, nullptr, nullptr);
    app.HorizontalScrollOffset = offset;
    RECT client{};
    GetClientRect(app.main, &client);
    anchor_scroll_bar(app, RECT{0, client.top, client.right, client.bottom});
    place_status_bar(app, RECT{0, client.top, client.right, client.bottom});  // the scrolling moved it too
}

// The right edge of the main window's content at scale 1, while every child
// still stands at its creation rectangle.
int content_extent(const App& app) {
    int extent = kReferenceWidth;
    for (HWND child = GetWindow(app.main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == app.scroll_bar || child == app.status_bar) continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(HWND_DESKTOP, app.main, reinterpret_cast<POINT*>(&rect), 2);
        extent = std::max(extent, int(rect.right));
    }
    return extent;
}

void fit_small_screen(const App& app) {
    const auto placement = small_screen_placement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (placement) MoveWindow(app.main, placement->left, placement->top, placement->right, placement->bottom, TRUE);
}

void set_icons(App& app) {
    app.large_icon = load_icon(app.instance, IDI_APP_LARGE, 48);
    app.small_icon = load_icon(app.instance, IDI_APP_SMALL, 16);
    SendMessageW(app.main, WM_SETICON, ICON_BIG, LPARAM(app.large_icon.get()));
    SendMessageW(app.main, WM_SETICON, ICON_SMALL, LPARAM(app.small_icon.get()));
}

LRESULT OnCreate(App& app) {
    // Tab, up-down, trackbar and list view classes: with common controls 6
    // the tab flag registers them all, older libraries need their own flags.
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES |
                                                      ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    app.aatf_report = create_aatf_report_window(app);
    set_icons(app);
    app.UiFont = create_ui_font(kReferenceFontHeight);
    app.scroll_bar = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ, 0, 624, 1102, kScrollBarHeight,
                                     app.main, reinterpret_cast<HMENU>(INT_PTR(id::kScrollBar)), app.instance,
                                     nullptr);
    app.status_bar = create_status_bar(app);
    CreateMainPaneControls(app);
    attach_rule_marks(app);
    CreateStatsPane(app);
    CreateAppearancePane(app);
    CreateTeamPane(app);
    app.ContentWidth = content_extent(app);
    fit_small_screen(app);
    SetFocus(GetDlgItem(app.main, id::kTeamSelector));
    DragAcceptFiles(app.main, TRUE);  // an EDIT file dropped on the window is opened
    return 0;
}

// Every control takes the font of the new scale before the old one goes.
void rescale_children(App& app, const RECT& client) {
    const OwnedFont old_font =
        std::exchange(app.UiFont, create_ui_font(int(std::ceil(app.LayoutScale * float(kReferenceFontHeight)))));
    EnumChildWindows(app.main, RescaleChildProc, LPARAM(&app.LayoutScale));
    place_status_bar(app, client);
    EnumChildWindows(app.main, RealignSpinProc, 0);
    EnumChildWindows(app.main, RepaintChildProc, 0);
    InvalidateRect(app.main, nullptr, TRUE);
}

LRESULT OnSize(App& app, WPARAM size_type) {
    RECT client{};
    GetClientRect(app.main, &client);
    const int width = client.right - client.left;
    const int height = design_area(client).bottom - client.top;
    app.LayoutScale = float(height) / float(kReferenceHeight);
    anchor_scroll_bar(app, client);
    // Minimised: the controls keep their font and places until restored.
    if (size_type != SIZE_RESTORED && size_type != SIZE_MAXIMIZED) return 0;

    // The range is the content's real extent, so that every control can be
    // reached; without a need to scroll, the bar goes and the content is back
    // in its place.
    // (+1: a control's left edge and its width are each rounded up.)
    const int content_width = int(std::ceil(app.LayoutScale * float(app.ContentWidth))) + (app.LayoutScale == 1.0f ? 0 : 1);
    const bool narrow = content_width > width;
    SCROLLINFO range{sizeof(range), SIF_RANGE | SIF_PAGE, 0, content_width - 1, UINT(width), 0, 0};
    SetScrollInfo(app.scroll_bar, SB_CTL, &range, TRUE);
    if (!narrow) SetScrollPos(app.scroll_bar, SB_CTL, 0, TRUE);
    // A grown window leaves the thumb clamped at the end: the content follows it.
    scroll_content_to(app, GetScrollPos(app.scroll_bar, SB_CTL));
    ShowWindow(app.scroll_bar, narrow ? SW_SHOW : SW_HIDE);
    rescale_children(app, client);
    return 0;
}

int scroll_target(const SCROLLINFO& info, int request) {
    const int last = info.nMax - int(info.nPage) + 1;
    switch (request) {
        case SB_LINELEFT: return std::max(info.nPos - 1, info.nMin);
        case SB_LINERIGHT: return std::min(info.nPos + 1, last);
        case SB_PAGELEFT: return std::max(info.nPos - int(info.nPage), info.nMin);
        case SB_PAGERIGHT: return std::min(info.nPos + int(info.nPage), last);
        case SB_THUMBTRACK: return info.nTrackPos;
        case SB_LEFT: return info.nMin;
        case SB_RIGHT: return last;
        default: return info.nPos;
    }
}

LRESULT OnHScroll(App& app, WPARAM wparam) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(app.scroll_bar, SB_CTL, &info);
    const int request = LOWORD(wparam);
    if (request == SB_THUMBPOSITION || request == SB_ENDSCROLL) return 0;
    const int target = scroll_target(info, request);
    SetScrollPos(app.scroll_bar, SB_CTL, target, TRUE);
    scroll_content_to(app, target);
    return 0;
}

// The status after a command or a notification of the main window. One
// handled inside another (the edits' EN_CHANGE while a switch writes the
// form, the list's LVN_ITEMCHANGED while a team is chosen) leaves the bar to
// the outer one, which brings it up to date when it ends; both would show
// the same, the outer one later.
class StatusAfterHandler {
public:
    StatusAfterHandler(App& app, bool browsing) : app_(app), browsing_(browsing) { ++app_.status_handlers_running; }
    ~StatusAfterHandler() { --app_.status_handlers_running; }
    StatusAfterHandler(const StatusAfterHandler&) = delete;
    StatusAfterHandler& operator=(const StatusAfterHandler&) = delete;
    void refresh() const {
        if (!browsing_) app_.form_as_shown = false;  // a command or a tool may have written the form
        if (app_.status_handlers_running == 1) refresh_status_after_browsing(app_);
    }

private:
    App& app_;
    bool browsing_;
};

LRESULT OnNotify(App& app, NMHDR& header) {
    // Emptying the list: no notification per row (30000 of them for "ALL").
    if (header.idFrom == UINT_PTR(id::kPlayerList) && header.code == LVN_DELETEALLITEMS) return TRUE;
    if (header.idFrom == UINT_PTR(id::kStatusBar)) return 0;
    if (header.idFrom != UINT_PTR(id::kTabControl)) {  // the player list and the squad-order spin
        // A control being drawn (the list's rows and their cache hint, the
        // captain box) changes nothing; a pick or a commit may have.
        if (header.code == UINT(NM_CUSTOMDRAW) || header.code == UINT(LVN_ODCACHEHINT)) return 0;
        // The list's notifications write the form only through ShowPlayer; a
        // reorder does.
        const bool browsing = header.idFrom == UINT_PTR(id::kPlayerList);
        if (!browsing) app.form_as_shown = false;
        const StatusAfterHandler status(app, browsing);
        on_browse_notify(app, header);
        if (header.code == LVN_GETDISPINFOW) return 0;
        // During a refill the status waits for its end (ui/app/browse_state.h).
        if (browsing && app.browse.Refilling) return 0;
        status.refresh();
        return 0;
    }
    const int selected = int(SendMessageW(app.tab, TCM_GETCURSEL, 0, 0));
    if (header.code == TCN_SELCHANGING) ShowWindow(app.pane_for_tab(selected), SW_HIDE);
    if (header.code == TCN_SELCHANGE) ShowWindow(app.pane_for_tab(selected), SW_SHOW);
    return 0;
}

LRESULT OnDrawItem(App& app, const DRAWITEMSTRUCT& item) {
    if (item.CtlID != UINT(id::kTabControl)) return 0;
    const OwnedBrush face(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    wchar_t text[kTabTextChars + 1]{};
    TCITEMW tab_item{};
    tab_item.mask = TCIF_TEXT;
    tab_item.pszText = text;
    tab_item.cchTextMax = kTabTextChars;
    SendMessageW(app.tab, TCM_GETITEMW, item.itemID, LPARAM(&tab_item));
    RECT area = item.rcItem;
    FillRect(item.hDC, &area, face.get());
    SetBkColor(item.hDC, GetSysColor(COLOR_BTNFACE));
    const bool selected = int(item.itemID) == int(SendMessageW(app.tab, TCM_GETCURSEL, 0, 0));
    DrawTextW(item.hDC, text, -1, &area, DT_CENTER | DT_SINGLELINE | (selected ? DT_VCENTER : DT_BOTTOM));
    return 0;
}

// A key that reaches the main window itself is a shortcut, as in any control.
LRESULT OnKeyDown(App& app, WPARAM key) {
    HandleShortcutKey(app, UINT(key));
    return 0;
}

// The keyboard goes back to the control that had it whenever the window is
// activated again (after a dialog, a message box or another program) or is
// given the focus itself: the default handling would leave it on the main
// window. A dialog's owner loses the focus when the dialog disables it, so
// every control notes when it gets the focus (behaviours.cpp).
void restore_focus(App& app) {
    HWND target = app.focus_to_restore;
    if (!target || !IsChild(app.main, target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        target = GetDlgItem(app.main, id::kTeamSelector);
    }
    SetFocus(target);
}

LRESULT OnActivate(App& app, WPARAM wparam) {
    const bool minimized = HIWORD(wparam) != 0;
    if (LOWORD(wparam) != WA_INACTIVE && !minimized) restore_focus(app);
    return 0;
}

// Redo is offered only when a step was undone; Undo whenever a file is
// loaded, since it first commits the form's pending edits.
LRESULT OnInitMenuPopup(const App& app, HMENU menu) {
    EnableMenuItem(menu, IDM_EDIT_UNDO, MF_BYCOMMAND | (app.file_loaded() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_EDIT_REDO, MF_BYCOMMAND | (app.session.can_redo() ? MF_ENABLED : MF_GRAYED));
    return 0;
}

LRESULT OnCommand(App& app, WPARAM wparam) {
    // Browsing writes the form only through ShowPlayer; anything else (a
    // user's edit, a command, a template) may write it before it commits.
    const int control = LOWORD(wparam);
    // Of the search box's notifications only a changed text does something.
    if (control == id::kSearchBox && HIWORD(wparam) != EN_CHANGE) return 0;
    const bool browsing = control == id::kTeamSelector || control == id::kSearchBox;
    if (!browsing) app.form_as_shown = false;
    const StatusAfterHandler status(app, browsing);
    dispatch_command(app, control, HIWORD(wparam));
    status.refresh();
    return 0;
}

// Unsaved changes are offered for saving first; Cancel, or a save that
// fails, keeps the window open.
LRESULT OnClose(App& app) {
    if (!may_replace_loaded_file(app)) return 0;
    if (app.crypter && app.file_loaded()) release_file(app.state, *app.crypter);
    app.state.Players.clear();
    app.browse.RowToPlayer.clear();
    app.browse.ComboToTeam.clear();
    app.browse.TeamToCombo.clear();
    app.state.Teams.clear();
    app.state.PlayerCount = 0;
    app.state.TeamCount = 0;
    app.crypter.reset();
    DestroyWindow(app.main);
    app.UiFont.reset();  // no control is left to show it
    return 0;
}

LRESULT OnDestroy(App& app) {
    if (app.aatf_report) DestroyWindow(app.aatf_report);
    app.aatf_report = nullptr;
    if (app.quit_on_destroy) PostQuitMessage(0);
    return 0;
}

LRESULT OnNcCreate(HWND window, const CREATESTRUCTW& creation) {
    auto* app = static_cast<App*>(creation.lpCreateParams);
    app->main = window;
    attach_app(window, app);
    return TRUE;
}

LRESULT dispatch(App& app, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: return OnCreate(app);
        case WM_SIZE: return OnSize(app, wparam);
        case WM_HSCROLL: return OnHScroll(app, wparam);
        case WM_NOTIFY: return OnNotify(app, *reinterpret_cast<NMHDR*>(lparam));
        case WM_DRAWITEM: return OnDrawItem(app, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        case WM_KEYDOWN: return OnKeyDown(app, wparam);
        case WM_ACTIVATE: return OnActivate(app, wparam);
        case WM_SETFOCUS: restore_focus(app); return 0;
        case WM_COMMAND: return OnCommand(app, wparam);
        case WM_INITMENUPOPUP: return OnInitMenuPopup(app, reinterpret_cast<HMENU>(wparam));
        case WM_DROPFILES: open_dropped_file(app, wparam); return 0;
        case MSG_CHECK_FORM: check_form_edits(app); return 0;
        case WM_QUERYENDSESSION: return may_replace_loaded_file(app) ? TRUE : FALSE;
        case WM_CLOSE: return OnClose(app);
        case WM_DESTROY: return OnDestroy(app);
        case WM_NCDESTROY:
            attach_app(window, nullptr);
            app.main = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

std::optional<RECT> small_screen_placement(int screen_width, int screen_height) {
    if (screen_height >= kStartHeight) return std::nullopt;
    return RECT{0, 0, std::min(screen_height * 1120 / 700, screen_width), screen_height};
}

bool register_main_class(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_VREDRAW;
    window_class.lpfnWndProc = MainWindowProc;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.hIconSm = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    window_class.lpszMenuName = MAKEINTRESOURCEW(IDR_MAIN_MENU);
    window_class.lpszClassName = kMainClassName;
    // A second App in the same process (the tests) finds the class there.
    return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND create_main_window(App& app) {
    return CreateWindowExW(0, kMainClassName, kMainTitle, WS_OVERLAPPEDWINDOW, 20, 20, 1264, kStartHeight, nullptr, nullptr,
                           app.instance, &app);
}

void request_dark_title_bar(HWND window) {
    const BOOL dark = TRUE;
    DwmSetWindowAttribute(window, kDarkModeAttribute, &dark, sizeof(dark));
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(window, [&]() -> LRESULT {
        if (message == WM_NCCREATE) {
            OnNcCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
            return DefWindowProcW(window, message, wparam, lparam);
        }
        App* app = find_app(window);
        if (!app) return DefWindowProcW(window, message, wparam, lparam);
        return dispatch(*app, window, message, wparam, lparam);
    });
}

}  // namespace fe::ui
