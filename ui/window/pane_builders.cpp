/*
 * Builds the editing surface from control tables: controls go straight onto the main window, then
 * onto three dialog panes that are children of its tab control. The builders share their results
 * through App, so app.tab must be set and its tabs inserted before a pane is created, because a
 * pane takes its size and place from the tab control. Stats starts visible to match the selected
 * tab, and the other two start hidden.
 */
#include "ui/window/pane_builders.h"

#include <windows.h>
#include <commctrl.h>

#include <array>

#include "aatf/league_recipe.h"
#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/form/appearance_pane_table.h"
#include "ui/form/control_ids.h"
#include "ui/form/control_table.h"
#include "ui/form/main_pane_table.h"
#include "ui/form/stats_pane_table.h"
#include "ui/form/team_pane_table.h"
#include "ui/window/behaviours.h"
#include "ui/window/control_builder.h"

namespace fe::ui {
namespace {

constexpr std::array<const wchar_t*, 3> kTabTitles = {L"Stats", L"Appearance", L"Team"};

// Text colours of the position labels, by the recipe's colour group of
// their rating (aatf/league_recipe.h); the goalkeeper has no group.
COLORREF position_colour(aatf::PositionGroup group) {
    switch (group) {
        case aatf::PositionGroup::Red: return RGB(180, 0, 0);     // forwards
        case aatf::PositionGroup::Green: return RGB(0, 128, 0);   // midfielders
        case aatf::PositionGroup::Blue: return RGB(0, 0, 180);    // defenders
        case aatf::PositionGroup::None: break;
    }
    return RGB(148, 114, 0);  // goalkeeper
}

void insert_tabs(HWND tab) {
    for (int i = 0; i < int(kTabTitles.size()); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // The cast is only for TCITEMW's non-const field; inserting an item reads the text and
        // does not write to it.
        item.pszText = const_cast<wchar_t*>(kTabTitles[std::size_t(i)]);
        SendMessageW(tab, TCM_INSERTITEMW, WPARAM(i), LPARAM(&item));
    }
    SendMessageW(tab, TCM_SETCURSEL, 0, 0);
}

// A pane fills the tab control's display area.
RECT display_area(HWND tab) {
    RECT area{};
    GetWindowRect(tab, &area);
    // Panes are positioned in the tab control's client coordinates, so both corners are converted.
    // A borderless tab control at (300,200)-(900,700) on screen becomes (0,0)-(600,500), and
    // TCM_ADJUSTRECT with FALSE then cuts off the tab row and margins.
    MapWindowPoints(HWND_DESKTOP, tab, reinterpret_cast<POINT*>(&area), 2);
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, LPARAM(&area));
    return area;
}

HWND create_pane(App& app, int template_id, DLGPROC dialog_proc, Behaviour behaviour, bool visible) {
    HWND pane = CreateDialogParamW(app.instance, MAKEINTRESOURCEW(template_id), app.tab, dialog_proc, 0);
    if (!pane) return nullptr;
    if (!visible) ShowWindow(pane, SW_HIDE);
    const RECT area = display_area(app.tab);
    SetWindowPos(pane, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    // The behaviour receives the same rectangle the pane was just given, so the pane must be
    // placed first.
    attach_behaviour(pane, behaviour, area);
    return pane;
}

INT_PTR OnCtlColorStatic(HDC dc, HWND label) {
    const int rating = position_label_rating(GetDlgCtrlID(label));
    // A negative rating means the static is not a position label; FALSE leaves it with the default
    // colours.
    if (rating < 0) return FALSE;
    SetTextColor(dc, position_colour(aatf::rating_group(rating)));
    SetBkMode(dc, TRANSPARENT);
    // Windows paints the label's background with this brush. It belongs to the system and must not
    // be deleted.
    return INT_PTR(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

INT_PTR CALLBACK StatsPaneDialogProc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(pane, [&]() -> INT_PTR {
        // For this message a dialog procedure returns the brush directly, not through
        // DWLP_MSGRESULT.
        if (message == WM_CTLCOLORSTATIC) return OnCtlColorStatic(HDC(wparam), HWND(lparam));
        return FALSE;
    });
}

// What the player list says while the search finds nobody: a label on the
// list itself (so it scales and scrolls with it), shown by the browsing code.
void create_no_matches_label(App& app) {
    HWND list = GetDlgItem(app.main, id::kPlayerList);
    RECT client{};
    GetClientRect(list, &client);
    // Without WS_VISIBLE the label starts hidden. It spans the list's client width, 12 pixels from
    // the top and 20 high.
    HWND label = CreateWindowExW(0, L"Static", L"No player matches", WS_CHILD | SS_CENTER | SS_NOPREFIX, 0, 12,
                                 client.right, 20, list, reinterpret_cast<HMENU>(INT_PTR(id::kNoMatchesLabel)),
                                 app.instance, nullptr);
    if (!label) return;
    // The control does not take ownership of the font, so app.UiFont must outlive it.
    SendMessageW(label, WM_SETFONT, WPARAM(app.UiFont.get()), FALSE);
    attach_behaviour(label, Behaviour::Scaled, rect_in_parent(label));
}

void CreateMainPaneControls(App& app) {
    create_controls(app, app.main, main_pane_table());
    // Needs the player list, which the table above has just created.
    create_no_matches_label(app);
    app.tab = GetDlgItem(app.main, id::kTabControl);
    insert_tabs(app.tab);
}

void CreateStatsPane(App& app) {
    app.StatsPane = create_pane(app, IDD_STATS_PANE, StatsPaneDialogProc, Behaviour::Scaled, true);
    // If the dialog could not be created, the member stays null and its controls are skipped.
    if (app.StatsPane) create_controls(app, app.StatsPane, stats_pane_table());
}

void CreateAppearancePane(App& app) {
    app.AppearancePane = create_pane(app, IDD_APPEARANCE_PANE, nullptr, Behaviour::AppearancePane, false);
    if (app.AppearancePane) create_controls(app, app.AppearancePane, appearance_pane_table());
}

void CreateTeamPane(App& app) {
    app.TeamPane = create_pane(app, IDD_TEAM_PANE, nullptr, Behaviour::TeamPane, false);
    if (app.TeamPane) create_controls(app, app.TeamPane, team_pane_table());
}

}  // namespace fe::ui
