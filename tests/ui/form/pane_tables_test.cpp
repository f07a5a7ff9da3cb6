// The four builders against the panes they made: IDs, classes, texts,
// limits, spin ranges, initial values, list items and states.
#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>

#include "tests/ui/ui_fixture.h"
#include "ui/form/appearance_pane_table.h"
#include "ui/form/control_table.h"
#include "ui/form/main_pane_table.h"
#include "ui/form/stats_pane_table.h"
#include "ui/form/team_pane_table.h"

namespace fe::ui::testing {
namespace {

// Compares the built panes with their tables, then with values written out here, and finally tries
// a few controls as a user would. The first test takes its expectations from the rows themselves,
// so it finds a builder that ignores a row but not a row with a wrong value; the literal cases
// after it cover that for selected controls. Tests named PaneTest only read the windows, while
// those that change text or switch tabs use PaneBehaviourTest.
std::wstring class_of(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

// Keeps the limits in the order the spin was given them, which is what makes inverted ranges
// visible to the tests.
std::pair<int, int> spin_range(HWND spin) {
    int low = 0, high = 0;
    SendMessageW(spin, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
    return {low, high};
}

// The buffer starts zeroed, so a missing index gives an empty string. Items must fit in 127
// characters, since the message carries no buffer size.
std::wstring list_item(HWND list, int index) {
    wchar_t item[128]{};
    SendMessageW(list, CB_GETLBTEXT, WPARAM(index), LPARAM(item));
    return item;
}

using PaneTest = PristineTest;
using PaneBehaviourTest = MainWindowTest;

// Every row of every table became a window of its parent, with the row's
// text and settings. IDs shared by several labels are checked by the cases below.
TEST_F(PaneTest, EveryTableRowIsAControlOfItsPane) {
    const std::pair<HWND, ControlTable> panes[] = {{app->main, main_pane_table()},
                                                   {app->StatsPane, stats_pane_table()},
                                                   {app->AppearancePane, appearance_pane_table()},
                                                   {app->TeamPane, team_pane_table()}};
    for (const auto& [parent, table] : panes) {
        // Counted in a pass of its own so that the first of several rows with the same ID is
        // skipped too. A lookup by ID can't say which of those windows it found.
        std::multiset<int> ids;
        for (const ControlRow& row : table) ids.insert(row.id);
        for (const ControlRow& row : table) {
            if (ids.count(row.id) > 1) continue;
            SCOPED_TRACE(row.id);
            HWND window = control(parent, row.id);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(IsWindowEnabled(window));
            // List and ListView rows have no caption to compare; the items check below covers
            // lists that are filled at the start.
            const bool has_text = row.kind != ControlKind::List && row.kind != ControlKind::ListView;
            if (has_text) {
                // A row's initial value, when it has one, takes precedence over its text.
                EXPECT_EQ(text(parent, row.id), row.initial ? row.initial : row.text);
            }
            // Zero means that the row sets no limit; the control's own default is then not
            // checked.
            if (row.limit) {
                EXPECT_EQ(SendMessageW(window, EM_GETLIMITTEXT, 0, 0), row.limit);
            }
            if (row.has_range) {
                EXPECT_EQ(spin_range(window), std::make_pair(row.range_min, row.range_max));
            }
            if (!row.items.empty()) {
                EXPECT_EQ(SendMessageW(window, CB_GETCOUNT, 0, 0), LRESULT(row.items.size()));
                // A filled list must start on its first item; without a selection this would be
                // CB_ERR, which is -1.
                EXPECT_EQ(SendMessageW(window, CB_GETCURSEL, 0, 0), 0);
            }
        }
    }
}

// One expected control. The pane number is an index into the test's panes array, so the two must
// keep the same order.
struct ControlCase {
    int pane;  // 0 main, 1 stats, 2 appearance, 3 team
    int id;
    const wchar_t* window_class;
    const wchar_t* text;
};

TEST_F(PaneTest, ControlsHaveTheirClassAndStartUpText) {
    // These are stored texts, not drawn ones: the doubled ampersand in 1605 is what makes the
    // button draw a single one, and the line break in 1592 is part of the label.
    const ControlCase cases[] = {
        {0, 1108, L"Static", L"Select team:"},
        {0, 1107, L"Button", L"180cm"},
        {0, 1109, L"Button", L"185cm"},
        {0, 1146, L"Button", L" Is Captain"},
        {0, 1144, L"Edit", L"77"},
        {0, 1131, L"Edit", L""},
        {0, 1103, L"SysListView32", L""},
        {0, 1142, L"msctls_updown32", L""},
        {1, 1201, L"msctls_trackbar32", L""},
        {1, 1605, L"Button", L"Cut Behind && Turn"},
        {1, 1592, L"Static", L"Weak Foot\nUsage:"},
        {1, 1250, L"Edit", L"40"},
        {1, 1298, L"Edit", L"40"},
        {1, 1300, L"Edit", L"1"},
        {1, 1304, L"Edit", L"1"},
        {1, 1306, L"Edit", L"1"},
        {1, 1354, L"Static", L"Aggression:"},
        {2, 1407, L"Edit", L"0"},
        {2, 1433, L"Edit", L"0"},
        {2, 1500, L"Edit", L"1"},
        {2, 1512, L"Edit", L"1"},
        {2, 1514, L"Edit", L"0"},
        {2, 1516, L"Edit", L"0"},
        {2, 1519, L"Edit", L"0"},
        {2, 3001, L"Edit", L"0"},
        {2, 3004, L"Edit", L"0"},
        {2, 1518, L"Button", L"Randomize"},
        {3, 1720, L"Button", L""},
        {3, 1722, L"Edit", L""},
        {3, 1598, L"Static", L"Stadium ID:"},
    };
    const HWND panes[] = {app->main, app->StatsPane, app->AppearancePane, app->TeamPane};
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.id);
        HWND window = control(panes[c.pane], c.id);
        ASSERT_NE(window, nullptr);
        // Windows ignores case in class names, so the spelling a class was registered with must
        // not matter here.
        EXPECT_EQ(_wcsicmp(class_of(window).c_str(), c.window_class), 0) << class_of(window).c_str();
        EXPECT_EQ(text(panes[c.pane], c.id), c.text);
    }
}

struct RangeCase {
    int pane;
    int spin;
    int low, high;  // as passed: low above high means the up arrow lowers the value
};

TEST_F(PaneTest, SpinRangesIncludingTheInvertedOnes) {
    // Both directions occur, even within one pane: 1408 runs from 7 down to -7, while 3002 runs
    // from 0 up to 7. The pairs are compared in order, so a swapped range fails.
    const RangeCase cases[] = {
        {0, 1145, 40, 99}, {1, 1251, 40, 99}, {1, 1299, 40, 99}, {1, 1301, 1, 4},   {1, 1305, 1, 8},
        {1, 1307, 1, 4},   {2, 1408, 7, -7},  {2, 1434, 7, -7},  {2, 1501, 3, 1},   {2, 1503, 8, 1},
        {2, 1509, 6, 1},   {2, 1511, 16, 1},  {2, 1513, 4, 1},   {2, 1515, 122, 0}, {2, 1517, 122, 0},
        {2, 1520, 3, 0},   {2, 3002, 0, 7},   {2, 3005, 0, 3},   {3, 1702, 0, 63},  {3, 1712, 0, 63},
    };
    const HWND panes[] = {app->main, app->StatsPane, app->AppearancePane, app->TeamPane};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.spin);
        EXPECT_EQ(spin_range(control(panes[c.pane], c.spin)), std::make_pair(c.low, c.high));
    }
}

