#include "ui/commands.h"

#include <string>

#include "edit_io/load_errors.h"
#include "model/text.h"
#include "resources/resource_ids.h"
#include "ui/app.h"
#include "tools/record_operations.h"
#include "ui/browsing.h"
#include "ui/form_hooks.h"
#include "ui/win_text.h"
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
namespace {

constexpr int kFirstVisualFlag = 1401;
constexpr int kVisualFlagCount = 4;
constexpr int kSkinColour = 1435;
constexpr int kWristTaping = 1439;
constexpr int kSleeves = 1452;
constexpr int kInners = 1453;
constexpr int kSockLength = 1454;
constexpr int kShirttail = 1456;
constexpr int kAnkleTaping = 1457;
constexpr int kGloves = 1458;
constexpr int kUndershorts = 1459;
constexpr int kBootsId = 1437;
constexpr int kGlovesId = 1438;
constexpr int kShortSocks = 2;

void select_appearance_item(App& app, int control, int item) {
    SendDlgItemMessageW(app.AppearancePane, control, CB_SETCURSEL, WPARAM(item), 0);
}

// The FPC look on the shown player's form.
void switch_fpc_form_on(App& app) {
    const int generation = app.state.GameVersion;
    const bool old_strips = generation <= 17;
    const bool goalkeeper = SendDlgItemMessageW(app.main, 1139, CB_GETCURSEL, 0, 0) == 0;
    if (old_strips) select_appearance_item(app, kSkinColour, 7);
    select_appearance_item(app, kWristTaping, 0);
    select_appearance_item(app, kSleeves, !goalkeeper && old_strips ? 1 : 2);
    select_appearance_item(app, kSockLength, kShortSocks);
    select_appearance_item(app, kShirttail, 0);
    CheckDlgButton(app.AppearancePane, kAnkleTaping, BST_UNCHECKED);
    select_appearance_item(app, kInners, 0);
    select_appearance_item(app, kUndershorts, 0);
    if (generation <= 18) {
        SetDlgItemTextW(app.AppearancePane, kBootsId, std::to_wstring(fpc_boots_id(generation)).c_str());
        SetDlgItemTextW(app.AppearancePane, kGlovesId, std::to_wstring(fpc_gloves_id(generation)).c_str());
    }
    if (generation == 18) CheckDlgButton(app.AppearancePane, kGloves, BST_CHECKED);
}

// Clears an ID edit only when it holds exactly the FPC ID's text.
void clear_if_text(App& app, int control, std::uint32_t fpc_id) {
    if (item_text(app.AppearancePane, control, 17) == std::to_wstring(fpc_id)) {
        SetDlgItemTextW(app.AppearancePane, control, L"0");
    }
}

void switch_fpc_form_off(App& app) {
    const int generation = app.state.GameVersion;
    select_appearance_item(app, kSleeves, 1);
    select_appearance_item(app, kSockLength, 0);
    select_appearance_item(app, kShirttail, 1);
    if (generation <= 18) {
        clear_if_text(app, kBootsId, fpc_boots_id(generation));
        clear_if_text(app, kGlovesId, fpc_gloves_id(generation));
    }
    if (generation == 18) CheckDlgButton(app.AppearancePane, kGloves, BST_UNCHECKED);
}

}  // namespace

// The shown player's boxes on the form; the team-mates' records directly.
void ClearVisualSettingsFlags(App& app) {
    if (app.state.PlayerCount == 0) return;
    for (int k = 0; k < kVisualFlagCount; ++k) CheckDlgButton(app.AppearancePane, kFirstVisualFlag + k, BST_UNCHECKED);
    const int shown = ShownPlayerIndex(app);
    if (!app.state.valid_player(shown)) return;
    const PlayerEntry& player = app.state.Players[std::size_t(shown)];
    clear_visual_flags(app.state, player.team_index, player.player_id);
}

void ToggleFpcSettings(App& app) {
    const bool on = SendDlgItemMessageW(app.AppearancePane, kSockLength, CB_GETCURSEL, 0, 0) == kShortSocks;
    if (on) switch_fpc_form_off(app);
    else switch_fpc_form_on(app);
}
// ApplyHotkeyPreset: player_templates_ui.cpp; select_neighbour_row and
// RefreshTeamPlayerList: browsing.cpp.

}  // namespace fe::ui
