#include "ui/commands/commands.h"

#include <algorithm>
#include <string>

#include "edit_io/load_errors.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "tools/record_operations.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/browsing.h"
#include "ui/browse/selection_edits.h"
#include "ui/commands/file_opening.h"
#include "ui/commands/player_templates_ui.h"
#include "ui/commands/squad_commands.h"
#include "ui/commands/team_commands.h"
#include "ui/commands/unsaved_changes.h"
#include "ui/dialogs/aatf_report_window.h"
#include "ui/dialogs/comparison_dialog.h"
#include "ui/dialogs/set_field_dialog.h"
#include "ui/dialogs/stat_dialogs.h"
#include "ui/dialogs/team_selection_dialog.h"
#include "ui/editing/edit_steps.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr int kAnyNotification = -1;
// When a command may run: "F" a file is loaded, "P" player records exist,
// "T" a single team is chosen (otherwise `no_team_message` is shown).
enum class Condition { None, File, Players, Team };

// What of a command becomes an undo step. The form's commits, reorders and
// the captain box make their own steps (ui/editing/edit_steps.h).
enum class Undo {
    None,         // changes no record itself
    Step,         // one step of the records its operations write; the next
                  // form commit completes it (the shown player's part is in the form)
    ToolActions,  // opens a stat tool whose every action is one step
};

struct CommandRow {
    int command;
    void (*run)(App&);
    Condition condition = Condition::None;
    Undo undo = Undo::None;
    const wchar_t* no_team_message = nullptr;
    int notification = kAnyNotification;  // a control row runs only on this notification code
};

bool condition_met(App& app, const CommandRow& row) {
    switch (row.condition) {
        case Condition::None: return true;
        case Condition::File: return app.file_loaded();
        case Condition::Players: return app.state.PlayerCount > 0;
        case Condition::Team:
            if (app.browse.CurrentTeam >= 0) return true;
            warn(app, row.no_team_message);
            return false;
    }
    return false;
}

void exit_program(App& app) { PostMessageW(app.main, WM_CLOSE, 0, 0); }

// The open dialog, then the load; a failure is reported with its code.
void load_generation(App& app, int generation) {
    std::wstring path;
    const std::wstring title = L"Open PES" + std::to_wstring(generation) + L" EDIT file";
    if (!app.modal->open_file(app.main, title, path) || !app.crypter) return;
    open_edit_file(app, generation, path);
}

template <int Generation>
void load_file(App& app) {
    load_generation(app, Generation);
}


// A failed save is reported: the edits are still only in memory.
void save_file(App& app) { save_with_dialog(app); }

// A template fills the form only: the commit that stores it is its undo step
// (Undo commits the form first, so a template is undone at once too).
// With several rows selected it changes their records instead, as one step.
template <PlayerTemplate Which>
void player_template(App& app) {
    if (several_rows_selected(app)) {
        edit_selected_players(app, template_question(Which), template_edit(Which));
        return;
    }
    apply_player_template(app, Which);
}

void set_stats(App& app) {
    if (several_rows_selected(app)) {
        const int value = item_number(app.main, id::kSetStatsValue, 2);
        edit_selected_players(app, ability_question(value), set_abilities_edit(value));
        return;
    }
    set_all_ability_edits(app);
}
Undo undo_of(int command);

// A stat tool's actions are undo steps as its command's row says.
template <StatTool Which, int Command>
void open_tool(App& app) {
    OpenStatTool(app, Which, undo_of(Command) == Undo::ToolActions);
}

