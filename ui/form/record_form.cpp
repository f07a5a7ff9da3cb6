#include "ui/form/record_form.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "edit_io/generation_traits.h"
#include "model/text.h"
#include "tools/player_templates.h"
#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// The window that holds a form control: the main window or one of the panes.
enum class ControlParent : std::uint8_t { MainWindow, StatsPane, AppearancePane, TeamPane };

// How one control carries its field.
enum class Transfer : std::uint8_t {
    Number,      // decimal text of (stored value + offset)
    List,        // selected item = stored value
    Check,       // checked = non-zero
    Slider,      // trackbar position
    Name,        // UTF-16 text
    ShirtName,   // 8-bit text, stored upper-cased
    PlayStyle,   // PES16 has no code 16: later codes sit one item lower
    CopyFlag,    // checking also sets the seven copy flags
    Shirttail,   // any item but the first reads as 1
    SkinColour,  // PES18 on has no "Custom" (7) item
};

constexpr GenerationSet kAll = GenerationSet::all();

constexpr int kEmpty = INT_MIN;  // clear value: empty text
constexpr int kDefaultReadChars = 17;

struct FormRow {
    int control;
    ControlParent parent;
    PlayerField field;
    int element;
    Transfer how;
    int offset = 0;  // shown = stored + offset
    int clear = 0;   // stored value shown when no player is selected (kEmpty: empty text)
    GenerationSet generations = kAll;  // shown and read in these only
};

// A row of a field's first (or only) element.
FormRow field_row(int control, ControlParent parent, PlayerField field, Transfer how, int offset = 0, int clear = 0) {
    return FormRow{control, parent, field, 0, how, offset, clear};
}
// A row shown and read only in the generations that store its field.
FormRow only_where_stored(FormRow base) {
    base.generations = generations_storing(base.field);
    return base;
}

// Skill k has a check box only in the generations whose card list is long enough.
GenerationSet generations_with_skill_card(int k) {
    return GenerationSet::where([k](int generation) { return k < skill_card_count(generation); });
}

