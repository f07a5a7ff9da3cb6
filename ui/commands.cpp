#include "ui/commands.h"

#include "resources/resource_ids.h"
#include "tools/record_operations.h"
#include "ui/aatf_report_window.h"
#include "ui/app.h"
#include "ui/command_support.h"
#include "ui/comparison_dialog.h"
#include "ui/control_ids.h"
#include "ui/squad_commands.h"
#include "ui/stat_dialogs.h"
#include "ui/team_commands.h"
#include "ui/team_selection_dialog.h"

namespace fe::ui {
namespace {

// When a command may run: "F" a file is loaded, "P" player records exist,
// "T" a single team is chosen (otherwise `no_team_message` is shown).
enum class Condition { None, File, Players, Team };

struct CommandRow {
    int command;
    void (*run)(App&);
    Condition condition = Condition::None;
    const wchar_t* no_team_message = nullptr;
};

bool condition_met(App& app, const CommandRow& row) {
    switch (row.condition) {
        case Condition::None: return true;
        case Condition::File: return app.file_loaded();
        case Condition::Players: return app.state.PlayerCount > 0;
        case Condition::Team:
            if (app.state.CurrentTeam >= 0) return true;
            warn(app, row.no_team_message);
            return false;
    }
    return false;
}

void exit_program(App& app) { PostMessageW(app.main, WM_CLOSE, 0, 0); }
// The record/form wiring fills these rows in.
void not_yet(App&) {}

void open_set_all(App& app) { OpenStatTool(app, StatTool::SetAll); }
void open_bump(App& app) { OpenStatTool(app, StatTool::Bump); }
void open_copy(App& app) { OpenStatTool(app, StatTool::Copy); }
void open_swap(App& app) { OpenStatTool(app, StatTool::Swap); }
void open_boot_glove(App& app) { OpenStatTool(app, StatTool::BootGlove); }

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
    {IDM_PLAYER_SET_ALL_STATS, open_set_all},
    {IDM_PLAYER_BUMP_ALL_STATS, open_bump},
    {IDM_PLAYER_TOGGLE_FPC, ToggleFpcSettings},
    {IDM_PLAYER_COPY_STATS, open_copy, Condition::Players},
    {IDM_PLAYER_SWAP_STATS, open_swap, Condition::Players},
    {IDM_TEAM_CLEAR_VISUAL_FLAGS, ClearVisualSettingsFlags, Condition::Players},
    {IDM_TEAM_SET_EDITED_FLAG, SetTeamEditedFlag, Condition::Players},
    {IDM_TEAM_SET_FPC, SetFpcInvisibility, Condition::Players},
    {IDM_TEAM_REMOVE_FPC, RemoveFpcInvisibility, Condition::Players},
    {IDM_TEAM_SET_BOOT_GLOVE_IDS, open_boot_glove, Condition::Players},
    {IDM_TEAM_SAVE_SQUAD, SaveSquadSettings, Condition::Team, L"Please select a team to be saved."},
    {IDM_TEAM_LOAD_SQUAD, LoadSquadSettings, Condition::Team, L"Please select a team to overwrite."},
    {IDM_TEAM_UPDATE_STATS, UpdateTeamStats, Condition::Team, L"Please select a team to update."},
    {IDM_AATF_CURRENT_TEAM, RunCurrentTeamCheck, Condition::Team, L"Please select a team to check."},
    {IDM_AATF_SELECT_TEAMS, RunSelectTeams, Condition::File},
    {IDM_AATF_COMPARE_EDITS, RunCompareEdits, Condition::File},
    {IDM_DATABASE_ROSTERS_TSV, ExportRosters, Condition::Players},
    {IDM_DATABASE_FIX, FixDatabase, Condition::Players},
};

}  // namespace

bool dispatch_command(App& app, int command, int /*notification*/) {
    for (const CommandRow& row : kCommands) {
        if (row.command != command) continue;
        if (condition_met(app, row)) row.run(app);
        return true;
    }
    return false;
}

// The shown player's flags go through the form, its team-mates' records
// change directly.
void ClearVisualSettingsFlags(App& app) {
    constexpr int kVisualFlagCount = 4;  // face, hairstyle, physique, strip style
    for (int flag = 0; flag < kVisualFlagCount; ++flag) {
        CheckDlgButton(app.AppearancePane, id::kFirstVisualFlag + flag, BST_UNCHECKED);
    }
    const ShownTeam shown = shown_team(app);
    clear_visual_flags(app.state, shown.team, shown.player_id);
}

// The shown player's form only; needs no loaded file.
void ToggleFpcSettings(App& app) {
    if (fpc_form_is_on(app)) {
        switch_fpc_form_off(app);
    } else {
        switch_fpc_form_on(app);
    }
}

// The operations below belong to the record/form wiring and do nothing yet.
void ApplyHotkeyPreset(App&) {}
void select_neighbour_row(App&, int) {}
void RefreshTeamPlayerList(App&) {}

}  // namespace fe::ui
