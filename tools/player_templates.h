// The four stat templates of the league recipe and the medal name prefixes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/generation.h"
#include "model/player_entry.h"

namespace fe {

enum class PlayerTemplate : std::uint8_t { Gold, Silver, Height180, Height185 };

inline constexpr int kAbilityCount = 25;

// The 25 ability fields in the order of the Stats pane's ability edits.
const std::array<PlayerField, kAbilityCount>& ability_fields();
// The template's value for each ability of ability_fields().
const std::array<std::uint8_t, kAbilityCount>& template_abilities(PlayerTemplate which);
// The template's height in cm.
std::uint8_t template_height(PlayerTemplate which);

// Writes the template's 25 abilities into `player`.
void apply_template_abilities(PlayerEntry& player, PlayerTemplate which);

// The 10-character colour prefix of a medal name: U+0011, 'c', RRGGBBAA.
inline constexpr std::u16string_view kGoldPrefix = u"\u0011ccc9900ff";
inline constexpr std::u16string_view kSilverPrefix = u"\u0011c51bbc4ff";

enum class Medal : std::uint8_t { None, Gold, Silver };
Medal medal_of(const PlayerEntry& player);


// Skill index of "Malicia".
inline constexpr int kMaliciaSkill = 21;

}  // namespace fe
