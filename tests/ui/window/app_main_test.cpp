// Start-up: no crypter library, and the window's placement on short screens.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/window/app_main.h"
#include "ui/window/main_window.h"

namespace fe::ui::testing {
namespace {

TEST(StartUp, MissingCrypterLibraryShowsItsMessageAndEndsWithCodeOne) {
    ScriptedModalServices modal;
    const int code = run_editor(GetModuleHandleW(nullptr), SW_SHOW, modal, L"no-such-folder\\libpesXcrypter.dll");
    EXPECT_EQ(code, 1);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], L"Failed to load libpesXcrypter.dll");
}

struct ScreenCase {
    int width, height;
    bool moved;
    int window_width;
};

TEST(StartUp, ShortScreensGetAWindowAsTallAsTheScreen) {
    const ScreenCase cases[] = {
        // The window is 722 high with its status bar: a lower screen gets one as tall as itself.
        {1366, 768, false, 0}, {1366, 722, false, 0}, {1366, 721, true, 1153}, {1366, 700, true, 1120},
        {1366, 600, true, 960}, {800, 600, true, 800},
    };
    for (const ScreenCase& c : cases) {
        const auto placement = small_screen_placement(c.width, c.height);
        ASSERT_EQ(placement.has_value(), c.moved) << c.width << "x" << c.height;
        if (!c.moved) continue;
        EXPECT_EQ(placement->left, 0);
        EXPECT_EQ(placement->top, 0);
        EXPECT_EQ(placement->right, c.window_width);
        EXPECT_EQ(placement->bottom, c.height);
    }
}

}  // namespace
}  // namespace fe::ui::testing
