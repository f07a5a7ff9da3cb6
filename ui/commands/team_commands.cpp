/*
 * Carries out team-wide and database-wide operations, each split between the shown player's form
 * controls and the records in app.state. The two FPC operations run through change_team, which
 * writes the Appearance controls for the shown player and passes his ID to the record function
 * that handles the team. The stat update commits the form before it changes records and reloads it
 * afterwards, while the database repair only reloads. The form switches go through one table that
 * tells which control holds a field and how a value is put into it.
 */
#include "ui/commands/team_commands.h"

#include <windows.h>

#include <filesystem>
#include <string>

#include "aatf/league_recipe.h"
#include "tools/record_operations.h"
#include "tools/roster_export.h"
#include "tools/team_stat_update.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/browsing.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr wchar_t kFirstPlayerMessage[] = L"Please select the first player on the team!";

// The AppearancePane control of each field the FPC settings touch.
enum class Kind : std::uint8_t { List, Check, Id };
// Ties a record field to its control; kind decides which message set_control uses to write the
// value.
struct FpcControl {
    PlayerField field;
    int id;
    Kind kind;
};
// A field added to the FPC tables needs a row here too: control_of falls back to the first row, so
// its value would land in the skin colour list.
constexpr FpcControl kFpcControls[] = {
    {PlayerField::skin_color, id::kSkinColour, Kind::List},
    {PlayerField::wrist_taping, id::kWristTaping, Kind::List},
    {PlayerField::sleeves, id::kSleeves, Kind::List},
    {PlayerField::inners, id::kInners, Kind::List},
    {PlayerField::sock_length, id::kSockLength, Kind::List},
    {PlayerField::shirttail, id::kShirttail, Kind::List},
    {PlayerField::undershorts, id::kUndershorts, Kind::List},
    {PlayerField::ankle_taping, id::kAnkleTapingCheck, Kind::Check},
    {PlayerField::gloves, id::kGlovesCheck, Kind::Check},
    {PlayerField::boots_id, id::kBootsIdEdit, Kind::Id},
    {PlayerField::gloves_id, id::kGlovesIdEdit, Kind::Id},
};
// Longest ID text read from an edit when it is compared with the FPC ID.
constexpr int kIdChars = 19;

const FpcControl& control_of(PlayerField field) {
    for (const FpcControl& control : kFpcControls) {
        if (control.field == field) return control;
    }
    return kFpcControls[0];  // every field of the FPC tables has a row above
}

// The index of the chosen item, or CB_ERR (-1) when nothing is chosen.
int combo_item(HWND pane, int id) { return int(SendDlgItemMessageW(pane, id, CB_GETCURSEL, 0, 0)); }

// For a list the value is used as the item index, so the list's item order has to follow the
// stored codes. For a check box anything but zero checks it.
void set_control(const App& app, const FpcControl& control, std::uint32_t value) {
    switch (control.kind) {
        case Kind::List: SendDlgItemMessageW(app.AppearancePane, control.id, CB_SETCURSEL, WPARAM(value), 0); break;
        case Kind::Check: CheckDlgButton(app.AppearancePane, control.id, value ? BST_CHECKED : BST_UNCHECKED); break;
        case Kind::Id: set_item_number(app.AppearancePane, control.id, value); break;
    }
}

// Runs both halves of a team operation. Without a team nothing happens; with a team but no shown
// player the form is left alone and the records are still changed. The record half is told the
// shown player's ID because his values are in the form.
template <typename TeamMateChange>
void change_team(App& app, void (*form_change)(App&), TeamMateChange team_mates) {
    const ShownTeam shown = shown_team(app);
    if (shown.team < 0) return;
    if (shown.player >= 0) form_change(app);
    team_mates(app.state, shown.team, shown.player_id);
}

}  // namespace

// With no item chosen, the -1 becomes the largest unsigned value and does not match the short sock
// code.
bool fpc_form_is_on(const App& app) { return std::uint32_t(combo_item(app.AppearancePane, id::kSockLength)) == kSocksShort; }

