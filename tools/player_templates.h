// The four player templates behind the form's template buttons, built from
// the league recipe (aatf/league_recipe.h): a template writes what the check
// requires of its class, and beyond that (deliberately, not a rule of the
// check) always sets injury resistance and Malicia, clears Long Throw and
// gives a 185 cm goalkeeper the regulars' form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "aatf/league_recipe.h"
#include "model/player_entry.h"

namespace fe {

enum class PlayerTemplate : std::uint8_t { Gold, Silver, Height180, Height185 };

using aatf::kAbilityCount;
using aatf::kGoldPrefix;
using aatf::kMaliciaSkill;
using aatf::kSilverPrefix;
using aatf::Medal;
using aatf::medal_of;

// The recipe's class of a template.
const aatf::PlayerClass& template_class(PlayerTemplate which);

// The 25 ability fields in the order of the Stats pane's ability edits.
const std::array<PlayerField, kAbilityCount>& ability_fields();
// The template's value for each ability of ability_fields().
const std::array<std::uint8_t, kAbilityCount>& template_abilities(PlayerTemplate which);
// The template's height in cm.
std::uint8_t template_height(PlayerTemplate which);
// The shown form the template gives a player registered GK or not.
int template_form(PlayerTemplate which, bool goalkeeper);
// The shown weak foot usage and accuracy the template gives a player of `play_style`.
int template_weak_foot(PlayerTemplate which, std::uint8_t play_style);
// The shown injury resistance every template gives.
int template_injury_resist();
// `name` without any medal prefix, then the template's own prefix (none for 180 and 185).
std::u16string template_name(std::u16string_view name, PlayerTemplate which);

// Writes the template's 25 abilities into `player`.
void apply_template_abilities(PlayerEntry& player, PlayerTemplate which);

}  // namespace fe
