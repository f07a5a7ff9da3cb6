// What a generation stores and the limits the editor keeps to, for the
// tools and the panes. Answered from the codec's layout tables where they
// know (fields, widths, text windows, skill cards, squad slots, the skin
// colour rule), from one row per generation where they do not. Adding a
// generation means adding its codec tables and one row in
// generation_traits.cpp.
#pragma once

#include <cstdint>

#include "model/generation.h"
#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe {

// The crypter library's two sets of entry points: its "Old..." exports
// read and write the earlier generations' files, its "New..." ones the later.
enum class CrypterEntryPoints : std::uint8_t { Old, New };

// The facts no layout table holds.
struct GenerationTraits {
    int generation;
    CrypterEntryPoints crypter_entry_points;
    // Shirt-name bytes the player form takes; one more than the PES16 to
    // PES19 files keep, so the last one is cut off at the save.
    int form_shirt_name_bytes;
    // The playing-style list the generation uses, named by the first
    // generation that has it (16, 19 or 20; each list extends the one before).
    int play_style_list;
    // The two goalkeeper playing styles are stored one code above their
    // position in the list.
    bool goalkeeper_styles_shifted;
    // A shirt number typed in or read from a squad settings file is kept
    // at most this.
    std::uint16_t max_shirt_number;
    // The FPC settings: the boots and gloves IDs (0: not set), and whether
    // the sleeves depend on the position (short for a goalkeeper team-mate
    // or an outfield shown player).
    std::uint32_t fpc_boots_id;
    std::uint32_t fpc_gloves_id;
    bool fpc_sleeves_by_position;
    // The FPC settings check the gloves box (an FPC setting of PES18 alone).
    bool fpc_gloves_check;
    // The generation knows the longer lists of motions (PES20 on): more
    // hunching, arm, kick and celebration motions to choose from.
    bool longer_motion_lists;
};

// The row of a supported generation (16..21), or null.
const GenerationTraits* generation_traits(int generation);
// The row of `generation`, or of the nearest supported one.
const GenerationTraits& nearest_generation_traits(int generation);

// Bits the generation stores for a field, 0 when it does not store it, -1
// for a text field; 0 for an unsupported generation.
int stored_bits(int generation, PlayerField field);
int stored_bits(int generation, TeamField field);
// Whether the generation's records hold the field (read at load, whether or
// not the editor writes it back).
bool stores_field(int generation, PlayerField field);
// The generations that store `field`.
GenerationSet generations_storing(PlayerField field);

// Characters of a player name the file's name window keeps.
int player_name_chars(int generation);
// Skill cards the generation's records hold (the first n of the 41):
// 28 for PES16 to PES18, 39 for PES19, 41 for PES20 and PES21.
int skill_card_count(int generation);
// Squad slots of the generation's squad lists.
int squad_slots(int generation);
// Whether the generation keeps skin colour 7 ("Custom"); the others read
// and write it as 0.
bool keeps_custom_skin_colour(int generation);
inline constexpr std::uint8_t kCustomSkinColour = 7;

// How many motions of a kind (a field from dribble_hunch_motion to
// penalty_kick_motion, or a goal celebration) the generation knows; the
// motions are numbered from 1 (celebrations from 0) up to it. 0 for any
// other field and for an unsupported generation.
int motion_count(int generation, PlayerField motion);

// The values the game gives an ability (the 25 stats of the Stats pane):
// 40..99 in every generation. The form's spins, the stat tools and fedit
// apply's warning keep to it.
struct AbilityRange {
    int low;
    int high;
    bool contains(std::int64_t value) const { return value >= low && value <= high; }
};
constexpr AbilityRange ability_range() { return {40, 99}; }

// The playing-style list of `generation` (GenerationTraits::play_style_list);
// a generation before PES16 or after PES21 counts as the nearest one.
int play_style_list(int generation);

// The playing style as listed (the panes' item, the names' index) and as
// stored; they differ for PES16's goalkeeper styles.
int listed_play_style(int generation, int stored);
int stored_play_style(int generation, int listed);

}  // namespace fe
