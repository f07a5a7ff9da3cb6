#include "ui/commands/shortcut_keys.h"

#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <array>

#include "resources/resource_ids.h"
#include "tools/record_operations.h"
#include "ui/app/app.h"
#include "ui/browse/browsing.h"
#include "ui/commands/commands.h"
#include "ui/commands/player_templates_ui.h"
#include "ui/editing/edit_steps.h"
#include "ui/form/control_ids.h"

namespace fe::ui {
namespace {

// A shortcut either sends a menu command to the main window or calls an
// operation.
struct Shortcut {
    UINT key;
    unsigned modifiers;
    int command;          // 0: use `action`
    void (*action)(App&);
};

void play_sound(App&) { PlaySoundW(L"lib\\sound.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT); }
void previous_row(App& app) { select_neighbour_row(app, -1); }
void next_row(App& app) { select_neighbour_row(app, +1); }

// Sized by its rows, so that no empty row can be matched.
constexpr Shortcut kShortcuts[] = {
    {'6', kCtrl, IDM_FILE_LOAD_PES16, nullptr},
    {'7', kCtrl, IDM_FILE_LOAD_PES17, nullptr},
    {'8', kCtrl, IDM_FILE_LOAD_PES18, nullptr},
    {'9', kCtrl, IDM_FILE_LOAD_PES19, nullptr},
    {'0', kCtrl, IDM_FILE_LOAD_PES20, nullptr},
    {'1', kCtrl, IDM_FILE_LOAD_PES21, nullptr},
    {'O', kCtrl, IDM_FILE_OPEN_LATEST, nullptr},
    {'S', kCtrl, IDM_FILE_SAVE, nullptr},
    {'B', kCtrl, IDM_PLAYER_BUMP_ALL_STATS, nullptr},
    {'B', kCtrlShift, 0, play_sound},
    {'F', kCtrl, IDM_TEAM_CLEAR_VISUAL_FLAGS, nullptr},
    // Ctrl+F is the team's visual flags, as it always was; the search box has Ctrl+E.
    {'E', kCtrl, 0, focus_search_box},
    {'Z', kCtrl, IDM_EDIT_UNDO, nullptr},
    {'Y', kCtrl, IDM_EDIT_REDO, nullptr},
    {'I', kCtrl, 0, ToggleFpcSettings},
    {'H', kCtrlShift, 0, toggle_hidden_controls},
    {'P', kCtrlShift, 0, ApplyHotkeyPreset},
    {VK_PRIOR, kNoModifier, 0, previous_row},
    {VK_NEXT, kNoModifier, 0, next_row},
};

// The Appearance controls that Ctrl+Shift+H shows or hides.
constexpr std::array<int, 11> kHiddenControls = {
    id::kStarRatingLabel,     id::kStarRatingEdit,       id::kStarRatingSpin,
    id::kPlayingAttitudeLabel, id::kPlayingAttitudeEdit,  id::kPlayingAttitudeSpin,
    id::kDribblingMotionLabel, id::kDribblingMotionEdit,  id::kDribblingMotionSpin,
    id::kDribbleHandLabel,     id::kDribbleHand};

}  // namespace

unsigned current_modifiers() {
    unsigned modifiers = kNoModifier;
    if (GetKeyState(VK_CONTROL) < 0) modifiers |= kCtrl;
    if (GetKeyState(VK_SHIFT) < 0) modifiers |= kShift;
    return modifiers;
}

bool HandleShortcutKey(App& app, UINT key) { return HandleShortcutKey(app, key, current_modifiers()); }

bool HandleShortcutKey(App& app, UINT key, unsigned modifiers) {
    for (const Shortcut& shortcut : kShortcuts) {
        if (shortcut.key != key || shortcut.modifiers != modifiers) continue;
        app.form_as_shown = false;  // the action may write the form before it commits
        if (shortcut.command != 0)
            SendMessageW(app.main, WM_COMMAND, WPARAM(shortcut.command), 0);
        else
            shortcut.action(app);
        return true;
    }
    return false;
}

void toggle_hidden_controls(App& app) {
    const int tab = int(SendMessageW(app.tab, TCM_GETCURSEL, 0, 0));
    if (tab != 0 && tab != 1) return;
    // A control inside a hidden pane counts as hidden: from the Stats tab
    // the shortcut always shows the controls.
    HWND reference = GetDlgItem(app.AppearancePane, tab == 0 ? id::kStarRatingEdit : id::kDribblingMotionEdit);
    const int show = reference && IsWindowVisible(reference) ? SW_HIDE : SW_SHOW;
    for (int control : kHiddenControls)
        if (HWND window = GetDlgItem(app.AppearancePane, control)) ShowWindow(window, show);
}

void trim_squad_to_23(App& app) {
    if (!app.file_loaded() || !app.state.valid_team(app.browse.CurrentTeam)) return;
    // The core trims, rebuilds the squad look-ups and marks the team; a squad
    // of 23 or fewer is left alone.
    UndoStep step(app, UndoStep::Reach::Noted);
    const int team = app.browse.CurrentTeam;
    const TeamEntry before = app.state.Teams[std::size_t(team)];
    if (!trim_squad(app.state, team)) return;
    note_team_change(app, team, before, app.state.Teams[std::size_t(team)]);
    RefreshTeamPlayerList(app);
}

}  // namespace fe::ui