// The player controls in the order ShowPlayer fills them. A control that a
// generation does not fill is not read in it either: it still holds the
// clear value or a player of another generation, never this player's data.
std::vector<FormRow> build_player_rows() {
    using F = PlayerField;
    using T = Transfer;
    constexpr ControlParent M = ControlParent::MainWindow, S = ControlParent::StatsPane, A = ControlParent::AppearancePane;
    std::vector<FormRow> rows = {
        field_row(id::kPlayerName, M, F::name, T::Name, 0, kEmpty),
        field_row(id::kPlayerIdEdit, M, F::player_id, T::Number, 0, kEmpty),
        field_row(id::kShirtNameEdit, M, F::shirt_name, T::ShirtName, 0, kEmpty),
        field_row(id::kNationalityEdit, M, F::nationality, T::Number, 0, kEmpty),
        field_row(id::kHeightEdit, M, F::height, T::Number, 0, kEmpty),
        field_row(id::kWeightEdit, M, F::weight, T::Number, 0, kEmpty),
        field_row(id::kAgeEdit, M, F::age, T::Number, 0, kEmpty),
        field_row(id::kEditedPlayer, M, F::edited_flag, T::Check),
        field_row(id::kStrongerFoot, M, F::strong_foot, T::List),
        only_where_stored(field_row(id::kDribbleHand, A, F::dribble_hand, T::List)),
        field_row(id::kRegisteredPosition, M, F::reg_pos, T::List),
        field_row(id::kPlayingStyle, M, F::play_style, T::PlayStyle),
    };
    for (int k = 0; k < 13; ++k) rows.push_back({id::kFirstSlider + k, S, F::playable_positions, k, T::Slider});
    for (int k = 0; k < id::kComStyleCount; ++k) rows.push_back({id::kFirstComStyle + k, S, F::com_styles, k, T::Check});
    for (int k = 0; k < id::kSkillCount; ++k) {
        const GenerationSet generations = generations_with_skill_card(k);
        rows.push_back({id::kFirstSkill + k, S, F::skills, k, T::Check, 0, 0, generations});
    }
    const auto& abilities = ability_fields();
    for (int k = 0; k < kAbilityCount; ++k) {
        // Physical contact (not in PES16), tight possession and aggression (PES20 on).
        rows.push_back(only_where_stored(field_row(id::kFirstAbilityEdit + 2 * k, S, abilities[std::size_t(k)], T::Number, 0, 40)));
    }
    rows.insert(rows.end(), {
        field_row(id::kWeakFootUseEdit, S, F::weak_foot_use, T::Number, 1),
        field_row(id::kWeakFootAccEdit, S, F::weak_foot_acc, T::Number, 1),
        field_row(id::kFormEdit, S, F::form, T::Number, 1),
        field_row(id::kInjuryEdit, S, F::injury_resist, T::Number, 1),
        only_where_stored(field_row(id::kStarRatingEdit, A, F::star_rating, T::Number)),
        only_where_stored(field_row(id::kPlayingAttitudeEdit, A, F::playing_attitude, T::Number)),
        field_row(id::kEditedFace, A, F::edited_face, T::Check),
        field_row(id::kEditedHairstyle, A, F::edited_hairstyle, T::Check),
        field_row(id::kEditedPhysique, A, F::edited_physique, T::Check),
        field_row(id::kEditedStripStyle, A, F::edited_strip_style, T::Check),
        field_row(id::kIsCopyCheck, A, F::is_copy, T::CopyFlag),
        field_row(id::kModelIdEdit, A, F::model_id, T::Number),
    });
    // Physique values are stored 0..14 and shown -7..7; the head rows come
    // first on the pane but last in the record.
    constexpr int kHeadElements[] = {11, 12, 13};
    for (int k = 0; k < 3; ++k) {
        const int control = id::physique_edit(id::PhysiqueRow(id::kHeadLength + k));
        rows.push_back({control, A, F::physique, kHeadElements[k], T::Number, -7, 7});
    }
    for (int k = 0; k < 11; ++k) {
        const int control = id::physique_edit(id::PhysiqueRow(id::kNeckLength + k));
        rows.push_back({control, A, F::physique, k, T::Number, -7, 7});
    }
    rows.insert(rows.end(), {
        field_row(id::kSkinColour, A, F::skin_color, T::SkinColour),
        field_row(id::kEyeColour, A, F::eye_color, T::List),
        field_row(id::kBootsIdEdit, A, F::boots_id, T::Number),
        field_row(id::kGlovesIdEdit, A, F::gloves_id, T::Number),
        field_row(id::kWristTaping, A, F::wrist_taping, T::List),
        field_row(id::kGlassesStyle, A, F::glasses_style, T::List),
        field_row(id::kGlassesColour, A, F::accessory_color, T::List),
        field_row(id::kSleeves, A, F::sleeves, T::List),
        field_row(id::kInners, A, F::inners, T::List),
        field_row(id::kSockLength, A, F::sock_length, T::List),
        field_row(id::kUndershorts, A, F::undershorts, T::List),
        field_row(id::kShirttail, A, F::shirttail, T::Shirttail),
        field_row(id::kAnkleTapingCheck, A, F::ankle_taping, T::Check),
        field_row(id::kGlovesCheck, A, F::gloves, T::Check),
    });
    constexpr PlayerField kMotions[] = {F::dribble_hunch_motion, F::dribble_arm_motion, F::run_hunch_motion,
                                        F::run_arm_motion,       F::corner_kick_motion, F::free_kick_motion,
                                        F::penalty_kick_motion};
    for (int k = 0; k < 7; ++k) rows.push_back(field_row(id::kFirstMotionEdit + 2 * k, A, kMotions[k], T::Number, 1));
    rows.insert(rows.end(), {
        field_row(id::kGoalCelebration1Edit, A, F::goal_celebration_1, T::Number),
        field_row(id::kGoalCelebration2Edit, A, F::goal_celebration_2, T::Number),
        only_where_stored(field_row(id::kDribblingMotionEdit, A, F::dribble_motion, T::Number)),
    });
    return rows;
}

const std::vector<FormRow>& player_rows() {
    static const std::vector<FormRow> rows = build_player_rows();
    return rows;
}

