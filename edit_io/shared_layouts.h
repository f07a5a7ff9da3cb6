// Record tables that more than one generation uses. A generation that keeps
// a record of an older (or newer) one points at that table instead of
// copying it, so a correction reaches every generation that shares it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "edit_io/generation_codec.h"
#include "edit_io/record_layout.h"

namespace fe {

// The short names the generations' layout tables are written with.
namespace layout_table_names {
using P = PlayerField;
using T = TeamField;
using PRow = LayoutRow<PlayerField>;
using TRow = LayoutRow<TeamField>;
}  // namespace layout_table_names

// What PES18 and every later generation lay out alike beyond the records:
// the record counts at bytes 96 and 100 of the header, the player records
// from byte 124, and a stored skin colour 7 read (and written) as 0.
inline GenerationFormat format_from_pes18_on() {
    GenerationFormat f;
    f.player_count_at = 96;
    f.team_count_at = 100;
    f.players_start = 124;
    f.skin_color_7_becomes_0 = true;
    return f;
}

// The squad list of PES16, kept by PES17 and PES18: 164 bytes, 32 slots with
// 8-bit shirt numbers.
extern const TeamLayout kPes16SquadLayout;
// The team (480 bytes) and tactics (628 bytes) records of PES17, kept by PES18.
extern const TeamLayout kPes17TeamLayout;
extern const TeamLayout kPes17TacticsLayout;
// Name and shirt-name windows of the 188-byte player records of PES17 to PES19.
extern const std::array<TextWindow<PlayerField>, 2> kPes17PlayerTexts;
// The PES20 tactics record, kept by PES19.
extern const TeamLayout kPes20TacticsLayout;

// Bytes 0 to 28 of the PES16 player record (IDs, body, the first abilities
// and flags), kept as they are by PES17 and PES18.
inline constexpr std::array<LayoutRow<PlayerField>, 24> kPes16LeadingPlayerRows = {{
    {PlayerField::player_id, 0, 0, 32},
    {PlayerField::nationality, 10, 0, 16},
    {PlayerField::height, 12, 0, 8},
    {PlayerField::weight, 13, 0, 8},
    {PlayerField::goal_celebration_1, 14, 0, 8},
    {PlayerField::goal_celebration_2, 15, 0, 8},
    {PlayerField::atk, 16, 0, 7},
    {PlayerField::def, 16, 7, 7},
    {PlayerField::gk, 17, 6, 7},
    {PlayerField::drib, 18, 5, 7},
    {PlayerField::free_kick_motion, 19, 4, 4},
    {PlayerField::finish, 20, 0, 7},
    {PlayerField::lowpass, 20, 7, 7},
    {PlayerField::loftpass, 21, 6, 7},
    {PlayerField::header, 22, 5, 7},
    {PlayerField::form, 23, 4, 3},
    {PlayerField::edited_flag, 23, 7, 1},
    {PlayerField::swerve, 24, 0, 7},
    {PlayerField::catching, 24, 7, 7},
    {PlayerField::clearing, 25, 6, 7},
    {PlayerField::reflex, 26, 5, 7},
    {PlayerField::injury_resist, 27, 4, 2},
    {PlayerField::spare_flag, 27, 7, 1},
    {PlayerField::body_ctrl, 28, 0, 7},
}};

// Bytes 28.7 to 36.0 of the PES17 player record, kept by PES18: physical
// contact, kick power and explosive power, then age, position, playing style
// and the abilities up to jump. PES17 alone has dribble_arm_motion at 31.4
// inside this block (PES18 moves it to 36.7).
inline constexpr std::array<LayoutRow<PlayerField>, 11> kPes17MiddlePlayerRows = {{
    {PlayerField::phys_cont, 28, 7, 7},
    {PlayerField::kick_pwr, 29, 6, 7},
    {PlayerField::exp_pwr, 30, 5, 7},
    {PlayerField::copy_flag_1, 31, 7, 1},
    {PlayerField::age, 32, 0, 6},
    {PlayerField::reg_pos, 32, 6, 4},
    {PlayerField::play_style, 33, 3, 5},
    {PlayerField::ball_ctrl, 34, 0, 7},
    {PlayerField::ball_win, 34, 7, 7},
    {PlayerField::weak_foot_acc, 35, 6, 2},
    {PlayerField::jump, 36, 0, 7},
}};

// Bytes 0 to 15 of the PES19 player record, kept by PES20: IDs, body, attack,
// ball control and weak-foot use.
inline constexpr std::array<LayoutRow<PlayerField>, 9> kPes19LeadingPlayerRows = {{
    {PlayerField::player_id, 0, 0, 32},
    {PlayerField::nationality, 8, 0, 16},
    {PlayerField::height, 10, 0, 8},
    {PlayerField::weight, 11, 0, 8},
    {PlayerField::goal_celebration_1, 12, 0, 8},
    {PlayerField::goal_celebration_2, 13, 0, 8},
    {PlayerField::atk, 14, 0, 7},
    {PlayerField::ball_ctrl, 14, 7, 7},
    {PlayerField::weak_foot_use, 15, 6, 2},
}};

// Bytes 0 to 25 of the PES19 team record, kept by PES20: the team, manager
// and stadium IDs, the team flag and the colours up to blue 2. The stadium
// flag and the last two colours follow at places of each generation's own.
inline constexpr std::array<LayoutRow<TeamField>, 8> kPes19LeadingTeamRows = {{
    {TeamField::team_id, 0, 0, 32},
    {TeamField::manager_id, 4, 0, 32},
    {TeamField::stadium_id, 10, 0, 16},
    {TeamField::color1_r, 22, 2, 6},
    {TeamField::color1_g, 23, 0, 6},
    {TeamField::team_flag, 23, 6, 1},
    {TeamField::color2_g, 24, 0, 6},
    {TeamField::color2_b, 24, 6, 6},
}};

// The PES20 squad-list rows (40 slots, 16-bit shirt numbers), kept by PES19
// in a shorter record.
inline constexpr std::array<LayoutRow<TeamField>, 3> kPes20SquadRows = {{
    {TeamField::team_id, 0, 0, 32},
    {TeamField::squad_ids, 4, 0, 32, 0, 40},
    {TeamField::shirt_numbers, 164, 0, 16, 0, 40},
}};

inline constexpr std::size_t kAppearanceRowCount = 23;

// The appearance block, laid out alike in every generation from `base` on:
// the PES16 appearance record from byte 4, the 188-byte player records from
// byte 120, the PES20 record from byte 244. Only the width of gloves_id
// differs (10 bits in PES17, 14 elsewhere).
constexpr std::array<LayoutRow<PlayerField>, kAppearanceRowCount> appearance_rows(std::uint16_t base,
                                                                                  std::uint8_t gloves_id_bits) {
    using P = PlayerField;
    using Row = LayoutRow<PlayerField>;
    const auto at = [base](int offset) { return static_cast<std::uint16_t>(base + offset); };
    return {{
        Row{P::edited_face, at(0), 0, 1},
        Row{P::edited_hairstyle, at(0), 1, 1},
        Row{P::edited_physique, at(0), 2, 1},
        Row{P::edited_strip_style, at(0), 3, 1},
        Row{P::boots_id, at(0), 4, 14},
        Row{P::gloves_id, at(2), 2, gloves_id_bits},
        Row{P::model_id, at(4), 0, 32},
        Row{P::physique, at(8), 0, 4, 0, 14},
        Row{P::appearance_extra_1, at(15), 0, 3},
        Row{P::appearance_extra_2, at(15), 3, 3},
        Row{P::wrist_taping, at(15), 6, 2},
        Row{P::accessory_color, at(16), 0, 3},
        Row{P::glasses_style, at(16), 3, 3},
        Row{P::sleeves, at(16), 6, 2},
        Row{P::inners, at(17), 0, 2},
        Row{P::sock_length, at(17), 2, 2},
        Row{P::undershorts, at(17), 4, 2},
        Row{P::shirttail, at(17), 6, 1},
        Row{P::ankle_taping, at(17), 7, 1},
        Row{P::gloves, at(18), 0, 1},
        Row{P::appearance_extra_3, at(18), 1, 3},
        Row{P::skin_color, at(41), 0, 3},
        Row{P::eye_color, at(60), 0, 4},
    }};
}

// One table made of several, in the order given: shared blocks and a
// generation's own rows.
template <typename Row, std::size_t N, std::size_t M>
constexpr std::array<Row, N + M> join_rows(const std::array<Row, N>& first, const std::array<Row, M>& second) {
    std::array<Row, N + M> rows{};
    std::copy(first.begin(), first.end(), rows.begin());
    std::copy(second.begin(), second.end(), rows.begin() + N);
    return rows;
}
template <typename Row, std::size_t N, std::size_t M, std::size_t... More>
constexpr auto join_rows(const std::array<Row, N>& first, const std::array<Row, M>& second,
                         const std::array<Row, More>&... rest) {
    return join_rows(join_rows(first, second), rest...);
}

}  // namespace fe
