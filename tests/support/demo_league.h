// A small deterministic league built to the friendlies recipe: 8 teams of 23
// (2 goalkeepers, 8 players of 180 cm, 10 of 185 cm, 3 silver and 2 gold
// medals), two of them with deliberate rule breaks, and a few free agents in
// no squad.
#pragma once

#include "tests/support/fixture_builder.h"

namespace fe::fixtures {

enum class PlayerClass { Regular180, Regular185, Silver, Gold };

// A player of `player_class` with the class's required values, registered at
// `reg_pos` (A rating there), Malicia and three paid cards.
PlayerEntry make_class_player(std::uint32_t id, PlayerClass player_class, int reg_pos, const std::u16string& name);

// The 23 players of one legal team, IDs first_id .. first_id + 22.
std::vector<PlayerEntry> make_recipe_squad(std::uint32_t first_id, const std::u16string& team_tag);

EditFixture demo_league(int generation);
// The demo league without its two rule-breaking teams (the last two); their
// players stay, in no squad.
EditFixture clean_demo_league(int generation);

}  // namespace fe::fixtures