enum class TeamTransfer : std::uint8_t {
    Number,       // decimal
    Name,         // UTF-16 text; a change sets team_flag
    Abbr,         // 8-bit text upper-cased; a change sets team_flag
    ShirtNumber,  // the shown player's slot
    Captain,      // shown only: a click sets the captain at once
    Stadium,      // a change sets stadium_flag
};

struct TeamRow {
    int control;
    ControlParent parent;
    TeamField field;
    TeamTransfer how;
    int read_chars = kDefaultReadChars;
};

// Every team control, in the order ShowPlayer fills them. The stadium edit
// is read whole: PES19 and later hold 16-bit stadium IDs, and a cut-off
// read would change the stored ID on every commit.
constexpr TeamRow kTeamRows[] = {
    {id::kTeamNameEdit, ControlParent::MainWindow, TeamField::team_name, TeamTransfer::Name, 69},
    {id::kTeamIdEdit, ControlParent::MainWindow, TeamField::team_id, TeamTransfer::Number},
    {id::kTeamAbbrEdit, ControlParent::MainWindow, TeamField::team_abbr, TeamTransfer::Abbr, 3},
    {id::kShirtNumberEdit, ControlParent::MainWindow, TeamField::shirt_numbers, TeamTransfer::ShirtNumber},
    {id::kIsCaptain, ControlParent::MainWindow, TeamField::captain_slot, TeamTransfer::Captain},
    {id::kColour1Red, ControlParent::TeamPane, TeamField::color1_r, TeamTransfer::Number, 3},
    {id::kColour1Green, ControlParent::TeamPane, TeamField::color1_g, TeamTransfer::Number, 3},
    {id::kColour1Blue, ControlParent::TeamPane, TeamField::color1_b, TeamTransfer::Number, 3},
    {id::kColour2Red, ControlParent::TeamPane, TeamField::color2_r, TeamTransfer::Number, 3},
    {id::kColour2Green, ControlParent::TeamPane, TeamField::color2_g, TeamTransfer::Number, 3},
    {id::kColour2Blue, ControlParent::TeamPane, TeamField::color2_b, TeamTransfer::Number, 3},
    {id::kManagerIdEdit, ControlParent::TeamPane, TeamField::manager_id, TeamTransfer::Number, 8},
    {id::kStadiumIdEdit, ControlParent::TeamPane, TeamField::stadium_id, TeamTransfer::Stadium},
};

HWND parent_handle(const App& app, ControlParent parent) {
    switch (parent) {
        case ControlParent::MainWindow: return app.main;
        case ControlParent::StatsPane: return app.StatsPane;
        case ControlParent::AppearancePane: return app.AppearancePane;
        case ControlParent::TeamPane: return app.TeamPane;
    }
    return nullptr;
}

// A window that holds form controls, with the app's lookup of them.
struct FormWindow {
    HWND handle;
    FormControls& controls;
};
FormWindow parent_window(const App& app, ControlParent parent) {
    return FormWindow{parent_handle(app, parent), app.form_controls};
}

// The C library's decimal rule: leading blanks and a sign, digits up to the
// first non-digit, no digits reads 0.
long long decimal_of(const std::wstring& text) { return std::wcstoll(text.c_str(), nullptr, 10); }

std::wstring widened(const char* bytes, std::size_t capacity) { return to_wide(widen_8bit(bytes, capacity)); }

// Upper-cased 8-bit text of at most `max_bytes` bytes, zero-filled to `capacity`.
void store_upper_8bit(char* buffer, std::size_t capacity, const std::wstring& text, std::size_t max_bytes) {
    std::fill(buffer, buffer + capacity, '\0');
    for (std::size_t i = 0; i < text.size() && i < max_bytes && i + 1 < capacity; ++i) {
        wchar_t unit = text[i];
        if (unit >= L'a' && unit <= L'z') unit = wchar_t(unit - L'a' + L'A');
        buffer[i] = narrow_8bit(char16_t(unit));
    }
}

std::size_t shirt_name_bytes(int generation) { return std::size_t(generation_traits(generation)->form_shirt_name_bytes); }

