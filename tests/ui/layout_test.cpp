// Scaling the fixed design with the window height, the player list's
// column and the horizontal scroll bar.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "tests/ui/ui_fixture.h"

namespace fe::ui::testing {
namespace {

using LayoutTest = MainWindowTest;

LONG font_height(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof(description), &description);
    return description.lfHeight;
}

int scroll_maximum(HWND scroll_bar) {
    SCROLLINFO info{sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(scroll_bar, SB_CTL, &info);
    return info.nMax;
}

BOOL CALLBACK collect_window(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Every control under the main window shows the font the last rescale made,
// and GDI still knows that font (it fails to describe a deleted one).
void expect_every_control_shows_the_live_font(const App& app) {
    std::vector<HWND> windows;
    EnumChildWindows(app.main, collect_window, LPARAM(&windows));
    LOGFONTW description{};
    ASSERT_EQ(GetObjectW(app.UiFont.get(), sizeof(description), &description), int(sizeof(description)));
    int with_font = 0;
    for (HWND window : windows) {
        const auto font = HFONT(SendMessageW(window, WM_GETFONT, 0, 0));
        if (!font) continue;  // the scroll bar and the panes draw no text of their own
        ++with_font;
        const int id = GetDlgCtrlID(window);
        SCOPED_TRACE(id);
        // Windows the controls make for themselves (ID 0, a list's header) may keep a stock font.
        if (id != 0) {
            EXPECT_EQ(font, app.UiFont.get());
        }
        EXPECT_EQ(GetObjectW(font, sizeof(description), &description), int(sizeof(description)));
    }
    EXPECT_GT(with_font, 250);  // the panes' controls were reached
}

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct ScaleCase {
    int client_height;
    float scale;
    LONG font;
    int scroll_max;
    RECT name_edit;     // 1131 at (291, 50) 219 x 23, child of the main window
    RECT ability_edit;  // 1250 at (625, 22) 44 x 18, child of StatsPane
};

TEST_F(LayoutTest, ControlsScaleFromTheirCreationRectangle) {
    const ScaleCase cases[] = {
        {642, 1.0f, 15, 1104, {291, 50, 510, 73}, {625, 22, 669, 40}},
        // 1.5: every product rounded up: 436.5 -> 437, 328.5 -> 329, 34.5 -> 35.
        {963, 1.5f, 23, 1656, {437, 75, 437 + 329, 75 + 35}, {938, 33, 938 + 66, 33 + 27}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.client_height);
        set_client_size(c.client_height * 2, c.client_height);  // wide: no scroll offset
        EXPECT_FLOAT_EQ(app->LayoutScale, c.scale);
        EXPECT_EQ(font_height(app->UiFont.get()), c.font);
        EXPECT_EQ(scroll_maximum(app->scroll_bar), c.scroll_max);
        EXPECT_TRUE(placement(main(), 1131) == c.name_edit);
        EXPECT_TRUE(placement(app->StatsPane, 1250) == c.ability_edit);
        // The player list's one column fills the list at every size.
        RECT list{};
        GetClientRect(control(main(), 1103), &list);
        EXPECT_EQ(SendDlgItemMessageW(main(), 1103, LVM_GETCOLUMNWIDTH, 0, 0), list.right);
        // A second rescale at the same size starts from the creation rectangle again.
        SendMessageW(main(), WM_SIZE, SIZE_RESTORED, 0);
        EXPECT_TRUE(placement(main(), 1131) == c.name_edit);
        EXPECT_TRUE(placement(app->StatsPane, 1250) == c.ability_edit);
    }
}

TEST_F(LayoutTest, ControlsKeepALiveFontThroughRescaleAndMinimise) {
    set_client_size(1400, 800);
    expect_every_control_shows_the_live_font(*app);
    ShowWindow(main(), SW_SHOWMINNOACTIVE);
    pump_messages();
    ASSERT_TRUE(IsIconic(main()));
    expect_every_control_shows_the_live_font(*app);
    ShowWindow(main(), SW_SHOWNOACTIVATE);
    pump_messages();
    ASSERT_FALSE(IsIconic(main()));
    expect_every_control_shows_the_live_font(*app);
}

TEST_F(LayoutTest, ScrollBarShowsOnlyBelowTheAspectThreshold) {
    set_client_size(1200, 642);  // 1.869
    EXPECT_FALSE(IsWindowVisible(app->scroll_bar));
    set_client_size(1000, 642);  // 1.558
    EXPECT_TRUE(IsWindowVisible(app->scroll_bar));
    RECT bar = placement(main(), 1002);
    EXPECT_EQ(bar.top, 642 - 18);
    EXPECT_EQ(bar.bottom, 642);
}

TEST_F(LayoutTest, ScrollingShiftsMainWindowChildrenButNotPaneControls) {
    set_client_size(1000, 642);
    for (int step = 0; step < 5; ++step) SendMessageW(main(), WM_HSCROLL, SB_LINERIGHT, LPARAM(app->scroll_bar));
    EXPECT_EQ(app->HorizontalScrollOffset, 5);
    EXPECT_EQ(GetScrollPos(app->scroll_bar, SB_CTL), 5);
    EXPECT_EQ(placement(main(), 1131).left, 291 - 5);
    SendMessageW(main(), WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(placement(main(), 1131).left, 291 - 5);
    EXPECT_EQ(placement(app->StatsPane, 1250).left, 625);
    SendMessageW(main(), WM_HSCROLL, SB_LEFT, LPARAM(app->scroll_bar));
    EXPECT_EQ(app->HorizontalScrollOffset, 0);
    EXPECT_EQ(placement(main(), 1131).left, 291);
}

}  // namespace
}  // namespace fe::ui::testing
