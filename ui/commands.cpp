#include "ui/commands.h"

#include <string>

#include "edit_io/load_errors.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "ui/app.h"
#include "ui/browsing.h"
#include "ui/player_templates_ui.h"

namespace fe::ui {
namespace {

constexpr int kAnyNotification = -1;

struct CommandRow {
    int command;
    void (*run)(App&);
    int notification = kAnyNotification;  // a control row runs only on this notification code
};

void exit_program(App& app) { PostMessageW(app.main, WM_CLOSE, 0, 0); }

std::wstring wide(const std::string& text) {
    const std::u16string converted = utf8_to_utf16(text);
    return {converted.begin(), converted.end()};
}

// The open dialog, then the load; a failure is reported with its code.
void load_generation(App& app, int generation) {
    std::wstring path;
    const std::wstring title = L"Open PES" + std::to_wstring(generation) + L" EDIT file";
    if (!app.modal->open_file(app.main, title, path) || !app.crypter) return;
    int code = kLoadOutOfMemory;
    try {
        code = load_edit_file(app.state, *app.crypter, generation, path, &app.view);
    } catch (...) {
        release_file(app.state, *app.crypter);
        app.view.load_failed(code);
    }
    if (code != kLoadOk) app.modal->message_box(app.main, wide(load_failure_message(code)), L"Error!", MB_ICONWARNING | MB_OK);
}

template <int Generation>
void load_file(App& app) {
    load_generation(app, Generation);
}

// A failed save is reported: the edits are still only in memory.
void save_file(App& app) {
    if (!app.file_loaded() || !app.crypter) return;
    std::wstring path;
    const std::wstring title = L"Save PES" + std::to_wstring(app.state.GameVersion) + L" EDIT file";
    if (!app.modal->save_file(app.main, title, nullptr, path)) return;
    const SaveOutcome outcome = save_edit_file(app.state, *app.crypter, path, &app.view);
    if (!outcome.saved) app.modal->message_box(app.main, wide(outcome.error), nullptr, MB_ICONWARNING | MB_OK);
}

template <PlayerTemplate Which>
void player_template(App& app) {
    apply_player_template(app, Which);
}
// The record/form wiring fills these rows in.
void not_yet(App&) {}

// Sized by its rows, so that no empty row can be matched.
constexpr CommandRow kCommands[] = {
    {IDM_FILE_LOAD_PES16, load_file<16>},
    {IDM_FILE_LOAD_PES17, load_file<17>},
    {IDM_FILE_LOAD_PES18, load_file<18>},
    {IDM_FILE_LOAD_PES19, load_file<19>},
    {IDM_FILE_LOAD_PES20, load_file<20>},
    {IDM_FILE_LOAD_PES21, load_file<21>},
    {IDM_FILE_OPEN_LATEST, load_file<21>},
    {IDM_FILE_SAVE, save_file},
    {IDM_FILE_EXIT, exit_program},
    {IDM_PLAYER_SET_ALL_STATS, not_yet},
    {IDM_PLAYER_BUMP_ALL_STATS, not_yet},
    {IDM_PLAYER_TOGGLE_FPC, not_yet},
    {IDM_PLAYER_COPY_STATS, not_yet},
    {IDM_PLAYER_SWAP_STATS, not_yet},
    {IDM_TEAM_CLEAR_VISUAL_FLAGS, not_yet},
    {IDM_TEAM_SET_EDITED_FLAG, not_yet},
    {IDM_TEAM_SET_FPC, not_yet},
    {IDM_TEAM_REMOVE_FPC, not_yet},
    {IDM_TEAM_SET_BOOT_GLOVE_IDS, not_yet},
    {IDM_TEAM_SAVE_SQUAD, not_yet},
    {IDM_TEAM_LOAD_SQUAD, not_yet},
    {IDM_TEAM_UPDATE_STATS, not_yet},
    {IDM_AATF_CURRENT_TEAM, not_yet},
    {IDM_AATF_SELECT_TEAMS, not_yet},
    {IDM_AATF_COMPARE_EDITS, not_yet},
    {IDM_DATABASE_ROSTERS_TSV, not_yet},
    {IDM_DATABASE_FIX, not_yet},
    {1104, on_team_selected, CBN_SELCHANGE},
    {1105, player_template<PlayerTemplate::Gold>, BN_CLICKED},
    {1106, player_template<PlayerTemplate::Silver>, BN_CLICKED},
    {1107, player_template<PlayerTemplate::Height180>, BN_CLICKED},
    {1109, player_template<PlayerTemplate::Height185>, BN_CLICKED},
    {1143, set_all_ability_edits, BN_CLICKED},
    {1146, make_shown_player_captain, BN_CLICKED},
};

}  // namespace

bool dispatch_command(App& app, int command, int notification) {
    for (const CommandRow& row : kCommands) {
        if (row.command != command) continue;
        if (row.notification != kAnyNotification && row.notification != notification) return true;
        row.run(app);
        return true;
    }
    return false;
}

// The operations below belong to the record/form wiring and do nothing yet.
void ClearVisualSettingsFlags(App&) {}
void ToggleFpcSettings(App&) {}
// ApplyHotkeyPreset: player_templates_ui.cpp; select_neighbour_row and
// RefreshTeamPlayerList: browsing.cpp.

}  // namespace fe::ui