// Looking a control up by its ID costs Wine a call to its server each time,
// and a player switch reads and writes some 300 controls: the form's
// controls are looked up once and checked cheaply on every use.
HWND control_at(FormWindow window, int id) {
    FormControls& known = window.controls;
    const std::uint64_t key = (std::uint64_t(reinterpret_cast<std::uintptr_t>(window.handle)) << 16) ^ std::uint64_t(id);
    const auto found = known.find(key);
    if (found != known.end() && IsWindow(found->second) && GetParent(found->second) == window.handle &&
        GetDlgCtrlID(found->second) == id) {
        return found->second;
    }
    HWND control = GetDlgItem(window.handle, id);
    known[key] = control;
    return control;
}

std::wstring read_text(FormWindow window, int id, int max_chars) { return window_text(control_at(window, id), max_chars); }

// Texts are stored only when they read differently: the bytes after a
// stored text's terminator stay as the file had them.
template <std::size_t Capacity>
void store_changed_text16(char16_t (&stored)[Capacity], const std::wstring& text) {
    const std::u16string typed = to_u16(text);
    if (typed != text16_view(stored, Capacity)) store_text16(stored, Capacity, typed);
}
// 8-bit texts are stored upper-cased, at most `max_bytes` of them.
template <std::size_t Capacity>
void store_changed_upper_8bit(char (&stored)[Capacity], const std::wstring& text, std::size_t max_bytes) {
    char typed[Capacity]{};
    store_upper_8bit(typed, Capacity, text, max_bytes);
    if (widened(typed, Capacity) != widened(stored, Capacity)) std::copy(std::begin(typed), std::end(typed), stored);
}

LRESULT send_to(FormWindow window, int id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    HWND control = control_at(window, id);
    return control ? SendMessageW(control, message, wparam, lparam) : 0;
}
bool is_checked(FormWindow window, int id) { return send_to(window, id, BM_GETCHECK) == BST_CHECKED; }
int selected_item(FormWindow window, int id) { return int(send_to(window, id, CB_GETCURSEL)); }

// What a control holds, in the terms of the form's snapshot: its text, "1"
// or "0" for a check box, the selected item or the slider's position in
// decimal.
enum class Holds : std::uint8_t { Text, Check, Item, Position };

constexpr int kSnapshotChars = 256;
std::wstring held_contents(FormWindow window, int control, Holds holds) {
    switch (holds) {
        case Holds::Text: return read_text(window, control, kSnapshotChars);
        case Holds::Check: return is_checked(window, control) ? L"1" : L"0";
        case Holds::Item: return std::to_wstring(selected_item(window, control));
        case Holds::Position: return std::to_wstring(send_to(window, control, TBM_GETPOS));
    }
    return {};
}

// What the form puts in a control: a text, or a check state, item or slider position.
struct Shown {
    Holds holds;
    long long number = 0;
    std::wstring text = {};
};
Shown shown_text(std::wstring text) { return Shown{Holds::Text, 0, std::move(text)}; }

std::wstring contents_of(const Shown& shown) {
    switch (shown.holds) {
        case Holds::Text: return shown.text;
        case Holds::Check: return shown.number != 0 ? L"1" : L"0";
        case Holds::Item:
        case Holds::Position: return std::to_wstring(shown.number);
    }
    return {};
}

void put(FormWindow window, int control, const Shown& shown) {
    switch (shown.holds) {
        case Holds::Text:
            if (HWND handle = control_at(window, control)) SetWindowTextW(handle, shown.text.c_str());
            return;
        case Holds::Check: send_to(window, control, BM_SETCHECK, shown.number != 0 ? BST_CHECKED : BST_UNCHECKED); return;
        case Holds::Item: send_to(window, control, CB_SETCURSEL, WPARAM(shown.number)); return;
        case Holds::Position: send_to(window, control, TBM_SETPOS, TRUE, LPARAM(shown.number)); return;
    }
}

