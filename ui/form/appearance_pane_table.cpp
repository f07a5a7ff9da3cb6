/*
 * Builds the list of control rows that describes the Appearance tab, group by group, as data
 * rather than as created windows. Single controls are written out with their positions, while the
 * repeated rows (flags, physique, motions) come from loops that derive both the control ID and the
 * vertical position from the row index. The order of the text arrays therefore decides which
 * control gets which caption.
 */
#include "ui/form/appearance_pane_table.h"

#include <array>

#include "edit_io/generation_traits.h"
#include "ui/form/control_ids.h"
#include "ui/form/control_table.h"
#include "ui/form/pane_texts.h"

namespace fe::ui {
namespace {

using K = ControlKind;
using B = Behaviour;

// Edits in these rows are 18 high, so a pitch of 22 leaves a gap of 4; the check boxes, 17 high at
// a pitch of 20, leave 3.
constexpr int kRowPitch = 22;    // physique and motion rows
constexpr int kCheckPitch = 20;

// Entry k captions the check box kFirstVisualFlag + k, so the order must follow the IDs: face
// 1401, hairstyle 1402, physique 1403, strip style 1404.
constexpr std::array<const wchar_t*, 4> kVisualFlags = {L"Edited Face?", L"Edited Hairstyle?", L"Edited Physique?",
                                                        L"Edited Strip Style?"};
// The order must match id::PhysiqueRow, because the loops below use one index for the caption and
// for the edit and spin IDs. Too many captions fail to compile, but too few would leave null
// pointers at the end.
constexpr std::array<const wchar_t*, id::kPhysiqueRowCount> kPhysique = {
    L"Head length:",    L"Head width:",     L"Head depth:", L"Neck length:", L"Neck size:",
    L"Shoulder height:", L"Shoulder width:", L"Chest size:", L"Waist size:",  L"Arm size:",
    L"Arm length:",     L"Thigh size:",     L"Calf size:",  L"Leg length:"};
constexpr int kPhysiqueLimit = 7;  // the spins run 7..-7: the up arrow lowers the value

constexpr std::array<const wchar_t*, 11> kEyeColours = {L"Black",    L"Dark brown", L"Brown", L"Sable",
                                                        L"Navy blue", L"Charcoal",  L"Gray",  L"Blue",
                                                        L"Sienna",   L"Green",      L"Violet"};
constexpr std::array<const wchar_t*, 4> kWristTaping = {L"None", L"Right", L"Left", L"Both"};
constexpr std::array<const wchar_t*, 8> kGlassesStyles = {
    L"None",           L"Rectangle (rimless)", L"Rectangle (half frame)", L"Rectangle (full frame)",
    L"Oval (rimless)", L"Oval (half frame)",   L"Oval (full frame)",      L"Round (full frame)"};
constexpr std::array<const wchar_t*, 8> kGlassesColours = {L"White", L"Black", L"Red",  L"Blue",
                                                           L"Yellow", L"Green", L"Pink", L"Turquoise"};
constexpr std::array<const wchar_t*, 3> kSleeves = {L"Seasonal", L"Short", L"Long"};
constexpr std::array<const wchar_t*, 3> kInners = {L"None", L"Normal", L"Turtleneck"};
constexpr std::array<const wchar_t*, 3> kSockLengths = {L"Standard", L"Long", L"Short"};
constexpr std::array<const wchar_t*, 4> kUndershorts = {L"S: Off / W: Off", L"S: Short / W: Short",
                                                        L"S: Off / W: Long", L"S: Short / W: Long"};
constexpr std::array<const wchar_t*, 2> kShirttails = {L"Tucked", L"Untucked"};
constexpr std::array<const wchar_t*, 2> kHands = {L"Right", L"Left"};

// Passed for the strip style lists only; the skin colour, eye colour and hand lists leave the
// argument at its default.
constexpr bool kLate = true;  // these lists are filled once the pane exists

}  // namespace

ControlTable appearance_pane_table() {
    ControlTable rows = {control(1550, K::Group, L"Visual Settings", 10, 5, 158, 103)};
    // The boxes land at y = 24, 44, 64 and 84; the last ends at 101, inside the group's lower edge
    // at 108. A fifth flag would need a taller group, and its ID would be 1405, which is
    // kIsCopyCheck.
    for (int k = 0; k < int(kVisualFlags.size()); ++k)
        rows.push_back(control(id::kFirstVisualFlag + k, K::Check, kVisualFlags[k], 21, 24 + kCheckPitch * k, 140, 17));

    rows.push_back(control(1551, K::Group, L"Copy Settings", 10, 118, 158, 94));
    rows.push_back(control(id::kIsCopyCheck, K::Check, L"Is a copy?", 21, 137, 140, 17));
    rows.push_back(control(1552, K::Label, L"Model ID:", 21, 157, 114, 17));
    rows.push_back(edit(id::kModelIdEdit, K::FixedNumberEdit, 21, 177, 114, 23));

    rows.push_back(control(1553, K::Group, L"Player Physique", 10, 222, 158, 347));
    // Fourteen labels take the IDs 1554 to 1567, directly below the "Colors" group's 1568, so
    // another row would need the following IDs moved.
    for (int k = 0; k < int(kPhysique.size()); ++k)
        rows.push_back(control(1554 + k, K::Label, kPhysique[k], 21, 243 + kRowPitch * k, 102, 17));
    // Edit and spin IDs alternate: row 0 has 1407 and 1408, row 13 has 1433 and 1434. The next
    // pair would start at 1435, which is kSkinColour.
    for (int k = 0; k < int(kPhysique.size()); ++k) {
        rows.push_back(edit(id::physique_edit(id::PhysiqueRow(k)), K::FixedNumberEdit, 112, 241 + kRowPitch * k, 44, 18, 0, L"0"));
        // The larger limit comes first here, as it does for the dribbling spin; the star rating
        // and attitude spins give the smaller one first, so their arrows run the other way.
        rows.push_back(spin(id::physique_spin(id::PhysiqueRow(k)), kPhysiqueLimit, -kPhysiqueLimit));
    }

    // Both groups share the right edge of the pane's lower part, and "Strip Style" ends at 329,
    // ten above the "Motion" group whose rows are added by the loops that follow.
    const ControlTable colours_and_strip = {
        control(1568, K::Group, L"Colors", 178, 5, 184, 80),
        control(1569, K::Label, L"Skin color:", 189, 26, 65, 17),
        control(1570, K::Label, L"Eye color:", 189, 54, 65, 17),
        // "Custom" belongs to PES16 and PES17 only; the generation settings add or drop it.
        list(id::kSkinColour, 256, 22, 95, 120, kSkinColours, B::ComboKey),
        list(id::kEyeColour, 256, 50, 95, 120, kEyeColours, B::ComboKey),
        control(1571, K::Group, L"Strip Style", 178, 95, 358, 234),
        control(1572, K::Label, L"Boots ID:", 189, 116, 102, 17),
        control(1573, K::Label, L"GK gloves ID:", 189, 144, 102, 17),
        control(1574, K::Label, L"Wrist taping:", 189, 172, 102, 17),
        control(1575, K::Label, L"Glasses style:", 189, 200, 102, 17),
        control(1576, K::Label, L"Color:", 415, 200, 60, 17),
        control(1577, K::Label, L"Sleeves:", 189, 228, 102, 17),
        control(1578, K::Label, L"Inners:", 390, 228, 60, 17),
        control(1579, K::Label, L"Sock length:", 189, 256, 102, 17),
        control(1579, K::Label, L"Undershorts:", 390, 256, 102, 17),
        control(1580, K::Label, L"Shirttail:", 189, 284, 102, 17),
        edit(id::kBootsIdEdit, K::FixedNumberEdit, 266, 112, 62, 23),
        edit(id::kGlovesIdEdit, K::FixedNumberEdit, 266, 140, 62, 23),
        list(id::kWristTaping, 266, 168, 105, 120, kWristTaping, B::ComboKey, kLate),
        list(id::kGlassesStyle, 266, 196, 140, 120, kGlassesStyles, B::ComboKey, kLate),
        list(id::kGlassesColour, 455, 196, 70, 120, kGlassesColours, B::ComboKey, kLate),
        list(id::kSleeves, 266, 224, 105, 120, kSleeves, B::ComboKey, kLate),
        list(id::kInners, 437, 224, 88, 120, kInners, B::ComboKey, kLate),
        list(id::kSockLength, 266, 252, 105, 120, kSockLengths, B::ComboKey, kLate),
        list(id::kUndershorts, 390, 280, 135, 120, kUndershorts, B::ComboKey, kLate),
        list(id::kShirttail, 266, 280, 105, 120, kShirttails, B::ComboKey, kLate),
        control(id::kGlovesCheck, K::Check, L"Gloves?", 415, 144, 102, 17),
        control(id::kAnkleTapingCheck, K::Check, L"Ankle taping?", 415, 172, 102, 17),
        control(1581, K::Group, L"Motion", 178, 339, 358, 230),
    };
    rows.insert(rows.end(), colours_and_strip.begin(), colours_and_strip.end());

    // Labels count up from 1582. The second goal celebration is row 8 (edit 1516), so its label is
    // 1590; a row 9 would take 1591, the dribbling label, and edit ID 1518, the Randomize button.
    for (int k = 0; k < int(kMotionRows.size()); ++k)
        rows.push_back(control(1582 + k, K::Label, kMotionRows[k].label, 189, 360 + kRowPitch * k, 160, 17));
    // Each edit sits 2 above its label's y so that the taller box lines up with the text: row 0
    // has its label at 360 and its edit at 358.
    for (int k = 0; k < int(kMotionRows.size()); ++k) {
        const MotionRow& motion = kMotionRows[k];
        rows.push_back(edit(id::kFirstMotionEdit + 2 * k, K::FixedNumberEdit, 344, 358 + kRowPitch * k, 50, 18, 0, motion.initial));
        // As created: the first generation's count; a load sets the file's.
        rows.push_back(spin(1501 + 2 * k, motion_count(kFirstGeneration, motion.motion), motion.floor));
    }

    // The dribbling controls start at x = 420, clear of the motion edits that end at 394, and stay
    // inside the "Motion" group, which ends at 536. "Misc" ends at the same x beside "Colors".
    const ControlTable dribbling_and_misc = {
        control(id::kRandomize, K::Button, L"Randomize", 420, 358, 88, 26),
        control(id::kDribblingMotionLabel, K::Label, L"Dribbling:", 420, 392, 60, 17),
        edit(id::kDribblingMotionEdit, K::FixedNumberEdit, 485, 390, 40, 18, 0, L"0"),
        spin(id::kDribblingMotionSpin, 3, 0),
        control(id::kDribbleHandLabel, K::Label, L"Hand:", 420, 416, 35, 17),
        list(id::kDribbleHand, 465, 412, 60, 100, kHands, B::ComboKey),
        control(1599, K::Group, L"Misc", 372, 5, 164, 80),
        control(id::kStarRatingLabel, K::WrapLabel, L"Star rating:", 385, 26, 80, 17),
        control(id::kPlayingAttitudeLabel, K::WrapLabel, L"Playing Att:", 385, 54, 80, 17),
        edit(id::kStarRatingEdit, K::NumberEdit, 454, 24, 40, 18, 1, L"0"),
        spin(id::kStarRatingSpin, 0, 7),
        edit(id::kPlayingAttitudeEdit, K::NumberEdit, 454, 52, 40, 18, 1, L"0"),
        spin(id::kPlayingAttitudeSpin, 0, 3),
    };
    rows.insert(rows.end(), dribbling_and_misc.begin(), dribbling_and_misc.end());
    // The table is built anew on each call and returned by value, so a caller may alter its rows
    // without affecting later calls.
    return rows;
}

}  // namespace fe::ui
