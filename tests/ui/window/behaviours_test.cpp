// Keyboard routes, the hidden-controls toggle and Randomize: what the
// behaviour procedure of the controls and panes does.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>

#include "tests/ui/ui_fixture.h"
#include "ui/commands/shortcut_keys.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui::testing {
namespace {

using BehaviourTest = MainWindowTest;

// Offers a Tab key-down to the dialog navigation, as the message loop does.
void press_tab_in(HWND main, HWND focus) {
    SetFocus(focus);
    MSG message{focus, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    if (!IsDialogMessageW(main, &message)) DispatchMessageW(&message);
}

TEST_F(BehaviourTest, TabLeavesTheStyleListForTheTabControlAndEntersTheShownPane) {
    press_tab_in(main(), control(main(), 1140));
    EXPECT_EQ(GetFocus(), app->tab);
    press_tab_in(main(), app->tab);
    EXPECT_EQ(GetFocus(), control(app->StatsPane, 1201));
    click_tab(1);
    press_tab_in(main(), app->tab);
    EXPECT_EQ(GetFocus(), control(app->AppearancePane, 1401));
    click_tab(2);
    press_tab_in(main(), app->tab);
    EXPECT_EQ(GetFocus(), control(app->TeamPane, 1701));
}

// What the editor has handled itself never reaches the control as well:
// page keys would change a list's value, and Ctrl+Z or Ctrl+Y as characters
// would make an edit undo its own typing after the editor's Undo or Redo.
TEST_F(BehaviourTest, KeysTheEditorHandlesDoNotAlsoChangeTheControl) {
    enum class Kind { List, Edit };
    struct Case {
        const char* what;
        Kind kind;
        bool in_appearance_pane;
        int id;
        UINT message;
        WPARAM key;
    };
    const Case cases[] = {
        {"page up in the foot list", Kind::List, false, 1138, WM_KEYDOWN, VK_PRIOR},
        {"page up in the position list", Kind::List, false, id::kRegisteredPosition, WM_KEYDOWN, VK_PRIOR},
        {"page down in the style list", Kind::List, false, id::kPlayingStyle, WM_KEYDOWN, VK_NEXT},
        {"page up in the skin colour list", Kind::List, true, id::kSkinColour, WM_KEYDOWN, VK_PRIOR},
        {"Ctrl+Z in the height edit", Kind::Edit, false, id::kHeightEdit, WM_CHAR, 0x1A},
        {"Ctrl+Z in the search box", Kind::Edit, false, id::kSearchBox, WM_CHAR, 0x1A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND target = control(c.in_appearance_pane ? app->AppearancePane : main(), c.id);
        ASSERT_NE(target, nullptr);
        if (c.kind == Kind::List) {
            SendMessageW(target, CB_SETCURSEL, 1, 0);
            SendMessageW(target, c.message, c.key, 0);
            EXPECT_EQ(SendMessageW(target, CB_GETCURSEL, 0, 0), 1);
        } else {
            SetWindowTextW(target, L"18");
            SendMessageW(target, EM_SETSEL, 2, 2);
            SendMessageW(target, EM_REPLACESEL, TRUE, LPARAM(L"0"));  // typed: the edit could undo it
            SendMessageW(target, c.message, c.key, 0);
            EXPECT_EQ(window_text(target, 8), L"180");
        }
    }
}

// Ctrl+Shift held in the thread's keyboard state while `key` goes down in `target`.
void press_with_ctrl_shift(HWND target, UINT key) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(target, WM_KEYDOWN, key, 0);
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

TEST_F(BehaviourTest, CtrlShiftHTogglesTheMiscAndDribblingControls) {
    const int toggled[] = {3000, 3001, 3002, 3003, 3004, 3005, 1591, 1519, 1520, 1521, 1522};
    auto all_visible = [&](bool visible) {
        for (int id : toggled)
            if (IsWindowVisible(control(app->AppearancePane, id)) != visible) return false;
        return true;
    };
    click_tab(1);
    press_with_ctrl_shift(control(app->AppearancePane, 1406), 'H');
    EXPECT_TRUE(all_visible(false));
    EXPECT_TRUE(IsWindowVisible(control(app->AppearancePane, 1518)));
    press_with_ctrl_shift(control(app->AppearancePane, 1406), 'H');
    EXPECT_TRUE(all_visible(true));
    // From the Stats tab the hidden pane's controls count as hidden: always shown.
    press_with_ctrl_shift(control(app->AppearancePane, 1406), 'H');
    click_tab(0);
    press_with_ctrl_shift(control(app->StatsPane, 1250), 'H');
    click_tab(1);
    EXPECT_TRUE(all_visible(true));
    // The Team tab leaves them alone.
    click_tab(2);
    HandleShortcutKey(*app, 'H', kCtrlShift);
    click_tab(1);
    EXPECT_TRUE(all_visible(true));
}

struct MotionLimit {
    int edit;
    int pes16;
    int pes20;
};
constexpr MotionLimit kMotionLimits[] = {
    {1500, 3, 5}, {1502, 8, 10}, {1504, 3, 5}, {1506, 8, 10}, {1508, 6, 10},
    {1510, 16, 20}, {1512, 4, 7}, {1514, 122, 162}, {1516, 122, 162},
};

TEST_F(BehaviourTest, RandomizeDrawsEachMotionFromItsGenerationsRange) {
    for (int generation : {16, 20}) {
        SCOPED_TRACE(generation);
        app->state.GameVersion = generation;
        std::srand(7);
        int highest[9]{};
        for (int press = 0; press < 40; ++press) {
            SendDlgItemMessageW(app->AppearancePane, 1518, BM_CLICK, 0, 0);
            for (int k = 0; k < 9; ++k) {
                const int value = item_number(app->AppearancePane, kMotionLimits[k].edit, 8);
                const int limit = generation == 16 ? kMotionLimits[k].pes16 : kMotionLimits[k].pes20;
                ASSERT_GE(value, 1);
                ASSERT_LE(value, limit);
                highest[k] = std::max(highest[k], value);
            }
        }
        // 40 draws reach past the smaller range of the older generations.
        if (generation != 20) continue;
        for (int k = 0; k < 9; ++k) {
            EXPECT_GT(highest[k], kMotionLimits[k].pes16) << kMotionLimits[k].edit;
        }
    }
}

}  // namespace
}  // namespace fe::ui::testing