// The form's writes while a player is shown, control after control in
// snapshot order. A control is set only when what it holds differs from
// what it is to show: every set repaints it, and a switch mostly shows what
// the form showed already. What it holds is read from it, or, while nothing
// but ShowPlayer has written the form since its snapshot, taken from that
// snapshot: under Wine every message to a subclassed control costs a call
// to the Wine server. `now` gathers what the controls hold afterwards, the
// next snapshot.
class FormWriter {
public:
    explicit FormWriter(const std::vector<std::wstring>* held = nullptr) : held_(held) {}
    void show(FormWindow window, int control, const Shown& shown) {
        const std::wstring wanted = contents_of(shown);
        const std::size_t at = now.size();
        std::wstring contents = held_ && at < held_->size() ? (*held_)[at] : held_contents(window, control, shown.holds);
        if (contents != wanted) {
            put(window, control, shown);
            contents = held_contents(window, control, shown.holds);  // as the control took it
        }
        now.push_back(std::move(contents));
    }
    std::vector<std::wstring> now;

private:
    const std::vector<std::wstring>* held_;
};

// How stored value `value` of a numeric or list row is shown.
Shown shown_value(const FormRow& form_row, int generation, long long value) {
    switch (form_row.how) {
        case Transfer::List:
        case Transfer::Shirttail:
        case Transfer::SkinColour: return Shown{Holds::Item, value};
        case Transfer::PlayStyle: return Shown{Holds::Item, listed_play_style(generation, int(value))};
        case Transfer::Check:
        case Transfer::CopyFlag: return Shown{Holds::Check, value != 0 ? 1 : 0};
        case Transfer::Slider: return Shown{Holds::Position, value};
        case Transfer::Number:
        case Transfer::Name:
        case Transfer::ShirtName: break;
    }
    return shown_text(std::to_wstring(value + form_row.offset));
}

void show_player_row(App& app, FormWriter& form, const FormRow& form_row, PlayerEntry& player) {
    FormWindow window = parent_window(app, form_row.parent);
    const int generation = app.state.GameVersion;
    const FieldInfo& field = player_field(form_row.field);
    switch (form_row.how) {
        case Transfer::Name:  // the record's texts: UTF-16 (the name) and 8-bit (the shirt name)
            form.show(window, form_row.control, shown_text(to_wide(text16_view(player.name, std::size(player.name)))));
            return;
        case Transfer::ShirtName:
            form.show(window, form_row.control, shown_text(widened(player.shirt_name, std::size(player.shirt_name))));
            return;
        case Transfer::SkinColour:
            if (!keeps_custom_skin_colour(generation) && player.skin_color == kCustomSkinColour) {  // no "Custom" item
                player.skin_color = 0;
                player.modified = 1;
            }
            break;
        default: break;
    }
    long long value = get_element(&player, field, form_row.element);
    if (field.is_signed()) value = std::int32_t(std::uint32_t(value));
    form.show(window, form_row.control, shown_value(form_row, generation, value));
}

void clear_player_row(const App& app, FormWriter& form, const FormRow& form_row) {
    FormWindow window = parent_window(app, form_row.parent);
    form.show(window, form_row.control,
              form_row.clear == kEmpty ? shown_text(L"") : shown_value(form_row, app.state.GameVersion, form_row.clear));
}

void read_player_row(const App& app, const FormRow& form_row, PlayerEntry& player) {
    FormWindow window = parent_window(app, form_row.parent);
    const int generation = app.state.GameVersion;
    const FieldInfo& field = player_field(form_row.field);
    auto store = [&](long long value) { set_element(&player, field, form_row.element, std::uint32_t(value)); };
    switch (form_row.how) {
        case Transfer::Number:
            store(decimal_of(read_text(window, form_row.control, kDefaultReadChars)) - form_row.offset);
            return;
        case Transfer::Check: store(is_checked(window, form_row.control) ? 1 : 0); return;
        case Transfer::Slider: store(send_to(window, form_row.control, TBM_GETPOS)); return;
        case Transfer::Name:
            store_changed_text16(player.name, read_text(window, form_row.control, player_name_chars(generation)));
            return;
        case Transfer::ShirtName: {
            const std::size_t bytes = shirt_name_bytes(generation);
            store_changed_upper_8bit(player.shirt_name, read_text(window, form_row.control, int(bytes)), bytes);
            return;
        }
        case Transfer::CopyFlag:
            if (!is_checked(window, form_row.control)) {
                player.is_copy = 0;
                return;
            }
            player.is_copy = player.copy_flag_1 = player.copy_flag_2 = player.copy_flag_3 = 1;
            player.copy_flag_4 = player.copy_flag_5 = player.copy_flag_6 = player.copy_flag_7 = 1;
            return;
        case Transfer::List:
        case Transfer::SkinColour:
        case Transfer::PlayStyle:
        case Transfer::Shirttail: break;
    }
    // A list that shows no item (the stored value lies beyond its items)
    // keeps the stored value rather than storing the "no selection" marker.
    const int item = selected_item(window, form_row.control);
    if (item < 0) return;
    if (form_row.how == Transfer::Shirttail) store(item != 0 ? 1 : 0);
    else if (form_row.how == Transfer::PlayStyle) store(stored_play_style(generation, int(item)));
    else store(item);
}

