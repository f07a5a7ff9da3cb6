// What a game generation (16..21) holds that every subsystem must agree on.
#pragma once

namespace fe {

// Skill cards the generation's records hold: the first 28 of the 41 for
// PES16 to PES18, 39 for PES19, all 41 for PES20 and PES21.
inline constexpr int skill_card_count(int generation) { return generation <= 18 ? 28 : generation == 19 ? 39 : 41; }

}  // namespace fe
