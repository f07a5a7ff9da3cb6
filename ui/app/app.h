// The application object, one per process: the windows, the layout, the
// form, the browse state and the editing session (each a part of its own in
// ui/app/), with the crypter and what the commands remember between runs.
// Window procedures find it through the main window (find_app).
#pragma once

#include <windows.h>

#include <memory>

#include "edit_io/crypter_binding.h"
#include "ui/app/browse_state.h"
#include "ui/app/form_state.h"
#include "ui/app/layout.h"
#include "ui/app/recent_files.h"
#include "ui/app/session_slot.h"
#include "ui/app/window_handles.h"
#include "ui/win32/modal_services.h"

namespace fe::ui {

// Dialog 2200's choice made last (both set before the first import).
struct ImportChoice {
    bool ImportGameplay = true;    // "Player gameplay settings"
    bool ImportAesthetics = true;  // "Player aesthetic settings"
};

// The parts are bases, so that code reads app.main, app.state, ... and a
// function that needs one part only can take that part.
struct App : WindowHandles, LayoutState, FormState, SessionSlot {
    explicit App(HINSTANCE instance_handle, ModalServices& modal_services)
        : instance(instance_handle), modal(&modal_services) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    HINSTANCE instance;
    ModalServices* modal;
    std::unique_ptr<CrypterLibrary> crypter;
    BrowseState browse;  // the player list, the team selector and the selection

    ImportChoice import_choice;  // dialog 2200's last choice
    int last_bump_change = 0;    // the Bump tool's change applied last, shown when it opens again
    int last_set_field[2] = {};  // "Set field for selected...": the field (its item) and shown value set last
    RecentFiles recent{{}};   // File > Recent files; the program stores them per user (app_main.cpp)
    bool reporting_failure = false;  // a handler's failure is being shown (guarded.h)
    bool quit_on_destroy = true;  // tests destroy windows without ending their thread's loop
    bool panes_base_state_due = false;  // a load began: the panes' base state comes with its generation's (editor_view.cpp)
};

// The main window takes its App (WM_NCCREATE) and gives it up (null, WM_NCDESTROY).
void attach_app(HWND main, App* app);
// The App of any window in the main window's tree (null before the main
// window has taken it, or outside that tree).
App* find_app(HWND window);

}  // namespace fe::ui
