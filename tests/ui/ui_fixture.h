// The real main window, created in the test process, and answers for the
// modal services.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/app/app.h"

namespace fe::ui::testing {

// Answers the dialogs instead of a person and records what was asked.
class ScriptedModalServices final : public ModalServices {
public:
    int message_box(HWND, const std::wstring& text, const wchar_t*, UINT) override;
    bool open_file(HWND, const std::wstring& title, std::wstring& path) override;
    bool save_file(HWND, const std::wstring& title, const wchar_t*, std::wstring& path) override;
    bool choose_colour(HWND, COLORREF initial, std::array<COLORREF, 16>& custom, COLORREF& chosen) override;

    std::vector<std::wstring> messages;
    std::vector<std::wstring> captions;  // "" for the system's default caption
    std::vector<UINT> box_flags;
    std::deque<int> box_answers;  // the buttons pressed on the boxes in turn; IDOK once they run out
    std::optional<std::wstring> file_answer;       // nullopt: cancel
    std::deque<std::wstring> file_answers;         // taken in turn before file_answer
    std::optional<COLORREF> colour_answer;          // nullopt: cancel
    std::optional<COLORREF> colour_asked_with;
    std::array<COLORREF, 16> custom_colours_offered{};
};

// One editor window per kind for the whole runner: creating some 330
// controls takes Wine about a second, so the tests share them.
struct SharedEditor {
    ScriptedModalServices modal;
    std::unique_ptr<App> app;
};
// Never changed by a test (and never shown): the state right after start-up.
SharedEditor& pristine_editor();
// Every test sets up in it what it relies on; SetUp brings back the start
// size, the Stats tab, no scroll offset, no loaded file and no recent files.
SharedEditor& working_editor();

class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(bool pristine = false);
    void SetUp() override;
    void TearDown() override;

    // Resizes the main window until the client area above its status bar
    // (the design's) is width x height.
    void set_client_size(int width, int height);
    // Clicks tab `index` of the tab control, as a person would.
    void click_tab(int index);
    void pump_messages();

    HWND main() const { return app->main; }
    HWND control(HWND parent, int id) const;
    std::wstring text(HWND parent, int id) const;
    // A control's rectangle in its parent's client coordinates.
    RECT placement(HWND parent, int id) const;

    bool pristine_;
    ScriptedModalServices& modal;
    App* app;
};

// Read-only checks of the start-up state.
class PristineTest : public MainWindowTest {
protected:
    PristineTest() : MainWindowTest(true) {}
};

}  // namespace fe::ui::testing
