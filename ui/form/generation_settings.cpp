#include "ui/form/generation_settings.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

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

// The enabled states and captions of a load, gathered and then set once
// each, only where they change: the base state turns some 30 controls off
// and most generations turn them back on, every change a repaint (and under
// Wine a call to its server per message to a subclassed control).
class PaneChanges {
public:
    void enable(HWND pane, int id, bool enabled) { put(enabled_, GetDlgItem(pane, id), enabled); }
    void caption(HWND pane, int id, const wchar_t* text) { put(captions_, GetDlgItem(pane, id), text); }
    void apply() const {
        for (const auto& [control, enabled] : enabled_) {
            if (!control || (IsWindowEnabled(control) != FALSE) == enabled) continue;
            EnableWindow(control, enabled);
            InvalidateRect(control, nullptr, TRUE);
        }
        for (const auto& [control, text] : captions_) {
            if (control && window_text(control, kCaptionChars) != text) SetWindowTextW(control, text);
        }
    }

private:
    static constexpr int kCaptionChars = 64;
    template <typename Value>
    static void put(std::vector<std::pair<HWND, Value>>& changes, HWND control, Value value) {
        const auto found = std::find_if(changes.begin(), changes.end(), [&](const auto& change) { return change.first == control; });
        if (found != changes.end()) found->second = value;
        else changes.emplace_back(control, value);
    }
    std::vector<std::pair<HWND, bool>> enabled_;
    std::vector<std::pair<HWND, const wchar_t*>> captions_;
};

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

void enable_pes20_abilities(const App& app, PaneChanges& changes, bool enabled) {
    for (int control : {id::kTightPossessionEdit, id::kTightPossessionLabel, id::kAggressionEdit,
                        id::kAggressionLabel})
        changes.enable(app.StatsPane, control, enabled);
}

void set_physical_contact(const App& app, PaneChanges& changes, bool enabled) {
    changes.enable(app.StatsPane, id::kPhysicalContactEdit, enabled);
    changes.enable(app.StatsPane, id::kPhysicalContactLabel, enabled);
}

// The base state but the motion ranges.
void base_state(App& app, PaneChanges& changes) {
    app.form_as_shown = false;  // the skill boxes are written here, not by ShowPlayer
    for (int box = id::kFirstLateSkill; box <= id::kLastSkill; ++box) {
        CheckDlgButton(app.StatsPane, box, BST_UNCHECKED);
        changes.enable(app.StatsPane, box, false);
    }
    enable_pes20_abilities(app, changes, false);
    set_physical_contact(app, changes, true);
    set_custom_skin(app, false);
    for (const AbilityName& name : kAbilityNames) changes.caption(app.StatsPane, name.label_id, base_label(name));
}

void generation_state(App& app, int generation, PaneChanges& changes) {
    app.form_as_shown = false;  // the lists' items change here, and with them their selections
    if (keeps_custom_skin_colour(generation)) set_custom_skin(app, true);
    if (!stores_field(generation, PlayerField::phys_cont)) set_physical_contact(app, changes, false);
    if (stores_field(generation, PlayerField::tight_possession)) enable_pes20_abilities(app, changes, true);
    for (const AbilityLabels& labels : kAbilityLabelsByGeneration) {
        if (labels.generation != generation) continue;
        if (labels.balance_label) changes.caption(app.StatsPane, id::kBalanceLabel, labels.balance_label);
        if (labels.later_names) {
            for (const AbilityName& name : kAbilityNames) changes.caption(app.StatsPane, name.label_id, name.pes20_on);
        }
    }
    set_motion_ranges(app, generation);
    set_play_styles(app, play_style_items(generation));
    const int last_skill = id::kFirstSkill + skill_card_count(generation) - 1;
    for (int box = id::kFirstLateSkill; box <= last_skill; ++box) changes.enable(app.StatsPane, box, true);
}

}  // namespace

void apply_base_state(App& app) {
    PaneChanges changes;
    base_state(app, changes);
    changes.apply();
    set_motion_ranges(app, kFirstGeneration);
}

void apply_generation_settings(App& app, int generation, bool from_base_state) {
    if (!generation_traits(generation)) {
        if (from_base_state) apply_base_state(app);
        return;
    }
    PaneChanges changes;
    if (from_base_state) base_state(app, changes);
    generation_state(app, generation, changes);  // its motion ranges replace the base ones
    changes.apply();
}

}  // namespace fe::ui
