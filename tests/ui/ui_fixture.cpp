#include "tests/ui/ui_fixture.h"

#include "ui/browse/status_bar.h"
#include "ui/commands/file_opening.h"
#include "ui/win32/win_text.h"
#include "ui/window/control_builder.h"
#include "ui/window/main_window.h"

#include <commctrl.h>

namespace fe::ui::testing {

int ScriptedModalServices::message_box(HWND, const std::wstring& text, const wchar_t* caption, UINT flags) {
    messages.push_back(text);
    captions.push_back(caption ? caption : L"");
    box_flags.push_back(flags);
    if (box_answers.empty()) return IDOK;
    const int answer = box_answers.front();
    box_answers.pop_front();
    return answer;
}

bool ScriptedModalServices::open_file(HWND, const std::wstring&, std::wstring& path) {
    if (!file_answers.empty()) {
        path = file_answers.front();
        file_answers.pop_front();
        return true;
    }
    if (!file_answer) return false;
    path = *file_answer;
    return true;
}

bool ScriptedModalServices::save_file(HWND, const std::wstring&, const wchar_t*, std::wstring& path) {
    return open_file(nullptr, L"", path);
}

// What was offered is recorded before the answer is looked at, so a cancelled choice can be
// checked too.
bool ScriptedModalServices::choose_colour(HWND, COLORREF initial, std::array<COLORREF, 16>& custom,
                                          COLORREF& chosen) {
    colour_asked_with = initial;
    custom_colours_offered = custom;
    if (!colour_answer) return false;
    chosen = *colour_answer;
    return true;
}

namespace {

constexpr int kStartClientWidth = 1248;
constexpr int kStartClientHeight = 642;

// Handles the posted messages. Painting is left out: no test looks at
// pixels, and painting 330 controls after every resize is what makes Wine slow.
void pump() {
    MSG message{};
    auto next = [&message](UINT first, UINT last) { return PeekMessageW(&message, nullptr, first, last, PM_REMOVE); };
    // The two ranges leave out WM_PAINT alone. A pending paint stays in the queue without keeping
    // the loop running, because neither range ever finds it.
    while (next(0, WM_PAINT - 1) || next(WM_PAINT + 1, 0xFFFFFFFFu)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::unique_ptr<App> open_editor(ScriptedModalServices& modal, bool shown) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Both editors come through here in one process, so registering the class must also succeed
    // the second time.
    if (!register_main_class(instance)) return nullptr;
    auto app = std::make_unique<App>(instance, modal);
    app->quit_on_destroy = false;
    if (!create_main_window(*app)) return nullptr;
    if (shown) ShowWindow(app->main, SW_SHOWNOACTIVATE);
    pump();
    return app;
}

SharedEditor& shared_editor(SharedEditor& editor, bool shown) {
    // If creation fails, app stays null and the next call tries again. SetUp turns the null
    // pointer into a test failure.
    if (!editor.app) editor.app = open_editor(editor.modal, shown);
    return editor;
}

// Closes the shared windows before the process ends.
class CloseEditors final : public ::testing::Environment {
public:
    void TearDown() override {
        for (SharedEditor* editor : {&pristine_editor(), &working_editor()}) {
            if (!editor->app || !editor->app->main) continue;
            editor->app->state.Descriptor = nullptr;
            // The window is closed while its App still exists; only then is the App released.
            SendMessageW(editor->app->main, WM_CLOSE, 0, 0);
            editor->app.reset();
        }
        pump();
    }
};
// The initialiser registers the environment before main starts. GoogleTest owns the object and
// deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kCloseEditors = ::testing::AddGlobalTestEnvironment(new CloseEditors);

}  // namespace

// Never shown: showing costs Wine a second and its checks read styles only.
SharedEditor& pristine_editor() {
    static SharedEditor editor;
    return shared_editor(editor, false);
}

SharedEditor& working_editor() {
    static SharedEditor editor;
    return shared_editor(editor, true);
}

// A constructor cannot use ASSERT, so a failed start only leaves app null here and is reported in
// SetUp.
MainWindowTest::MainWindowTest(bool pristine)
    : pristine_(pristine),
      modal((pristine ? pristine_editor() : working_editor()).modal),
      app((pristine ? pristine_editor() : working_editor()).app.get()) {}

void MainWindowTest::SetUp() {
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->main, nullptr);
    if (pristine_) return;
    modal = ScriptedModalServices{};
    app->state.Descriptor = nullptr;
    app->session.clear_history();  // no test inherits an earlier one's unsaved changes
    app->form_edited = false;
    refresh_status(*app);
    app->recent = RecentFiles({});  // the files an earlier test opened are not listed
    refresh_recent_menu(*app);
    SendMessageW(main(), WM_HSCROLL, SB_LEFT, LPARAM(app->scroll_bar));
    set_client_size(kStartClientWidth, kStartClientHeight);
    if (SendMessageW(app->tab, TCM_GETCURSEL, 0, 0) != 0) click_tab(0);
}

void MainWindowTest::TearDown() {
    app->state.Descriptor = nullptr;  // tests that pretend a file is loaded own no descriptor
}

void MainWindowTest::set_client_size(int width, int design_height) {
    int height = design_height;  // the whole client area: the status bar's share added
    while (height - status_bar_height(height) < design_height) ++height;
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT client{};
        GetClientRect(main(), &client);
        if (client.right == width && client.bottom == height) break;
        RECT window{};
        GetWindowRect(main(), &window);
        SetWindowPos(main(), nullptr, 0, 0, window.right - window.left + width - client.right,
                     window.bottom - window.top + height - client.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
    pump_messages();
}

void MainWindowTest::click_tab(int index) {
    RECT item{};
    SendMessageW(app->tab, TCM_GETITEMRECT, WPARAM(index), LPARAM(&item));
    const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(app->tab, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(app->tab, WM_LBUTTONUP, 0, point);
    pump_messages();
}

void MainWindowTest::pump_messages() { pump(); }

HWND MainWindowTest::control(HWND parent, int id) const { return GetDlgItem(parent, id); }

std::wstring MainWindowTest::text(HWND parent, int id) const { return item_text(parent, id, 255); }

RECT MainWindowTest::placement(HWND parent, int id) const {
    RECT rect{};
    GetWindowRect(GetDlgItem(parent, id), &rect);
    // Two points are mapped, the top left and bottom right corners of the rectangle, from screen
    // to parent coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace fe::ui::testing