TEST_F(PaneBehaviourTest, UpArrowOfAPhysiqueSpinLowersTheValue) {
    SetDlgItemTextW(app->AppearancePane, 1407, L"0");
    HWND spin = control(app->AppearancePane, 1408);
    RECT area{};
    GetClientRect(spin, &area);
    // A quarter of the way down is the middle of the upper half, where a vertical spin has its up
    // arrow.
    const LPARAM upper_half = MAKELPARAM(area.right / 2, area.bottom / 4);
    // The spin steps as soon as the button goes down. The release must follow, or the control
    // keeps the mouse capture and goes on repeating.
    SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper_half);
    SendMessageW(spin, WM_LBUTTONUP, 0, upper_half);
    // The up arrow moves towards the second limit, and 1408 has 7 and -7, so one step from 0 gives
    // -1.
    EXPECT_EQ(text(app->AppearancePane, 1407), L"-1");
}

TEST_F(PaneTest, ListsHoldTheirItems) {
    HWND selector = control(main(), 1104);
    // Before a file is loaded the selector holds just the entry for all teams.
    EXPECT_EQ(SendMessageW(selector, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(list_item(selector, 0), L"ALL");
    EXPECT_EQ(list_item(control(main(), 1139), 12), L"Centre Forward");
    EXPECT_EQ(SendMessageW(control(main(), 1140), CB_GETCOUNT, 0, 0), 18);
    EXPECT_EQ(list_item(control(app->AppearancePane, 1435), 7), L"Custom");
    EXPECT_EQ(list_item(control(app->AppearancePane, 1459), 3), L"S: Short / W: Long");
    EXPECT_EQ(SendMessageW(control(app->AppearancePane, 1456), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageW(control(main(), 1103), LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(PaneTest, BuddySpinsAreNoTabStopsButTheSquadOrderSpinIs) {
    // Tests the style bit itself, which decides whether the Tab key stops at a control.
    auto tab_stop = [](HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) != 0; };
    EXPECT_FALSE(tab_stop(control(main(), 1145)));
    EXPECT_FALSE(tab_stop(control(app->StatsPane, 1251)));
    EXPECT_TRUE(tab_stop(control(main(), 1142)));
    // The buddy is the edit whose number the spin changes. Here spin 1251 must be attached to edit
    // 1250 and not to a neighbour.
    EXPECT_EQ(HWND(SendMessageW(control(app->StatsPane, 1251), UDM_GETBUDDY, 0, 0)), control(app->StatsPane, 1250));
}

TEST_F(PaneTest, TabControlStartsOnStats) {
    EXPECT_EQ(SendMessageW(app->tab, TCM_GETITEMCOUNT, 0, 0), 3);
    wchar_t title[32]{};
    TCITEMW item{};
    // The tab control copies the title into the caller's buffer only if the mask asks for text and
    // both the pointer and the size are set.
    item.mask = TCIF_TEXT;
    item.pszText = title;
    item.cchTextMax = 32;
    SendMessageW(app->tab, TCM_GETITEMW, 1, LPARAM(&item));
    EXPECT_STREQ(title, L"Appearance");
    EXPECT_EQ(SendMessageW(app->tab, TCM_GETCURSEL, 0, 0), 0);
    // Reads the pane's own bit, because IsWindowVisible is also false while a parent window is
    // hidden.
    auto visible_style = [](HWND pane) { return (GetWindowLongW(pane, GWL_STYLE) & WS_VISIBLE) != 0; };
    EXPECT_TRUE(visible_style(app->StatsPane));
    EXPECT_FALSE(visible_style(app->AppearancePane));
    EXPECT_FALSE(visible_style(app->TeamPane));
}

TEST_F(PaneBehaviourTest, TabClicksShowOnlyThatPane) {
    // Goes from the first tab to the last and then back to the middle, checking each time that the
    // pane just left is hidden and the chosen one is shown.
    click_tab(2);
    EXPECT_FALSE(IsWindowVisible(app->StatsPane));
    EXPECT_TRUE(IsWindowVisible(app->TeamPane));
    click_tab(1);
    EXPECT_FALSE(IsWindowVisible(app->TeamPane));
    EXPECT_TRUE(IsWindowVisible(app->AppearancePane));
}

}  // namespace
}  // namespace fe::ui::testing
