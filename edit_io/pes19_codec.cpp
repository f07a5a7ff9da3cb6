// PES19: players (188 bytes, 39 skills in their own file order), teams (416),
// squad lists (244: the PES20 rows in a shorter record) and tactics (the
// PES20 record, 628).
#include <array>

#include "edit_io/generation_codec.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using namespace layout_table_names;

// Skill flag k of the file (from 46.1 upward) holds skills[kSkillFileOrder[k]].
constexpr std::array<std::uint8_t, 39> kSkillFileOrder = {
    0, 28, 1, 2, 3, 29, 4, 5, 30, 6, 7, 31, 8, 32, 33, 9, 10, 11, 12, 13,
    14, 15, 16, 34, 17, 18, 35, 19, 20, 36, 37, 21, 22, 23, 38, 24, 25, 26, 27};

// The player record: the leading block PES20 keeps (bytes 0 to 15), PES19's
// own abilities, flags and skills from 16.0, then the appearance block from
// byte 120, laid out as in PES18.
constexpr std::array kOwnAbilityRows = {
    PRow{P::lowpass, 16, 0, 7},
    PRow{P::loftpass, 16, 7, 7},
    PRow{P::finish, 17, 6, 7},
    PRow{P::place_kick, 18, 5, 7},
    PRow{P::dribble_arm_motion, 19, 4, 3},
    PRow{P::header, 20, 0, 7},
    PRow{P::def, 20, 7, 7},
    PRow{P::ball_win, 21, 6, 7},
    PRow{P::kick_pwr, 22, 5, 7},
    PRow{P::run_arm_motion, 23, 4, 3},
    PRow{P::exp_pwr, 24, 0, 7},
    PRow{P::body_ctrl, 24, 7, 7},
    PRow{P::phys_cont, 25, 6, 7},
    PRow{P::jump, 26, 5, 7},
    PRow{P::corner_kick_motion, 27, 4, 3},
    PRow{P::catching, 28, 0, 7},
    PRow{P::clearing, 28, 7, 7},
    PRow{P::reflex, 29, 6, 7},
    PRow{P::cover, 30, 5, 7},
    PRow{P::form, 31, 4, 3},
    PRow{P::edited_flag, 31, 7, 1},
    PRow{P::reg_pos, 32, 0, 4},
    PRow{P::play_style, 32, 5, 5},
    PRow{P::free_kick_motion, 33, 2, 4},
    PRow{P::swerve, 33, 7, 7},
    PRow{P::speed, 34, 6, 7},
    PRow{P::star_rating, 35, 5, 3},
    PRow{P::stamina, 36, 0, 7},
    PRow{P::gk, 36, 7, 7},
    PRow{P::penalty_kick_motion, 37, 6, 3},
    PRow{P::drib, 38, 1, 7},
    PRow{P::weak_foot_acc, 39, 0, 2},
    PRow{P::injury_resist, 39, 2, 2},
    PRow{P::playable_positions, 39, 4, 2, 12},  // GK
    PRow{P::playable_positions, 39, 6, 2, 9},   // CB
    PRow{P::playable_positions, 40, 0, 2, 10},  // LB
    PRow{P::playable_positions, 40, 2, 2, 11},  // RB
    PRow{P::playable_positions, 40, 4, 2, 5},   // DMF
    PRow{P::playable_positions, 40, 6, 2, 6},   // CMF
    PRow{P::playable_positions, 41, 0, 2, 7},   // LMF
    PRow{P::playable_positions, 41, 2, 2, 8},   // RMF
    PRow{P::playable_positions, 41, 4, 2, 4},   // AMF
    PRow{P::playable_positions, 41, 6, 2, 2},   // LWF
    PRow{P::playable_positions, 42, 0, 2, 3},   // RWF
    PRow{P::playable_positions, 42, 2, 2, 1},   // SS
    PRow{P::playable_positions, 42, 4, 2, 0},   // CF
    PRow{P::dribble_hunch_motion, 42, 6, 2},
    PRow{P::run_hunch_motion, 43, 0, 2},
    PRow{P::age, 43, 2, 6},
    PRow{P::spare_flag, 44, 0, 1},
    PRow{P::copy_flag_1, 44, 1, 1},
    PRow{P::copy_flag_2, 44, 2, 1},
    PRow{P::copy_flag_3, 44, 3, 1},
    PRow{P::copy_flag_4, 44, 4, 1},
    PRow{P::copy_flag_5, 44, 5, 1},
    PRow{P::copy_flag_6, 44, 6, 1},
    PRow{P::copy_flag_7, 44, 7, 1},
    PRow{P::strong_foot, 45, 1, 1},
    PRow{P::com_styles, 45, 2, 1, 0, 7},
    PRow{P::skills, 46, 1, 1, 0, 39, RowMode::ReadWrite, kSkillFileOrder.data()},
};

constexpr auto kPlayerRows = join_rows(kPes19LeadingPlayerRows, kOwnAbilityRows, appearance_rows(120, 14));

// The team record: the leading block PES20 keeps (bytes 0 to 25), then the
// stadium flag and the last two colours. stadium_flag is written from the
// editor and never read: it loads as 0.
constexpr std::array kOwnTeamRows = {
    TRow{T::stadium_flag, 27, 6, 1, 0, 1, RowMode::WriteOnly},
    TRow{T::color1_b, 28, 0, 6},
    TRow{T::color2_r, 28, 6, 6},
};

constexpr auto kTeamRows = join_rows(kPes19LeadingTeamRows, kOwnTeamRows);

constexpr std::array kTeamTexts = {
    TextWindow<TeamField>{T::team_name, 88, 70, TextEncoding::Utf8},
    TextWindow<TeamField>{T::team_abbr, 158, 4, TextEncoding::Bytes},
};

const GenerationFormat kFormat = [] {
    GenerationFormat f = format_from_pes18_on();
    f.teams_start = 6016124;
    f.squads_start = 6779844;
    f.tactics_start = 6941836;
    f.player = layout_of<188, kPlayerRows>(kPes17PlayerTexts);
    f.team = layout_of<416, kTeamRows>(kTeamTexts);
    f.squad = layout_of<244, kPes20SquadRows>();
    f.tactics = kPes20TacticsLayout;
    return f;
}();

}  // namespace

const GenerationCodec& pes19_codec() {
    static const GenerationCodec codec(kFormat);
    return codec;
}

}  // namespace fe
