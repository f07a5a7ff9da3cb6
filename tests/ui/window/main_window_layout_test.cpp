// Scaling the fixed design with the window height, the player list's
// column and the horizontal scroll bar.
#include <windows.h>
#include <commctrl.h>

#include <iterator>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/window/behaviours.h"
#include "ui/window/control_builder.h"

namespace fe::ui::testing {
namespace {

class LayoutTest : public MainWindowTest {
protected:
    // The ability edit 1250 and its arrows 1251 share `whole`, the arrows at its right end.
    void expect_edit_with_arrows(const RECT& whole) {
        const RECT edit = placement(app->StatsPane, 1250);
        const RECT arrows = placement(app->StatsPane, 1251);
        EXPECT_EQ(edit.left, whole.left);
        EXPECT_EQ(edit.top, whole.top);
        EXPECT_EQ(edit.bottom, whole.bottom);
        EXPECT_LE(arrows.right, whole.right);  // the arrows keep off the edit's last border pixels
        EXPECT_GE(arrows.right, whole.right - 2);
        EXPECT_GE(arrows.left, edit.right - 2);
    }
};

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
    RECT ability_edit;  // 1250 and its arrows at (625, 22) 44 x 18, children of StatsPane
};

TEST_F(LayoutTest, ControlsScaleFromTheirCreationRectangle) {
    const ScaleCase cases[] = {
        // The scroll range is the content's width: the tab control ends at 530 + 699.
        {642, 1.0f, 15, 1228, {291, 50, 510, 73}, {625, 22, 669, 40}},
        // 1.5: every product rounded up: 436.5 -> 437, 328.5 -> 329, 34.5 -> 35; 1843.5 -> 1844, one more for
        // the two roundings of a control's left edge and width.
        {963, 1.5f, 23, 1844, {437, 75, 437 + 329, 75 + 35}, {938, 33, 938 + 66, 33 + 27}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.client_height);
        set_client_size(c.client_height * 2, c.client_height);  // wide: no scroll offset
        EXPECT_FLOAT_EQ(app->LayoutScale, c.scale);
        EXPECT_EQ(font_height(app->UiFont.get()), c.font);
        EXPECT_EQ(scroll_maximum(app->scroll_bar), c.scroll_max);
        EXPECT_TRUE(placement(main(), 1131) == c.name_edit);
        expect_edit_with_arrows(c.ability_edit);
        // The player list's one column fills the list at every size.
        RECT list{};
        GetClientRect(control(main(), 1103), &list);
        EXPECT_EQ(SendDlgItemMessageW(main(), 1103, LVM_GETCOLUMNWIDTH, 0, 0), list.right);
        // A second rescale at the same size starts from the creation rectangle again.
        SendMessageW(main(), WM_SIZE, SIZE_RESTORED, 0);
        EXPECT_TRUE(placement(main(), 1131) == c.name_edit);
        expect_edit_with_arrows(c.ability_edit);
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

int rescales_seen_by_class = 0;

LRESULT CALLBACK count_rescales(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == MSG_RESCALE) ++rescales_seen_by_class;
    return DefWindowProcW(window, message, wparam, lparam);
}

// The rescale message is the behaviours' own: each places its control and
// keeps the message from the control's class (5001 means something to a
// tab control).
TEST_F(LayoutTest, EveryBehaviourKeepsTheRescaleMessageFromTheControlsClass) {
    WNDCLASSW recorder{};
    recorder.lpfnWndProc = count_rescales;
    recorder.hInstance = app->instance;
    recorder.lpszClassName = L"RescaleRecorder";
    ASSERT_TRUE(RegisterClassW(&recorder) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    const Behaviour behaviours[] = {Behaviour::Scaled,     Behaviour::PlayerList,     Behaviour::SearchBox,
                                    Behaviour::TeamCombo,  Behaviour::ComboKey,       Behaviour::StyleCombo,
                                    Behaviour::TabControl, Behaviour::AppearancePane, Behaviour::TeamPane};
    const float scale = 2.0f;
    for (std::size_t k = 0; k < std::size(behaviours); ++k) {
        SCOPED_TRACE(k);
        HWND window = CreateWindowExW(0, L"RescaleRecorder", L"", WS_CHILD, 10, 20, 30, 40, main(), nullptr,
                                      app->instance, nullptr);
        ASSERT_NE(window, nullptr);
        attach_behaviour(window, behaviours[k], RECT{10, 20, 40, 60});
        rescales_seen_by_class = 0;
        SendMessageW(window, MSG_RESCALE, 0, LPARAM(&scale));
        EXPECT_EQ(rescales_seen_by_class, 0);
        EXPECT_TRUE(rect_in_parent(window) == (RECT{20, 40, 80, 120}));
        DestroyWindow(window);  // the behaviour frees its creation rectangle
    }
}

TEST_F(LayoutTest, ScrollBarShowsWhenTheContentIsWiderThanTheWindow) {
    set_client_size(1229, 642);  // the tab control's right edge is the content's
    EXPECT_FALSE(IsWindowVisible(app->scroll_bar));
    set_client_size(1200, 642);
    EXPECT_TRUE(IsWindowVisible(app->scroll_bar));
    set_client_size(1000, 642);
    EXPECT_TRUE(IsWindowVisible(app->scroll_bar));
    RECT bar = placement(main(), 1002);
    EXPECT_EQ(bar.top, 642 - 18);
    EXPECT_EQ(bar.bottom, 642);
}

TEST_F(LayoutTest, ScrolledFullyRightEveryControlIsInsideAndAWiderWindowPutsThemBack) {
    for (const SIZE size : {SIZE{1000, 642}, SIZE{944, 541}}) {  // the second: the small-screen start size's client
        set_client_size(size.cx, size.cy);
        ASSERT_TRUE(IsWindowVisible(app->scroll_bar));
        SendMessageW(main(), WM_HSCROLL, SB_RIGHT, LPARAM(app->scroll_bar));
        EXPECT_LE(placement(main(), 1102).right, size.cx) << size.cx;  // the tab control, and the Ability column in it
        EXPECT_GT(placement(main(), 1102).right, size.cx - 4) << size.cx;
    }
    set_client_size(1248, 642);  // wide again: no bar, no offset
    EXPECT_FALSE(IsWindowVisible(app->scroll_bar));
    EXPECT_EQ(app->HorizontalScrollOffset, 0);
    EXPECT_EQ(placement(main(), 1131).left, 291);
    set_client_size(1000, 642);
    SendMessageW(main(), WM_HSCROLL, SB_RIGHT, LPARAM(app->scroll_bar));
    ShowWindow(main(), SW_MAXIMIZE);  // maximised and restored
    pump_messages();
    ShowWindow(main(), SW_RESTORE);
    pump_messages();
    set_client_size(1248, 642);
    EXPECT_EQ(app->HorizontalScrollOffset, 0);
    EXPECT_EQ(placement(main(), 1131).left, 291);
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

// A click on an arrow must reach the arrows: after every rescale they lie
// beside their edit, not under it.
TEST_F(LayoutTest, SpinArrowsStayBesideTheirEditsThroughEveryRescale) {
    const struct {
        int tab;
        HWND pane;
        int edit;
    } spins[] = {
        {0, app->StatsPane, 1252}, {0, app->StatsPane, 1300},  // an ability, weak foot usage
        {1, app->AppearancePane, 1407}, {2, app->TeamPane, 1701},
    };
    for (int height : {800, 642}) {  // the whole design on the screen, for the hit test
        set_client_size(1500, height);
        for (const auto& spin : spins) {
            SCOPED_TRACE(spin.edit);
            if (SendMessageW(app->tab, TCM_GETCURSEL, 0, 0) != spin.tab) click_tab(spin.tab);
            const RECT edit = placement(spin.pane, spin.edit);
            const RECT arrows = placement(spin.pane, spin.edit + 1);
            EXPECT_GE(arrows.left, edit.right - 2) << height;  // sharing at most the edit's border
            EXPECT_GT(arrows.right, arrows.left);
            for (int quarter : {1, 3}) {  // the upper and the lower arrow
                POINT point{(arrows.left + arrows.right) / 2, arrows.top + (arrows.bottom - arrows.top) * quarter / 4};
                MapWindowPoints(spin.pane, HWND_DESKTOP, &point, 1);
                EXPECT_EQ(WindowFromPoint(point), control(spin.pane, spin.edit + 1)) << height;
            }
        }
    }
}

}  // namespace
}  // namespace fe::ui::testing