// Sized by its rows, so that no empty row can be matched.
constexpr CommandRow kCommands[] = {
    {IDM_FILE_LOAD_PES16, load_file<16>},
    {IDM_FILE_LOAD_PES17, load_file<17>},
    {IDM_FILE_LOAD_PES18, load_file<18>},
    {IDM_FILE_LOAD_PES19, load_file<19>},
    {IDM_FILE_LOAD_PES20, load_file<20>},
    {IDM_FILE_LOAD_PES21, load_file<21>},
    {IDM_FILE_OPEN_LATEST, load_file<21>},  // Ctrl+O, kept as it always was
    {IDM_FILE_SAVE, save_file},
    {IDM_FILE_EXIT, exit_program},
    {IDM_EDIT_UNDO, UndoLastStep, Condition::File},
    {IDM_EDIT_REDO, RedoNextStep, Condition::File},
    {IDM_PLAYER_SET_ALL_STATS, open_tool<StatTool::SetAll, IDM_PLAYER_SET_ALL_STATS>, Condition::None, Undo::ToolActions},
    {IDM_PLAYER_BUMP_ALL_STATS, open_tool<StatTool::Bump, IDM_PLAYER_BUMP_ALL_STATS>, Condition::None, Undo::ToolActions},
    {IDM_PLAYER_TOGGLE_FPC, ToggleFpcSettings},
    {IDM_PLAYER_COPY_STATS, open_tool<StatTool::Copy, IDM_PLAYER_COPY_STATS>, Condition::Players, Undo::ToolActions},
    {IDM_PLAYER_SWAP_STATS, open_tool<StatTool::Swap, IDM_PLAYER_SWAP_STATS>, Condition::Players, Undo::ToolActions},
    {IDM_PLAYER_SET_FIELD, SetFieldForSelected, Condition::File},  // its edit is one step of its own
    {IDM_TEAM_CLEAR_VISUAL_FLAGS, ClearVisualSettingsFlags, Condition::Players, Undo::Step},
    {IDM_TEAM_SET_EDITED_FLAG, SetTeamEditedFlag, Condition::Players, Undo::Step},
    {IDM_TEAM_SET_FPC, SetFpcInvisibility, Condition::Players, Undo::Step},
    {IDM_TEAM_REMOVE_FPC, RemoveFpcInvisibility, Condition::Players, Undo::Step},
    {IDM_TEAM_SET_BOOT_GLOVE_IDS, open_tool<StatTool::BootGlove, IDM_TEAM_SET_BOOT_GLOVE_IDS>, Condition::Players,
     Undo::ToolActions},
    {IDM_TEAM_SAVE_SQUAD, SaveSquadSettings, Condition::Team, Undo::None, L"Please select a team to be saved."},
    {IDM_TEAM_LOAD_SQUAD, LoadSquadSettings, Condition::Team, Undo::Step, L"Please select a team to overwrite."},
    {IDM_TEAM_UPDATE_STATS, UpdateTeamStats, Condition::Team, Undo::Step, L"Please select a team to update."},
    {IDM_AATF_CURRENT_TEAM, RunCurrentTeamCheck, Condition::Team, Undo::None, L"Please select a team to check."},
    {IDM_AATF_SELECT_TEAMS, RunSelectTeams, Condition::File},
    {IDM_AATF_COMPARE_EDITS, RunCompareEdits, Condition::File},
    {IDM_DATABASE_ROSTERS_TSV, ExportRosters, Condition::Players},
    {IDM_DATABASE_FIX, FixDatabase, Condition::Players, Undo::Step},
    {id::kTeamSelector, on_team_selected, Condition::None, Undo::None, nullptr, CBN_SELCHANGE},
    {id::kGoldTemplateButton, player_template<PlayerTemplate::Gold>, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kSilverTemplateButton, player_template<PlayerTemplate::Silver>, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kHeight180TemplateButton, player_template<PlayerTemplate::Height180>, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kHeight185TemplateButton, player_template<PlayerTemplate::Height185>, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kSetStatsButton, set_stats, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kIsCaptain, make_shown_player_captain, Condition::None, Undo::None, nullptr, BN_CLICKED},
    {id::kSearchBox, on_search_changed, Condition::None, Undo::None, nullptr, EN_CHANGE},
};

Undo undo_of(int command) {
    const auto row = std::ranges::find(kCommands, command, &CommandRow::command);
    return row == std::end(kCommands) ? Undo::None : row->undo;
}

}  // namespace

bool dispatch_command(App& app, int command, int notification) {
    if (command >= IDM_FILE_RECENT_FIRST && command <= IDM_FILE_RECENT_LAST) {
        open_recent_file(app, command - IDM_FILE_RECENT_FIRST);
        return true;
    }
    for (const CommandRow& row : kCommands) {
        if (row.command != command) continue;
        if (row.notification != kAnyNotification && row.notification != notification) return true;
        if (!condition_met(app, row)) return true;
        if (row.undo == Undo::Step && app.file_loaded()) {
            {
                UndoStep step(app, UndoStep::Reach::Command);
                row.run(app);
            }
            // What the command put in the shown player's form reaches the
            // record at the next commit, which completes this step.
            app.session.join_next_commit();
        } else {
            row.run(app);
        }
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
    if (several_rows_selected(app)) {
        // On for all, or off for all when the shown player has them on.
        const bool on = !fpc_form_is_on(app);
        edit_selected_players(app, on ? L"Switch the FPC settings on" : L"Switch the FPC settings off", fpc_form_edit(on));
        return;
    }
    if (fpc_form_is_on(app)) {
        switch_fpc_form_off(app);
    } else {
        switch_fpc_form_on(app);
    }
}

}  // namespace fe::ui
