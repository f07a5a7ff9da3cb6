/*
 * Starts the editor and runs its message loop. The short run_editor gathers the real dialogs,
 * paths and arguments and hands them to the long one, which registers the window class, binds the
 * crypter library, creates the window and only then opens a requested file. The App object is a
 * local of that function, so it lives until the loop ends.
 */
#include "ui/window/app_main.h"

#include <shellapi.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "model/text.h"
#include "ui/app/app.h"
#include "ui/commands/file_opening.h"
#include "ui/dialogs/stat_dialogs.h"
#include "ui/form/skill_marking.h"
#include "ui/window/main_window.h"

namespace fe::ui {
namespace {

constexpr int kCrypterFailure = 1;

std::wstring widen(const std::string& text) {
    const std::u16string wide = utf8_to_utf16(text);
    return std::wstring(wide.begin(), wide.end());
}

int message_loop(HWND main) {
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; comparing with 0 ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and arrow-key navigation in the modeless dialogs, the main window and its panes.
        if (const App* app = find_app(main); app && route_to_modeless_dialog(*app, message)) continue;
        // A message handled here must not be dispatched again.
        if (IsDialogMessageW(main, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}


// The program's arguments, without its own name.
std::vector<std::wstring> command_line_arguments() {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    // Starts at 1 to skip the program name; the null test covers a failed parse.
    for (int i = 1; words && i < count; ++i) arguments.emplace_back(words[i]);
    // The words share one block, so a single LocalFree releases them all.
    LocalFree(words);
    return arguments;
}

}  // namespace

int run_editor(HINSTANCE instance, int show_command) {
    return run_editor(instance, show_command, system_modal_services(), default_crypter_path(),
                      parse_start_arguments(command_line_arguments()), default_recent_store());
}

int run_editor(HINSTANCE instance, int show_command, ModalServices& modal, const std::filesystem::path& crypter,
               const StartRequest& start, const std::filesystem::path& recent_store) {
    App app(instance, modal);
    app.recent = RecentFiles(recent_store);
    if (!register_main_class(instance)) {
        show_startup_error(*app.modal, L"Window Registration Failed!");
        return 0;
    }
    std::string error;
    // Bound before any window exists, so a failure shows only the error box and exits with 1.
    app.crypter = CrypterLibrary::bind(crypter, &error);
    if (!app.crypter) {
        show_startup_error(*app.modal, widen(error));
        return kCrypterFailure;
    }
    HWND main = create_main_window(app);
    request_dark_title_bar(main);
    if (!main) {
        show_startup_error(*app.modal, L"Window Creation Failed!");
        return 0;
    }
    std::srand(unsigned(std::time(nullptr)));
    if (app.StatsPane) mark_skill_labels(app.StatsPane);
    refresh_recent_menu(app);
    ShowWindow(main, show_command);
    UpdateWindow(main);
    // Waits until the window is visible, as the box uses it as owner.
    if (!start.error.empty()) app.modal->message_box(main, start.error, L"Error!", MB_ICONWARNING | MB_OK);
    if (!start.path.empty()) open_edit_file(app, start.generation, start.path);
    return message_loop(main);
}

}  // namespace fe::ui
