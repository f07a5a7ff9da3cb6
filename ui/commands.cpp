#include "ui/commands.h"

#include "resources/resource_ids.h"
#include "ui/app.h"

namespace fe::ui {
namespace {

struct CommandRow {
    int command;
    void (*run)(App&);
};

void exit_program(App& app) { PostMessageW(app.main, WM_CLOSE, 0, 0); }
// The record/form wiring fills these rows in.
void not_yet(App&) {}

// Sized by its rows, so that no empty row can be matched.
constexpr CommandRow kCommands[] = {
    {IDM_FILE_LOAD_PES16, not_yet},
    {IDM_FILE_LOAD_PES17, not_yet},
    {IDM_FILE_LOAD_PES18, not_yet},
    {IDM_FILE_LOAD_PES19, not_yet},
    {IDM_FILE_LOAD_PES20, not_yet},
    {IDM_FILE_LOAD_PES21, not_yet},
    {IDM_FILE_OPEN_LATEST, not_yet},
    {IDM_FILE_SAVE, not_yet},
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
};

}  // namespace

bool dispatch_command(App& app, int command, int /*notification*/) {
    for (const CommandRow& row : kCommands) {
        if (row.command != command) continue;
        row.run(app);
        return true;
    }
    return false;
}

// The operations below belong to the record/form wiring and do nothing yet.
void ClearVisualSettingsFlags(App&) {}
void ToggleFpcSettings(App&) {}
void ApplyHotkeyPreset(App&) {}
void select_neighbour_row(App&, int) {}
void RefreshTeamPlayerList(App&) {}

}  // namespace fe::ui
