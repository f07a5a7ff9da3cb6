// PES18: its own player record (188 bytes); the team, squad-list and tactics
// records are those of PES17 (and PES16 for the squad list).
#include <array>

#include "edit_io/generation_codec.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using P = PlayerField;
using PRow = LayoutRow<PlayerField>;

// Abilities, flags and skills; the appearance block follows from byte 120,
// laid out as in PES19.
constexpr std::array kAbilityRows = {
    PRow{P::player_id, 0, 0, 32},
    PRow{P::nationality, 10, 0, 16},
    PRow{P::height, 12, 0, 8},
    PRow{P::weight, 13, 0, 8},
    PRow{P::goal_celebration_1, 14, 0, 8},
    PRow{P::goal_celebration_2, 15, 0, 8},
    PRow{P::atk, 16, 0, 7},
    PRow{P::def, 16, 7, 7},
    PRow{P::gk, 17, 6, 7},
    PRow{P::drib, 18, 5, 7},
    PRow{P::free_kick_motion, 19, 4, 4},
    PRow{P::finish, 20, 0, 7},
    PRow{P::lowpass, 20, 7, 7},
    PRow{P::loftpass, 21, 6, 7},
    PRow{P::header, 22, 5, 7},
    PRow{P::form, 23, 4, 3},
    PRow{P::edited_flag, 23, 7, 1},
    PRow{P::swerve, 24, 0, 7},
    PRow{P::catching, 24, 7, 7},
    PRow{P::clearing, 25, 6, 7},
    PRow{P::reflex, 26, 5, 7},
    PRow{P::injury_resist, 27, 4, 2},
    PRow{P::spare_flag, 27, 7, 1},
    PRow{P::body_ctrl, 28, 0, 7},
    PRow{P::phys_cont, 28, 7, 7},
    PRow{P::kick_pwr, 29, 6, 7},
    PRow{P::exp_pwr, 30, 5, 7},
    PRow{P::copy_flag_1, 31, 7, 1},
    PRow{P::age, 32, 0, 6},
    PRow{P::reg_pos, 32, 6, 4},
    PRow{P::play_style, 33, 3, 5},
    PRow{P::ball_ctrl, 34, 0, 7},
    PRow{P::ball_win, 34, 7, 7},
    PRow{P::weak_foot_acc, 35, 6, 2},
    PRow{P::jump, 36, 0, 7},
    PRow{P::dribble_arm_motion, 36, 7, 2},
    PRow{P::run_arm_motion, 37, 2, 3},
    PRow{P::corner_kick_motion, 37, 5, 3},
    PRow{P::cover, 38, 0, 7},
    PRow{P::weak_foot_use, 38, 7, 2},
    PRow{P::playable_positions, 39, 1, 2, 0, 3},   // CF, SS, LWF
    PRow{P::copy_flag_2, 39, 7, 1},
    PRow{P::playable_positions, 40, 0, 2, 4, 9},   // AMF, DMF, CMF, LMF, RMF, CB, LB, RB, GK
    PRow{P::dribble_hunch_motion, 42, 2, 2},
    PRow{P::run_hunch_motion, 42, 4, 2},
    PRow{P::penalty_kick_motion, 42, 6, 2},
    PRow{P::place_kick, 43, 0, 7},
    PRow{P::copy_flag_3, 43, 7, 1},
    PRow{P::stamina, 44, 0, 7},
    PRow{P::playable_positions, 44, 7, 2, 3},      // RWF
    PRow{P::speed, 45, 1, 7},
    PRow{P::copy_flag_4, 46, 0, 1},
    PRow{P::copy_flag_5, 46, 1, 1},
    PRow{P::copy_flag_6, 46, 2, 1},
    PRow{P::copy_flag_7, 46, 3, 1},
    PRow{P::is_copy, 46, 4, 1},
    PRow{P::strong_foot, 46, 6, 1},
    PRow{P::com_styles, 47, 0, 1, 0, 7},
    PRow{P::skills, 47, 7, 1, 0, 28},
};

constexpr auto kPlayerRows = join_rows(kAbilityRows, appearance_rows(120, 14));

const GenerationFormat kFormat = [] {
    GenerationFormat f;
    f.player_count_at = 96;
    f.team_count_at = 100;
    f.players_start = 124;
    f.teams_start = 3948124;
    f.squads_start = 4652884;
    f.tactics_start = 4754292;
    f.player = {188, kPlayerRows, kPes17PlayerTexts};
    f.team = kPes17TeamLayout;
    f.squad = kPes16SquadLayout;
    f.tactics = kPes17TacticsLayout;
    f.skin_color_7_becomes_0 = true;
    return f;
}();

}  // namespace

const GenerationCodec& pes18_codec() {
    static const GenerationCodec codec(kFormat);
    return codec;
}

}  // namespace fe
