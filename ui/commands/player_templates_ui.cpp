/*
 * Puts template values, one shared ability value or a physique preset into the controls of the
 * main window and its panes. A template also reads the form back, since its form value, weak foot
 * and new name depend on the position, playing style and name shown there. Rows of similar
 * controls are reached by arithmetic on their first ID, so those IDs must keep their spacing.
 */
#include "ui/commands/player_templates_ui.h"

#include <windows.h>

#include <string>

#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr int kLongThrowCheck = id::kFirstSkill + aatf::kLongThrowSkill;
constexpr int kMaliciaCheck = id::kFirstSkill + kMaliciaSkill;
constexpr int kNameReadChars = 4096;

void set_ability_edits(const App& app, const std::wstring& text) {
    // Ability edits lie two IDs apart: k = 3 is the first ID plus 6.
    for (int k = 0; k < kAbilityCount; ++k) SetDlgItemTextW(app.StatsPane, id::kFirstAbilityEdit + 2 * k, text.c_str());
}

LRESULT selected_item(const App& app, int combo) { return SendDlgItemMessageW(app.main, combo, CB_GETCURSEL, 0, 0); }

// The template's name: the form's name without a medal prefix, then the template's own.
std::wstring renamed(const std::wstring& name, PlayerTemplate which) {
    // The cast relies on wchar_t being 16 bits wide, as it is on Windows.
    const std::u16string text =
        template_name(std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()), which);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

void apply_player_template(App& app, PlayerTemplate which) {
    const auto& values = template_abilities(which);
    for (int k = 0; k < kAbilityCount; ++k) {
        set_item_number(app.StatsPane, id::kFirstAbilityEdit + 2 * k, values[std::size_t(k)]);
    }
    set_item_number(app.main, id::kHeightEdit, template_height(which));
    const bool goalkeeper = selected_item(app, id::kRegisteredPosition) == aatf::kGoalkeeper;  // items are reg_pos codes
    // With nothing selected CB_GETCURSEL gives -1, which the cast turns into style 255.
    const int weak_foot = template_weak_foot(which, static_cast<std::uint8_t>(selected_item(app, id::kPlayingStyle)));
    set_item_number(app.StatsPane, id::kFormEdit, template_form(which, goalkeeper));
    set_item_number(app.StatsPane, id::kInjuryEdit, template_injury_resist());
    set_item_number(app.StatsPane, id::kWeakFootUseEdit, weak_foot);
    set_item_number(app.StatsPane, id::kWeakFootAccEdit, weak_foot);
    CheckDlgButton(app.StatsPane, kMaliciaCheck, BST_CHECKED);
    CheckDlgButton(app.StatsPane, kLongThrowCheck, BST_UNCHECKED);
    const std::wstring name = item_text(app.main, id::kPlayerName, kNameReadChars);
    SetDlgItemTextW(app.main, id::kPlayerName, renamed(name, which).c_str());
}

// The text is copied as typed, without conversion to a number.
void set_all_ability_edits(App& app) { set_ability_edits(app, item_text(app.main, id::kSetStatsValue, 2)); }

void ApplyHotkeyPreset(App& app) {
    using enum id::PhysiqueRow;
    constexpr id::PhysiqueRow kPlusSeven[] = {kHeadLength, kHeadWidth, kHeadDepth, kChestSize,
                                              kThighSize,  kCalfSize,  kLegLength};
    constexpr id::PhysiqueRow kMinusSeven[] = {kShoulderWidth, kWaistSize};
    constexpr int kUntucked = 1;
    for (id::PhysiqueRow row : kPlusSeven) SetDlgItemTextW(app.AppearancePane, id::physique_edit(row), L"7");
    for (id::PhysiqueRow row : kMinusSeven) SetDlgItemTextW(app.AppearancePane, id::physique_edit(row), L"-7");
    if (keeps_custom_skin_colour(app.state.GameVersion)) {
        SendDlgItemMessageW(app.AppearancePane, id::kSkinColour, CB_SETCURSEL, kCustomSkinColour, 0);
    }
    // Acts as a click on the button: the high word of WPARAM is 0, which is BN_CLICKED.
    // SendMessageW returns only after the handler has run, so the two settings below have the last
    // word on their controls.
    SendMessageW(app.AppearancePane, WM_COMMAND, WPARAM(id::kRandomize), LPARAM(GetDlgItem(app.AppearancePane, id::kRandomize)));
    CheckDlgButton(app.main, id::kEditedPlayer, BST_CHECKED);
    SendDlgItemMessageW(app.AppearancePane, id::kShirttail, CB_SETCURSEL, kUntucked, 0);
}

}  // namespace fe::ui
