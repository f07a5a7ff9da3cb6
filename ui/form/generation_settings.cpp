#include "ui/form/generation_settings.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>

#include "edit_io/generation_traits.h"
#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/form/pane_texts.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// The seven abilities that PES20 and PES21 name differently; before, each
// has its pane label from the league recipe (kAbilityLabels).
struct AbilityName {
    int label_id;
    const wchar_t* pes20_on;
};
constexpr std::array<AbilityName, 7> kAbilityNames = {{
    {id::ability_label(0), L"Offensive Awareness:"},
    {id::ability_label(7), L"Curl:"},
    {id::ability_label(9), L"Defensive Awareness:"},
    {id::ability_label(13), L"Acceleration:"},
    {id::kBalanceLabel, L"Balance:"},
    {id::ability_label(18), L"GK Awareness:"},
    {id::ability_label(22), L"GK Reach:"},
}};
const wchar_t* base_label(const AbilityName& name) {
    return kAbilityLabels[std::size_t(name.label_id - id::kFirstAbilityLabel)];
}

// The ability labels a generation shows beyond the base ones. What it
// stores and knows (the "Custom" skin colour, physical contact, the skill
// boxes, tight possession and aggression, the motion ranges and the playing
// styles) follows edit_io/generation_traits.h.
struct AbilityLabels {
    int generation;
    const wchar_t* balance_label;  // label 1344 before PES20; null = keep
    bool later_names;              // the abilities' names from PES20 on
};

const std::array<AbilityLabels, 6> kAbilityLabelsByGeneration = {{
    {16, L"Body Balance:", false},
    {17, nullptr, false},
    {18, L"Strength on Ball:", false},
    {19, L"Unwavering Balance:", false},
    {20, nullptr, true},
    {21, nullptr, true},
}};

constexpr int kCustomSkinIndex = 7;

void enable(HWND pane, int id, bool enabled) {
    HWND control = GetDlgItem(pane, id);
    if (!control) return;
    EnableWindow(control, enabled);
    InvalidateRect(control, nullptr, TRUE);
}

void set_custom_skin(const App& app, bool present) {
    HWND list = GetDlgItem(app.AppearancePane, id::kSkinColour);
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    if (present && count < LRESULT(kSkinColours.size()))
        SendMessageW(list, CB_ADDSTRING, 0, LPARAM(kSkinColours[kCustomSkinIndex]));
    if (!present && count > kCustomSkinIndex) SendMessageW(list, CB_DELETESTRING, kCustomSkinIndex, 0);
}

void set_motion_ranges(const App& app, int generation) {
    for (int k = 0; k < int(kMotionRows.size()); ++k) {
        const MotionRow& row = kMotionRows[std::size_t(k)];
        SendDlgItemMessageW(app.AppearancePane, id::kFirstMotionEdit + 2 * k + 1, UDM_SETRANGE, 0,
                            MAKELPARAM(row.floor, motion_count(generation, row.motion)));
    }
}

bool holds_items(HWND list, ItemList items) {
    if (SendMessageW(list, CB_GETCOUNT, 0, 0) != LRESULT(items.size())) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, i, 0);
        if (length < 0) return false;
        std::wstring text(std::size_t(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, LPARAM(text.data()));
        text.resize(std::size_t(length));
        if (text != items[i]) return false;
    }
    return true;
}

// Refilled only when it holds another list, so that the shown style stays.
void set_play_styles(const App& app, ItemList styles) {
    HWND list = GetDlgItem(app.main, id::kPlayingStyle);
    if (holds_items(list, styles)) return;
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const wchar_t* style : styles) SendMessageW(list, CB_ADDSTRING, 0, LPARAM(style));
    SendMessageW(list, CB_SETCURSEL, 0, 0);
}

void enable_pes20_abilities(const App& app, bool enabled) {
    for (int control : {id::kTightPossessionEdit, id::kTightPossessionLabel, id::kAggressionEdit,
                        id::kAggressionLabel})
        enable(app.StatsPane, control, enabled);
}

void set_physical_contact(const App& app, bool enabled) {
    enable(app.StatsPane, id::kPhysicalContactEdit, enabled);
    enable(app.StatsPane, id::kPhysicalContactLabel, enabled);
}

}  // namespace

void apply_base_state(App& app) {
    app.form_as_shown = false;  // the skill boxes are written here, not by ShowPlayer
    for (int box = id::kFirstLateSkill; box <= id::kLastSkill; ++box) {
        CheckDlgButton(app.StatsPane, box, BST_UNCHECKED);
        enable(app.StatsPane, box, false);
    }
    enable_pes20_abilities(app, false);
    set_physical_contact(app, true);
    set_custom_skin(app, false);
    for (const AbilityName& name : kAbilityNames) SetDlgItemTextW(app.StatsPane, name.label_id, base_label(name));
    set_motion_ranges(app, kFirstGeneration);
}

void apply_generation_settings(App& app, int generation) {
    if (!generation_traits(generation)) return;
    app.form_as_shown = false;  // the lists' items change here, and with them their selections
    if (keeps_custom_skin_colour(generation)) set_custom_skin(app, true);
    if (!stores_field(generation, PlayerField::phys_cont)) set_physical_contact(app, false);
    if (stores_field(generation, PlayerField::tight_possession)) enable_pes20_abilities(app, true);
    for (const AbilityLabels& labels : kAbilityLabelsByGeneration) {
        if (labels.generation != generation) continue;
        if (labels.balance_label) SetDlgItemTextW(app.StatsPane, id::kBalanceLabel, labels.balance_label);
        if (labels.later_names) {
            for (const AbilityName& name : kAbilityNames) SetDlgItemTextW(app.StatsPane, name.label_id, name.pes20_on);
        }
    }
    set_motion_ranges(app, generation);
    set_play_styles(app, play_style_items(generation));
    const int last_skill = id::kFirstSkill + skill_card_count(generation) - 1;
    for (int box = id::kFirstLateSkill; box <= last_skill; ++box) enable(app.StatsPane, box, true);
}

}  // namespace fe::ui