void switch_fpc_form_on(App& app) {
    const int generation = app.state.GameVersion;
    // The position list's items are the reg_pos codes.
    const int reg_pos = combo_item(app.main, id::kRegisteredPosition) == aatf::kGoalkeeper ? aatf::kGoalkeeper : 1;
    // Settings for other generations are skipped, so their controls keep what they show.
    for (const FpcSetting& setting : fpc_settings()) {
        if (!fpc_applies(setting.generations, generation)) continue;
        set_control(app, control_of(setting.field), fpc_value(setting.value, setting.fixed, generation, reg_pos, true));
    }
}

// Writes each removal's fixed target value, not what the control held before the settings were
// switched on. Lists and check boxes are set whatever they show; only the ID edits are tested
// first.
void switch_fpc_form_off(App& app) {
    const int generation = app.state.GameVersion;
    for (const FpcRemoval& removal : fpc_removals()) {
        if (!fpc_applies(removal.generations, generation)) continue;
        const FpcControl& control = control_of(removal.field);
        // An ID edit goes back only when it shows the FPC ID, compared as text.
        const std::uint32_t fpc_id = fpc_value(removal.from, removal.fixed_from, generation, 0, true);
        // An ID that the user typed himself therefore stays. With an FPC ID of 7, an edit showing
        // "7" is reset, but "8" and "007" are kept.
        if (control.kind == Kind::Id && item_text(app.AppearancePane, control.id, kIdChars) != std::to_wstring(fpc_id)) continue;
        set_control(app, control, removal.to);
    }
}

void SetTeamEditedFlag(App& app) {
    CheckDlgButton(app.main, id::kEditedPlayer, BST_CHECKED);
    const ShownTeam shown = shown_team(app);
    set_edited_flag(app.state, shown.team, shown.player_id);
}

void SetFpcInvisibility(App& app) { change_team(app, switch_fpc_form_on, set_fpc_invisibility); }

void RemoveFpcInvisibility(App& app) { change_team(app, switch_fpc_form_off, remove_fpc_invisibility); }

void FixDatabase(App& app) {
    fix_database(app.state);
    // The repaired values replace the shown player's form, uncommitted edits included.
    ShowCurrentPlayerAgain(app);
}

void UpdateTeamStats(App& app) {
    if (say_if_hidden_by_search(app) || app.browse.SelectedRow < 0) return;
    // Only the first row is accepted as the starting point; any other selection gets the message
    // and changes nothing.
    if (app.browse.SelectedRow != 0) return warn(app, kFirstPlayerMessage);
    // The update works on records, so the form's edits have to be in them first; the reload below
    // would otherwise lose them.
    CommitShownRecords(app);
    const StatUpdateResult result = update_team_stats(app.state, app.browse.CurrentTeam);
    if (result.outcome == StatUpdateOutcome::NoTeam) return;
    // The message is shown before the outcome is looked at, so an update that succeeded can bring
    // one too. The caption is kept in a local because warn gets a pointer into it.
    if (!result.message.empty()) {
        const std::wstring caption = widen_utf8(result.caption);
        warn(app, widen_utf8(result.message), caption.empty() ? nullptr : caption.c_str());
    }
    // Missing medals end the command after the message, with the form and the list left as they
    // are.
    if (result.outcome == StatUpdateOutcome::MissingMedals) return;
    ShowCurrentPlayerAgain(app);
    RefreshTeamPlayerList(app);
}

void ExportRosters(App& app) {
    // The working folder's file, named in full: the user never chose that folder.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::absolute(kRosterFileName, ec);
    // When the full path cannot be worked out, the bare file name still leads to the working
    // folder.
    if (ec) target = kRosterFileName;
    std::string error;
    // A failed write is reported with the path that was tried; a successful one shows nothing.
    if (!write_roster_file(app.state, target, &error)) report_write_failure(app, target.wstring(), error);
}

}  // namespace fe::ui
