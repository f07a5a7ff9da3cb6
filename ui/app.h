// The application object: the one EditorState, the crypter, the windows and
// the layout state of the main window. One exists per process; window
// procedures find it through the main window (find_app).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"
#include "tools/edit_history.h"
#include "ui/browse/browse_state.h"
#include "ui/browse/player_search.h"
#include "ui/commands/recent_files.h"
#include "ui/commands/squad_commands.h"
#include "ui/win32/modal_services.h"
#include "ui/win32/win32_handles.h"
#include "ui/window/editor_view.h"

namespace fe::ui {

// Private messages of the layout.
inline constexpr UINT MSG_FIT_COLUMN = 5000;
inline constexpr UINT MSG_RESCALE = 5001;

// The design the layout scales: a 1104 x 642 client area, font height 15.
inline constexpr int kReferenceHeight = 642;
inline constexpr int kReferenceWidth = 1104;
inline constexpr int kReferenceFontHeight = 15;
inline constexpr int kScrollBarHeight = 18;

// The form's controls by parent window and ID (ui/form/record_form.cpp).
using FormControls = std::unordered_map<std::uint64_t, HWND>;

// The raw contents of the form's controls (texts, check states, list items,
// slider positions) as ShowPlayer left them: a commit stores nothing unless
// the form has changed since (a user's edit or a command's form change).
struct FormSnapshot {
    std::vector<std::wstring> player;
    std::vector<std::wstring> team;
};

struct App {
    explicit App(HINSTANCE instance_handle, ModalServices& modal_services)
        : instance(instance_handle), modal(&modal_services), view(*this) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    HINSTANCE instance;
    ModalServices* modal;
    EditorState state;
    BrowseState browse;  // the player list, the team selector and the selection
    std::unique_ptr<CrypterLibrary> crypter;
    EditorView view;

    HWND main = nullptr;
    HWND aatf_report = nullptr;
    HWND tab = nullptr;
    HWND StatsPane = nullptr;
    HWND AppearancePane = nullptr;
    HWND TeamPane = nullptr;
    HWND scroll_bar = nullptr;
    std::array<HWND, 5> tool_dialogs{};  // 30000, 2111, 2113, 2117, 2120: each open at most once
    HWND focus_to_restore = nullptr;  // the control that had the keyboard focus last (main_window.cpp)

    OwnedFont UiFont;            // the one font of every control, made anew on every resize
    OwnedIcon large_icon;        // the main window's icons (WM_SETICON does not take them over)
    OwnedIcon small_icon;
    OwnedBitmap emblem;          // the picture beside the player list (STM_SETIMAGE does not take it over)
    float LayoutScale = 1.0f;    // client height / 642
    int HorizontalScrollOffset = 0;  // main-window children sit this far left of their scaled place
    int ContentWidth = kReferenceWidth;  // right edge of the main window's content at scale 1
    std::array<OwnedBrush, 2> swatch_brushes{};
    int FormPlayer = -1;     // the PlayerEntry index the form shows; -1 when it is cleared
    FormSnapshot shown_form;  // the form as ShowPlayer left it
    // Looked up once each and checked on every use; a cache, so the form's
    // const readers fill it too.
    mutable FormControls form_controls;
    PlayerSearch search;      // the filter of the search box above the player list
    EditHistory history;      // Edit > Undo and Redo; emptied by every load
    ImportChoice import_choice;  // dialog 2200's last choice
    int last_bump_change = 0;    // the Bump tool's change applied last, shown when it opens again
    RecentFiles recent{{}};   // File > Recent files; the program stores them per user (app_main.cpp)
    // The undo step being gathered (edit_steps.h).
    int open_steps = 0;
    HistoryStep open_step;
    std::unique_ptr<RecordSnapshot> open_snapshot;
    int open_step_player = -1;  // the player shown when the step began
    bool open_step_is_commit = false;
    bool commit_joins_last_step = false;  // the next form commit completes the last command's step
    bool reporting_failure = false;  // a handler's failure is being shown (guarded.h)
    bool quit_on_destroy = true;  // tests destroy windows without ending their thread's loop

    bool file_loaded() const { return state.has_file(); }
    // The three panes in tab order.
    HWND pane_for_tab(int tab_index) const;
};

// The main window takes its App (WM_NCCREATE) and gives it up (null, WM_NCDESTROY).
void attach_app(HWND main, App* app);
// The App of any window in the main window's tree (null before the main
// window has taken it, or outside that tree).
App* find_app(HWND window);

}  // namespace fe::ui