// How a team control shows `team`; `slot` < 0 shows no shirt number and no captain.
Shown shown_team_row(const TeamRow& team_row, const TeamEntry& team, int slot, std::uint32_t player_id) {
    switch (team_row.how) {
        case TeamTransfer::Name: return shown_text(to_wide(text16_view(team.team_name, std::size(team.team_name))));
        case TeamTransfer::Abbr: return shown_text(widened(team.team_abbr, std::size(team.team_abbr)));
        case TeamTransfer::ShirtNumber: return shown_text(std::to_wstring(slot >= 0 ? team.shirt_numbers[slot] : 0));
        case TeamTransfer::Captain:
            return Shown{Holds::Check,
                         slot >= 0 && team.captain_slot < kSquadSlots && team.squad_ids[team.captain_slot] == player_id};
        case TeamTransfer::Number:
        case TeamTransfer::Stadium: break;
    }
    return shown_text(std::to_wstring(get_element(&team, team_field(team_row.field), 0)));
}

void show_team(const App& app, FormWriter& form, const TeamEntry& team, int slot, std::uint32_t player_id) {
    for (const TeamRow& team_row : kTeamRows) {
        form.show(parent_window(app, team_row.parent), team_row.control, shown_team_row(team_row, team, slot, player_id));
    }
    InvalidateRect(control_at(parent_window(app, ControlParent::TeamPane), id::kSwatch1), nullptr, TRUE);
    InvalidateRect(control_at(parent_window(app, ControlParent::TeamPane), id::kSwatch2), nullptr, TRUE);
}

void read_team_row(const App& app, const TeamRow& team_row, int slot, TeamEntry& team) {
    FormWindow window = parent_window(app, team_row.parent);
    const std::wstring text = read_text(window, team_row.control, team_row.read_chars);
    const FieldInfo& field = team_field(team_row.field);
    switch (team_row.how) {
        // The commit sets team_flag for a changed name or abbreviation.
        case TeamTransfer::Name: store_changed_text16(team.team_name, text); return;
        case TeamTransfer::Abbr: store_changed_upper_8bit(team.team_abbr, text, std::size_t(team_row.read_chars)); return;
        case TeamTransfer::ShirtNumber: {
            long long number = decimal_of(text);
            number = std::min<long long>(number, generation_traits(app.state.GameVersion)->max_shirt_number);
            set_element(&team, field, slot, std::uint32_t(number));
            return;
        }
        case TeamTransfer::Captain: return;
        case TeamTransfer::Stadium:  // the commit sets stadium_flag for a changed ID
        case TeamTransfer::Number: set_element(&team, field, 0, std::uint32_t(decimal_of(text))); return;
    }
}

// A control's raw contents as text: what the user sees, before any rule of
// the transfer is applied to it.
Holds holds_of(Transfer how) {
    switch (how) {
        case Transfer::Number:
        case Transfer::Name:
        case Transfer::ShirtName: return Holds::Text;
        case Transfer::Check:
        case Transfer::CopyFlag: return Holds::Check;
        case Transfer::Slider: return Holds::Position;
        case Transfer::List:
        case Transfer::SkinColour:
        case Transfer::PlayStyle:
        case Transfer::Shirttail: break;
    }
    return Holds::Item;
}

std::vector<std::wstring> capture_player_form(const App& app) {
    std::vector<std::wstring> contents;
    for (const FormRow& form_row : player_rows()) {
        if (form_row.generations.contains(app.state.GameVersion)) {
            contents.push_back(held_contents(parent_window(app, form_row.parent), form_row.control, holds_of(form_row.how)));
        }
    }
    return contents;
}

