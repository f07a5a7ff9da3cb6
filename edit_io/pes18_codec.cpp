// PES18: its own player record (188 bytes); the team, squad-list and tactics
// records are those of PES17 (and PES16 for the squad list).
#include <array>

#include "edit_io/generation_codec.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using namespace layout_table_names;

// The player record: the PES16 leading block (bytes 0 to 28), the PES17
// middle block (28.7 to 36.0), PES18's own rows from 36.7, then the
// appearance block from byte 120, laid out as in PES19.
constexpr std::array kOwnAbilityRows = {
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

constexpr auto kPlayerRows =
    join_rows(kPes16LeadingPlayerRows, kPes17MiddlePlayerRows, kOwnAbilityRows, appearance_rows(120, 14));

const GenerationFormat kFormat = [] {
    GenerationFormat f = format_from_pes18_on();
    f.teams_start = 3948124;
    f.squads_start = 4652884;
    f.tactics_start = 4754292;
    f.player = layout_of<188, kPlayerRows>(kPes17PlayerTexts);
    f.team = kPes17TeamLayout;
    f.squad = kPes16SquadLayout;
    f.tactics = kPes17TacticsLayout;
    return f;
}();

}  // namespace

const GenerationCodec& pes18_codec() {
    static const GenerationCodec codec(kFormat);
    return codec;
}

}  // namespace fe
