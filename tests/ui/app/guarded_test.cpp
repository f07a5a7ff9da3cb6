// What a window procedure does with a failure inside its handler: the user
// is told in a box "Error!" and the editor's state stays consistent.
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/app/guarded.h"
#include "ui/dialogs/stat_dialogs.h"
#include "ui/editing/edit_steps.h"

namespace fe::ui::testing {
namespace {

using GuardedTest = MainWindowTest;

[[noreturn]] void fail_with_text() { throw std::runtime_error("the disk is full"); }
// Throws an int, which has no what() to show, so the box must fall back on a general sentence.
[[noreturn]] void fail_without_text() { throw 42; }

TEST_F(GuardedTest, AFailureIsShownInAnErrorBoxWhicheverWindowItHappenedIn) {
    OpenStatTool(*app, StatTool::SetAll, true);
    HWND tool = app->tool_dialogs[0];
    // Ends the test here if the dialog did not open, since its handle is used as a window in the
    // cases below.
    ASSERT_NE(tool, nullptr);
    struct Case {
        const char* where;
        HWND window;
        void (*failure)();
        const wchar_t* text;
    };
    const Case cases[] = {
        {"main window", main(), fail_with_text, L"the disk is full"},
        {"pane control", control(app->StatsPane, 1250), fail_with_text, L"the disk is full"},
        {"tool dialog", tool, fail_with_text, L"the disk is full"},
        {"not an exception class", main(), fail_without_text, L"An unexpected error stopped this action."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Clears what the previous case recorded, so each case must produce exactly one box of its
        // own.
        modal = ScriptedModalServices{};
        const LRESULT result = guarded(c.window, [&]() -> LRESULT {
            c.failure();
            // Never reached. The result has to be 7, the value passed to guarded for a failure,
            // and 1 would mean the throw was missed.
            return 1;
        }, 7);
        EXPECT_EQ(result, 7);
        EXPECT_EQ(modal.messages, std::vector<std::wstring>{c.text});
        EXPECT_EQ(modal.captions, std::vector<std::wstring>{L"Error!"});
    }
    // The dialog must still close normally after a failure was handled in it. SendMessageW returns
    // once the message is processed, so the slot can be checked at once.
    SendMessageW(tool, WM_CLOSE, 0, 0);
    EXPECT_EQ(app->tool_dialogs[0], nullptr);
}

TEST_F(GuardedTest, AFailureInsideAnUndoStepClosesTheStep) {
    guarded(main(), [&]() -> LRESULT {
        // A local object, so the exception destroys it while unwinding out of the handler; nothing
        // in the handler closes the step explicitly.
        UndoStep step(*app, UndoStep::Reach::Command);
        fail_with_text();
    });
    EXPECT_EQ(app->session.open_steps(), 0);
    EXPECT_EQ(app->state.Changes, nullptr);  // the step's change log went with it
    EXPECT_EQ(modal.messages.size(), 1u);
}

// A box whose own message loop runs into another failure.
class ReenteringModal final : public ModalServices {
public:
    explicit ReenteringModal(HWND window) : window_(window) {}
    int message_box(HWND, const std::wstring& text, const wchar_t*, UINT) override {
        texts.push_back(text);
        // Fails again while the outer box is still up. If guarded showed a box for this too, it
        // would call message_box again and the calls would nest without end.
        guarded(window_, []() -> LRESULT { fail_without_text(); });
        return IDOK;
    }
    bool open_file(HWND, const std::wstring&, std::wstring&) override { return false; }
    bool save_file(HWND, const std::wstring&, const wchar_t*, std::wstring&) override { return false; }
    bool choose_colour(HWND, COLORREF, std::array<COLORREF, 16>&, COLORREF&) override { return false; }

    std::vector<std::wstring> texts;

private:
    HWND window_;
};

TEST_F(GuardedTest, AFailureWhileTheBoxIsUpShowsNoSecondBox) {
    ReenteringModal reentering(main());
    // Kept so the fixture's own services can be put back before the local replacement goes out of
    // scope; app->modal is a plain pointer and would be left dangling.
    ModalServices* const own = app->modal;
    app->modal = &reentering;
    guarded(main(), []() -> LRESULT { fail_with_text(); });
    guarded(main(), []() -> LRESULT { fail_with_text(); });  // the first box is gone: shown again
    app->modal = own;
    // Two entries for two outer failures. A box for a nested failure would have added the general
    // sentence for the thrown int.
    EXPECT_EQ(reentering.texts, (std::vector<std::wstring>{L"the disk is full", L"the disk is full"}));
}

}  // namespace
}  // namespace fe::ui::testing
