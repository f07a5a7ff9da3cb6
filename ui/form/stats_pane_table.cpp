/*
 * Builds the stats pane as a flat list of control rows: single controls have fixed coordinates,
 * while repeated ones come from loops that derive ID and y from an index. The shared text arrays
 * set how many rows most of those loops add. Screen order and record order meet in kPositionRows,
 * which stats_pane_table reads to place labels and sliders and position_label_rating reads to turn
 * a label's ID back into a rating element, so reordering its rows changes both together.
 */
#include "ui/form/stats_pane_table.h"

#include <array>

#include "edit_io/generation_traits.h"
#include "ui/form/control_ids.h"
#include "ui/form/control_table.h"
#include "ui/form/pane_texts.h"

namespace fe::ui {
namespace {

using K = ControlKind;

constexpr int kRowPitch = 22;    // position and ability rows
constexpr int kCheckPitch = 20;  // columns of check boxes

// On-screen rows of the playable positions. The slider ID is 1201 + the
// element of playable_positions (record order CF, SS, LWF, RWF, AMF, DMF,
// CMF, LMF, RMF, CB, LB, RB, GK), so it differs from the row order.
struct PositionRow {
    const wchar_t* label;
    int slider_id;
};
// Slider ID of element 0; subtracting it from a slider_id gives the element, such as 1210 - 1201 =
// 9 for CB.
constexpr int kFirstPositionSlider = 1201;
constexpr std::array<PositionRow, 13> kPositionRows = {{
    {L"CF", 1201}, {L"SS", 1202}, {L"LWF", 1203}, {L"RWF", 1204}, {L"AMF", 1205}, {L"LMF", 1208}, {L"RMF", 1209},
    {L"CMF", 1207}, {L"DMF", 1206}, {L"LB", 1211}, {L"RB", 1212}, {L"CB", 1210}, {L"GK", 1213},
}};

// An index into kAbilityLabels, so it must shift when a label is inserted or removed before it.
constexpr int kPhysicalContactRow = 15;  // its label wraps

void add_check_column(ControlTable& rows, int first_id, std::span<const wchar_t* const> names, int x, int y) {
    for (std::size_t k = 0; k < names.size(); ++k)
        rows.push_back(control(first_id + int(k), K::Check, names[k], x, y + kCheckPitch * int(k), 137, 17));
}

}  // namespace

ControlTable stats_pane_table() {
    ControlTable rows = {
        control(1310, K::Group, L"Playable Positions", 10, 5, 141, 330),
        control(1311, K::Label, L"C", 54, 24, 18, 17),
        control(1312, K::Label, L"B", 93, 24, 18, 17),
        control(1313, K::Label, L"A", 130, 24, 10, 17),
    };
    for (int r = 0; r < int(kPositionRows.size()); ++r)
        rows.push_back(control(id::kFirstPositionLabel + r, K::WrapLabel, kPositionRows[r].label, 21, 44 + kRowPitch * r, 31, 17));
    // Label IDs count screen rows but slider IDs follow the record: row 5, LMF, has label
    // kFirstPositionLabel + 5 and slider 1208.
    for (int r = 0; r < int(kPositionRows.size()); ++r)
        rows.push_back(control(kPositionRows[r].slider_id, K::Slider, L"", 50, 43 + kRowPitch * r, 94, 19));

    rows.push_back(control(1327, K::Group, L"COM Playing Styles", 10, 345, 141, 164));
    for (int k = 0; k < int(kComStyleNames.size()); ++k)
        rows.push_back(control(id::kFirstComStyle + k, K::Check, kComStyleNames[k], 21, 364 + kCheckPitch * k, 123, 17));

    rows.push_back(control(1355, K::Label, L"Injury Resistance:", 10, 541, 114, 17));
    rows.push_back(edit(id::kInjuryEdit, K::NumberEdit, 116, 539, 35, 20, 1, L"1"));
    rows.push_back(spin(1307, 1, 4));
    rows.push_back(control(1356, K::Label, L"Form:", 10, 565, 100, 17));
    rows.push_back(edit(id::kFormEdit, K::NumberEdit, 116, 563, 35, 20, 1, L"1"));
    rows.push_back(spin(1305, 1, 8));

    rows.push_back(control(1328, K::Group, L"Player Skills", 168, 5, 299, 580));
    const std::span<const wchar_t* const> skills(kSkillNames);
    // IDs run on across the columns: 1601 to 1628 on the left, then from 1629. first(28) needs at
    // least 28 names. On the right a 25th box would span y 504 to 521 and run into the weak foot
    // label at 518.
    add_check_column(rows, 1601, skills.first(28), 179, 24);
    add_check_column(rows, 1629, skills.subspan(28), 323, 24);

    rows.push_back(control(1329, K::Group, L"Ability", 484, 5, 196, 580));
    for (int k = 0; k < int(kAbilityLabels.size()); ++k) {
        const ControlKind kind = k == kPhysicalContactRow ? K::WrapLabel : K::Label;
        rows.push_back(control(id::kFirstAbilityLabel + k, kind, kAbilityLabels[k], 495, 24 + kRowPitch * k, 125, 17));
    }

    rows.push_back(control(1592, K::WrapLabel, L"Weak Foot\nUsage:", 323, 518, 80, 34));
    rows.push_back(control(1593, K::WrapLabel, L"Weak Foot\nAccuracy:", 323, 548, 80, 34));
    rows.push_back(edit(id::kWeakFootUseEdit, K::NumberEdit, 413, 526, 44, 18, 1, L"1"));
    rows.push_back(spin(1301, 1, 4));
    rows.push_back(edit(id::kWeakFootAccEdit, K::NumberEdit, 413, 556, 44, 18, 1, L"1"));
    rows.push_back(spin(1303, 1, 4));

    // Edit and spin IDs both advance by 2 per ability, so k = 3 has its spin at 1257.
    for (int k = 0; k < int(kAbilityLabels.size()); ++k) {
        rows.push_back(edit(id::kFirstAbilityEdit + 2 * k, K::NumberEdit, 625, 22 + kRowPitch * k, 44, 18, 2, L"40"));
        rows.push_back(spin(1251 + 2 * k, ability_range().low, ability_range().high));
    }
    return rows;
}

// Reverses the label numbering: row 5 gives 1208 - 1201 = 7, LMF's place in the record. The bounds
// check comes first because callers may pass the ID of any control.
int position_label_rating(int control_id) {
    const int row = control_id - id::kFirstPositionLabel;
    if (row < 0 || row >= int(kPositionRows.size())) return -1;
    return kPositionRows[std::size_t(row)].slider_id - kFirstPositionSlider;
}

}  // namespace fe::ui
