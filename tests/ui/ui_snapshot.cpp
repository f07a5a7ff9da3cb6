// Shows the editor for a screenshot: the main window with the client height
// and the tab given on the command line (ui_snapshot TAB CLIENT_HEIGHT),
// until it is closed.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cwchar>
#include <string>

#include "ui/app/app.h"
#include "ui/form/skill_marking.h"
#include "ui/window/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const int tab = __argc > 1 ? int(std::wcstol(__wargv[1], nullptr, 10)) : 0;
    const int client_height = __argc > 2 ? int(std::wcstol(__wargv[2], nullptr, 10)) : 0;

    fe::ui::App app(instance, fe::ui::system_modal_services());
    if (!fe::ui::register_main_class(instance) || !fe::ui::create_main_window(app)) return 1;
    fe::ui::mark_skill_labels(app.StatsPane);
    if (client_height > 0) {
        RECT client{};
        GetClientRect(app.main, &client);
        RECT window{};
        GetWindowRect(app.main, &window);
        const int width = client.right * client_height / client.bottom;
        SetWindowPos(app.main, nullptr, 0, 0, window.right - window.left + width - client.right,
                     window.bottom - window.top + client_height - client.bottom, SWP_NOZORDER | SWP_NOMOVE);
    }
    // As a click on the tab would: hide the shown pane, select, show.
    ShowWindow(app.pane_for_tab(0), SW_HIDE);
    SendMessageW(app.tab, TCM_SETCURSEL, WPARAM(tab), 0);
    ShowWindow(app.pane_for_tab(tab), SW_SHOW);
    ShowWindow(app.main, SW_SHOW);
    UpdateWindow(app.main);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(app.main, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
