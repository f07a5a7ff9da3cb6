// PES20 and PES21: players (312 bytes), teams (588), squad lists (284) and
// tactics (628). Both game versions share these layouts; only the crypter key
// differs.
#include <array>

#include "edit_io/generation_codec.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using namespace layout_table_names;

// Skill flag k of the file (from 48.6 upward) holds skills[kSkillFileOrder[k]].
constexpr std::array<std::uint8_t, 41> kSkillFileOrder = {
    0, 28, 1, 2, 3, 29, 4, 5, 30, 6, 7, 31, 39, 8, 32, 33, 9, 10, 11, 12, 40,
    13, 14, 15, 16, 34, 17, 18, 35, 19, 20, 36, 37, 21, 22, 23, 38, 24, 25, 26, 27};

// The player record: the PES19 leading block (bytes 0 to 15), PES20's own
// abilities, flags and skills from 16.0, then the appearance block from
// byte 244.
constexpr std::array kOwnAbilityRows = {
    PRow{P::tight_possession, 16, 0, 7},
    PRow{P::lowpass, 16, 7, 7},
    PRow{P::loftpass, 17, 6, 7},
    PRow{P::finish, 18, 5, 7},
    PRow{P::dribble_arm_motion, 19, 4, 4},
    PRow{P::place_kick, 20, 0, 7},
    PRow{P::swerve, 20, 7, 7},
    PRow{P::speed, 21, 6, 7},
    PRow{P::exp_pwr, 22, 5, 7},
    PRow{P::run_arm_motion, 23, 4, 4},
    PRow{P::jump, 24, 0, 7},
    PRow{P::phys_cont, 24, 7, 7},
    PRow{P::body_ctrl, 25, 6, 7},
    PRow{P::stamina, 26, 5, 7},
    PRow{P::corner_kick_motion, 27, 4, 4},
    PRow{P::ball_win, 28, 0, 7},
    PRow{P::aggression, 28, 7, 7},
    PRow{P::gk, 29, 6, 7},
    PRow{P::catching, 30, 5, 7},
    PRow{P::form, 31, 4, 3},
    PRow{P::edited_flag, 31, 7, 1},
    PRow{P::cover, 32, 0, 7},
    PRow{P::age, 32, 7, 6},
    PRow{P::reg_pos, 33, 5, 4},
    PRow{P::play_style, 34, 2, 5},
    PRow{P::free_kick_motion, 34, 7, 5},
    PRow{P::star_rating, 35, 4, 3},
    PRow{P::spare_flag, 35, 7, 1},
    PRow{P::def, 36, 0, 7},
    PRow{P::clearing, 36, 7, 7},
    PRow{P::header, 37, 6, 7},
    PRow{P::dribble_hunch_motion, 38, 5, 3},
    PRow{P::run_hunch_motion, 39, 0, 3},
    PRow{P::penalty_kick_motion, 39, 3, 3},
    PRow{P::weak_foot_acc, 39, 6, 2},
    PRow{P::drib, 40, 0, 7},
    PRow{P::injury_resist, 40, 7, 2},
    PRow{P::playing_attitude, 41, 1, 2},
    PRow{P::dribble_motion, 41, 3, 2},
    PRow{P::playable_positions, 41, 5, 2, 12},  // GK
    PRow{P::playable_positions, 41, 7, 2, 9},   // CB
    PRow{P::playable_positions, 42, 1, 2, 10},  // LB
    PRow{P::playable_positions, 42, 3, 2, 11},  // RB
    PRow{P::playable_positions, 42, 5, 2, 5},   // DMF
    PRow{P::playable_positions, 42, 7, 2, 6},   // CMF
    PRow{P::playable_positions, 43, 1, 2, 7},   // LMF
    PRow{P::playable_positions, 43, 3, 2, 8},   // RMF
    PRow{P::playable_positions, 43, 5, 2, 4},   // AMF
    PRow{P::copy_flag_1, 43, 7, 1},
    PRow{P::playable_positions, 44, 0, 2, 3},   // RWF
    PRow{P::playable_positions, 44, 2, 2, 1},   // SS
    PRow{P::playable_positions, 44, 4, 2, 0},   // CF
    PRow{P::reflex, 44, 6, 7},
    PRow{P::kick_pwr, 45, 5, 7},
    PRow{P::playable_positions, 46, 4, 2, 2},   // LWF
    PRow{P::copy_flag_2, 46, 6, 1},
    PRow{P::copy_flag_3, 46, 7, 1},
    PRow{P::copy_flag_4, 47, 0, 1},
    PRow{P::copy_flag_5, 47, 1, 1},
    PRow{P::copy_flag_6, 47, 2, 1},
    PRow{P::copy_flag_7, 47, 3, 1},
    PRow{P::strong_foot, 47, 5, 1},
    PRow{P::dribble_hand, 47, 6, 1},
    PRow{P::com_styles, 47, 7, 1, 0, 7},
    PRow{P::skills, 48, 6, 1, 0, 41, RowMode::ReadWrite, kSkillFileOrder.data()},
};

constexpr auto kPlayerRows = join_rows(kPes19LeadingPlayerRows, kOwnAbilityRows, appearance_rows(244, 14));

constexpr std::array kPlayerTexts = {
    TextWindow<PlayerField>{P::name, 54, 61, TextEncoding::Utf8},
    TextWindow<PlayerField>{P::shirt_name, 115, 21, TextEncoding::Bytes},
};

// The team record: the PES19 leading block (bytes 0 to 25), then the stadium
// flag and the last two colours.
constexpr std::array kOwnTeamRows = {
    TRow{T::stadium_flag, 27, 6, 1},
    TRow{T::color1_b, 30, 0, 6},
    TRow{T::color2_r, 30, 6, 6},
};

constexpr auto kTeamRows = join_rows(kPes19LeadingTeamRows, kOwnTeamRows);

constexpr std::array kTeamTexts = {
    TextWindow<TeamField>{T::team_name, 104, 70, TextEncoding::Utf8},
    TextWindow<TeamField>{T::team_abbr, 174, 4, TextEncoding::Bytes},
};

constexpr std::array kTacticsRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::captain_slot, 533, 0, 8},
};

const GenerationFormat kFormat = [] {
    GenerationFormat f = format_from_pes18_on();
    f.teams_start = 9360124;
    f.squads_start = 10307144;
    f.tactics_start = 10524800;
    f.player = layout_of<312, kPlayerRows>(kPlayerTexts);
    f.team = layout_of<588, kTeamRows>(kTeamTexts);
    f.squad = layout_of<284, kPes20SquadRows>();
    f.tactics = kPes20TacticsLayout;
    return f;
}();

}  // namespace

constexpr TeamLayout kPes20TacticsLayout = layout_of<628, kTacticsRows>();

const GenerationCodec& pes20_codec() {
    static const GenerationCodec codec(kFormat);
    return codec;
}

}  // namespace fe
