/*
 * Carries out the commands that act on a whole team: the edited flag, FPC invisibility, database
 * repair, stat update and roster export. The shown player and the team-mates take separate paths:
 * the shown player's settings change in the form controls, while the team-mates change directly in
 * app.state. Commands that rewrite records the form may be showing display the player again
 * afterwards. What an FPC switch touches depends on the game generation, tested through small bit
 * masks.
 */
#include "ui/team_commands.h"

#include <windows.h>

#include <span>
#include <string>

#include "tools/record_operations.h"
#include "tools/roster_export.h"
#include "tools/team_stat_update.h"
#include "ui/app.h"
#include "ui/command_support.h"
#include "ui/commands.h"
#include "ui/control_ids.h"
#include "ui/form_hooks.h"
#include "ui/win_text.h"

namespace fe::ui {
namespace {

constexpr wchar_t kFirstPlayerMessage[] = L"Please select the first player on the team!";

// AppearancePane controls the FPC settings touch.
constexpr int kBootsId = 1437;
constexpr int kGlovesId = 1438;
constexpr int kWristTaping = 1439;
constexpr int kSleeves = 1452;
constexpr int kInners = 1453;
constexpr int kSockLength = 1454;
constexpr int kShirttail = 1456;
constexpr int kAnkleTaping = 1457;
constexpr int kGloves = 1458;
constexpr int kUndershorts = 1459;
constexpr int kIdChars = 19;

constexpr int kCustomSkin = 7;
constexpr int kShortSleeves = 1;
constexpr int kLongSleeves = 2;
constexpr int kShortSocks = 2;
constexpr int kStandardSocks = 0;
constexpr int kTucked = 0;
constexpr int kUntucked = 1;
constexpr int kGoalkeeper = 0;

// Bit 0 stands for generation 16 and bit 5 for 21, so All is six set bits.
enum Generations : unsigned { All = 0x3F, Pes16And17 = 0x03, Pes16To18 = 0x07, Pes18 = 0x04 };
bool applies(unsigned generations, int generation) {
    // The range test must come first, as a shift by a negative count is undefined. Example:
    // generation 18 with Pes16To18 shifts 0x07 right by 2 and finds a 1, while 19 shifts by 3 and
    // finds 0.
    return generation >= 16 && generation <= 21 && (generations >> (generation - 16) & 1u) != 0;
}

struct ComboSetting {
    int id;
    int item;
    unsigned generations;
};

// Switching on: the combo items every generation (or the ones named) gets.
constexpr ComboSetting kFpcOnCombos[] = {
    {id::kSkinColour, kCustomSkin, Pes16And17}, {kWristTaping, 0, All}, {kSockLength, kShortSocks, All},
    {kShirttail, kTucked, All},                {kInners, 0, All},      {kUndershorts, 0, All},
};
// Switching off.
constexpr ComboSetting kFpcOffCombos[] = {
    {kSleeves, kShortSleeves, All}, {kSockLength, kStandardSocks, All}, {kShirttail, kUntucked, All}};

int combo_item(HWND pane, int id) { return int(SendDlgItemMessageW(pane, id, CB_GETCURSEL, 0, 0)); }
void set_combo_item(HWND pane, int id, int item) { SendDlgItemMessageW(pane, id, CB_SETCURSEL, WPARAM(item), 0); }
void set_check(HWND pane, int id, bool on) { CheckDlgButton(pane, id, on ? BST_CHECKED : BST_UNCHECKED); }

void apply_combos(const App& app, std::span<const ComboSetting> settings) {
    for (const ComboSetting& setting : settings) {
        if (applies(setting.generations, app.state.GameVersion)) set_combo_item(app.AppearancePane, setting.id, setting.item);
    }
}

// An ID edit that shows the FPC value, compared as text, goes back to "0".
void clear_if_fpc(const App& app, int id, std::uint32_t fpc_value) {
    // Because text is compared, an edit showing "007" would not match the value 7 and would stay
    // as it is.
    if (item_text(app.AppearancePane, id, kIdChars) == std::to_wstring(fpc_value)) {
        SetDlgItemTextW(app.AppearancePane, id, L"0");
    }
}

template <typename TeamMateChange>
void change_team(App& app, void (*form_change)(App&), TeamMateChange team_mates) {
    // The team and player ID are taken before the form changes, and with no shown player neither
    // the form nor the team is touched.
    const ShownTeam shown = shown_team(app);
    if (shown.player < 0) return;
    form_change(app);
    team_mates(app.state, shown.team, shown.player_id);
}

}  // namespace

// The sock length alone is the sign: switching on selects short socks and switching off selects
// standard ones.
bool fpc_form_is_on(const App& app) { return combo_item(app.AppearancePane, kSockLength) == kShortSocks; }

void switch_fpc_form_on(App& app) {
    const int generation = app.state.GameVersion;
    apply_combos(app, kFpcOnCombos);
    // The shown player gets short sleeves when outfield in PES16/17 (team-mates the reverse).
    const bool outfield = combo_item(app.main, id::kRegisteredPosition) != kGoalkeeper;
    // In generation 17 an outfield player gets short sleeves and a goalkeeper long ones; from 18
    // on everyone gets long. A position box with no selection counts as outfield.
    const bool short_sleeves = outfield && applies(Pes16And17, generation);
    set_combo_item(app.AppearancePane, kSleeves, short_sleeves ? kShortSleeves : kLongSleeves);
    set_check(app.AppearancePane, kAnkleTaping, false);
    if (applies(Pes16To18, generation)) {
        set_item_number(app.AppearancePane, kBootsId, fpc_boots_id(generation));
        set_item_number(app.AppearancePane, kGlovesId, fpc_gloves_id(generation));
    }
    if (applies(Pes18, generation)) set_check(app.AppearancePane, kGloves, true);
}

// Undoes only part of switching on: skin colour, taping, inners and undershorts keep what they
// show. Boots and gloves go back to "0" only while they still hold the FPC IDs, so an ID the user
// chose survives.
void switch_fpc_form_off(App& app) {
    const int generation = app.state.GameVersion;
    apply_combos(app, kFpcOffCombos);
    if (applies(Pes16To18, generation)) {
        clear_if_fpc(app, kBootsId, fpc_boots_id(generation));
        clear_if_fpc(app, kGlovesId, fpc_gloves_id(generation));
    }
    if (applies(Pes18, generation)) set_check(app.AppearancePane, kGloves, false);
}

void SetTeamEditedFlag(App& app) {
    // Covers the shown player through the form's check box; the call below works on the state.
    set_check(app.main, id::kEditedPlayer, true);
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
    if (app.state.SelectedRow < 0) return;
    // Row 0 must be selected. No selection ends the command silently, any other row with a
    // message.
    if (app.state.SelectedRow != 0) return warn(app, kFirstPlayerMessage);
    // Comes before the update, which is given app.state and not the form controls.
    CommitShownRecords(app);
    const StatUpdateResult result = update_team_stats(app.state, app.state.CurrentTeam);
    // The order of these exits matters: NoTeam leaves without a message, whereas MissingMedals
    // first shows its message and then leaves before the form and list are refreshed.
    if (result.outcome == StatUpdateOutcome::NoTeam) return;
    if (!result.message.empty()) {
        const std::wstring caption = widen_utf8(result.caption);
        warn(app, widen_utf8(result.message), caption.empty() ? nullptr : caption.c_str());
    }
    if (result.outcome == StatUpdateOutcome::MissingMedals) return;
    ShowCurrentPlayerAgain(app);
    RefreshTeamPlayerList(app);
}

// Does not commit the form first, so the export works from app.state as it stands.
void ExportRosters(App& app) { write_roster_file(app.state, kRosterFileName, nullptr); }

}  // namespace fe::ui