std::vector<std::wstring> capture_team_form(const App& app) {
    std::vector<std::wstring> contents;
    for (const TeamRow& team_row : kTeamRows) {
        contents.push_back(held_contents(parent_window(app, team_row.parent), team_row.control,
                                         team_row.how == TeamTransfer::Captain ? Holds::Check : Holds::Text));
    }
    return contents;
}

void clear_player_form(App& app) {
    FormWriter form;
    for (const FormRow& form_row : player_rows()) {
        if (form_row.generations.contains(app.state.GameVersion)) clear_player_row(app, form, form_row);
    }
    FormWriter team_form;
    if (app.state.valid_team(app.browse.CurrentTeam)) show_team(app, team_form, app.state.Teams[app.browse.CurrentTeam], -1, 0);
}

}  // namespace

void ShowPlayer(App& app, int player_index) {
    EditorState& state = app.state;
    // The snapshot is what the controls hold while only ShowPlayer has
    // written them since it was taken.
    const bool held_known = app.form_as_shown && app.shown_form.generation == state.GameVersion;
    app.form_as_shown = false;
    if (!state.valid_player(player_index)) {
        clear_player_form(app);
        app.FormPlayer = -1;  // a cleared form is nobody's data
        return;
    }
    // Its team link is refreshed below: reported, so that the undo step of a
    // command that moved players puts the link back too.
    PlayerEntry& player = state.player_for_edit(player_index);
    FormWriter player_form(held_known ? &app.shown_form.player : nullptr);
    for (const FormRow& form_row : player_rows()) {
        if (form_row.generations.contains(state.GameVersion)) show_player_row(app, player_form, form_row, player);
    }
    const SquadPlace place = state.Index.squad_place(player.player_id);
    std::vector<std::wstring> team_contents;
    if (state.valid_team(place.team_index)) {
        player.team_index = place.team_index;
        player.squad_slot = place.slot;
        FormWriter team_form(held_known ? &app.shown_form.team : nullptr);
        show_team(app, team_form, state.Teams[std::size_t(place.team_index)], place.slot, player.player_id);
        team_contents = std::move(team_form.now);
    } else {  // the team controls keep what they showed
        team_contents = held_known ? app.shown_form.team : capture_team_form(app);
    }
    app.FormPlayer = player_index;
    app.shown_form = FormSnapshot{std::move(player_form.now), std::move(team_contents), state.GameVersion};
    app.form_as_shown = true;
}

int ShownPlayerIndex(const App& app) {
    // The form may still show the player of the previous list (or the first
    // player after a load) while no row is picked.
    return app.state.valid_player(app.FormPlayer) ? app.FormPlayer : -1;
}

// A form that only ShowPlayer wrote since its snapshot is the snapshot:
// not read back (some 150 controls' texts and states).
bool PlayerFormChanged(const App& app) {
    return !app.form_as_shown && capture_player_form(app) != app.shown_form.player;
}

bool TeamFormChanged(const App& app) { return !app.form_as_shown && capture_team_form(app) != app.shown_form.team; }

PlayerEntry ReadPlayerForm(const App& app, int player_index) {
    PlayerEntry copy = app.state.Players.at(std::size_t(player_index));
    copy.modified = 1;
    for (const FormRow& form_row : player_rows()) {
        if (form_row.generations.contains(app.state.GameVersion)) read_player_row(app, form_row, copy);
    }
    return copy;
}

bool ReadTeamForm(const App& app, int player_index, TeamEntry& out) {
    const EditorState& state = app.state;
    if (!state.valid_player(player_index)) return false;
    const PlayerEntry& player = state.Players[std::size_t(player_index)];
    if (!state.valid_team(player.team_index) || player.squad_slot < 0 || player.squad_slot >= kSquadSlots) return false;
    out = state.Teams[std::size_t(player.team_index)];
    out.modified = 1;
    for (const TeamRow& team_row : kTeamRows) read_team_row(app, team_row, player.squad_slot, out);
    return true;
}

}  // namespace fe::ui
