// PES17: players (188 bytes, appearance inline), teams (480), squad lists
// (the PES16 record, 164) and tactics (628). PES18 keeps the team and tactics
// records and the text windows.
#include <array>

#include "edit_io/generation_codec.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using namespace layout_table_names;

// The player record: the PES16 leading block (bytes 0 to 28), the middle
// block PES18 keeps (28.7 to 36.0), PES17's own rows (one of them inside the
// middle block), then the appearance block from byte 120.
constexpr std::array kOwnAbilityRows = {
    PRow{P::dribble_arm_motion, 31, 4, 3},  // inside the middle block
    PRow{P::run_arm_motion, 36, 7, 2},
    PRow{P::corner_kick_motion, 37, 2, 3},
    PRow{P::cover, 37, 5, 7},
    PRow{P::weak_foot_use, 38, 4, 2},
    PRow{P::playable_positions, 38, 6, 2, 0, 13},
    PRow{P::dribble_hunch_motion, 42, 0, 2},
    PRow{P::run_hunch_motion, 42, 2, 2},
    PRow{P::penalty_kick_motion, 42, 4, 2},
    PRow{P::place_kick, 42, 6, 7},
    PRow{P::copy_flag_2, 43, 5, 1},
    PRow{P::copy_flag_3, 43, 6, 1},
    PRow{P::copy_flag_4, 43, 7, 1},
    PRow{P::stamina, 44, 0, 7},
    PRow{P::speed, 44, 7, 7},
    PRow{P::copy_flag_5, 45, 6, 1},
    PRow{P::copy_flag_6, 45, 7, 1},
    PRow{P::copy_flag_7, 46, 0, 1},
    PRow{P::is_copy, 46, 1, 1},
    PRow{P::strong_foot, 46, 3, 1},
    PRow{P::com_styles, 46, 5, 1, 0, 7},
    PRow{P::skills, 47, 4, 1, 0, 28},
};

// PES17 stores gloves_id in 10 bits.
constexpr auto kPlayerRows =
    join_rows(kPes16LeadingPlayerRows, kPes17MiddlePlayerRows, kOwnAbilityRows, appearance_rows(120, 10));

// The six colours lie in the file order red 1, green 1, red 2, green 2,
// blue 2, blue 1.
constexpr std::array kTeamRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::color1_r, 18, 0, 6},
    TRow{T::color1_g, 18, 6, 6},
    TRow{T::color2_r, 20, 0, 6},
    TRow{T::color2_g, 20, 6, 6},
    TRow{T::color2_b, 21, 4, 6},
    TRow{T::color1_b, 22, 2, 6},
    TRow{T::team_flag, 25, 4, 1, 0, 1, RowMode::OrOnWrite},
};

constexpr std::array kTeamTexts = {
    TextWindow<TeamField>{T::team_name, 152, 70, TextEncoding::Utf8},
    TextWindow<TeamField>{T::team_abbr, 222, 4, TextEncoding::Bytes},
};

constexpr std::array kTacticsRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::captain_slot, 525, 0, 8},
};

}  // namespace

// The name in bytes 52 to 97; the shirt name, at most 17 characters, in the
// first 18 bytes of its window at 98.
constexpr std::array<TextWindow<PlayerField>, 2> kPes17PlayerTexts = {{
    {PlayerField::name, 52, 46, TextEncoding::Utf8},
    {PlayerField::shirt_name, 98, 18, TextEncoding::Bytes},
}};
constexpr TeamLayout kPes17TeamLayout = layout_of<480, kTeamRows>(kTeamTexts);
constexpr TeamLayout kPes17TacticsLayout = layout_of<628, kTacticsRows>();

namespace {

const GenerationFormat kFormat = [] {
    GenerationFormat f;
    f.player_count_at = 92;
    f.team_count_at = 96;
    f.players_start = 120;
    f.teams_start = 3948120;
    f.squads_start = 4676240;
    f.tactics_start = 4785728;
    f.player = layout_of<188, kPlayerRows>(kPes17PlayerTexts);
    f.team = kPes17TeamLayout;
    f.squad = kPes16SquadLayout;
    f.tactics = kPes17TacticsLayout;
    return f;
}();

}  // namespace

const GenerationCodec& pes17_codec() {
    static const GenerationCodec codec(kFormat);
    return codec;
}

}  // namespace fe
