/*
 * Answers questions about a generation from two sources: the layout tables of its codec, searched
 * by field, and the fixed rows of kTraits for facts no layout holds. Lookups that need a codec
 * start at codec_for and give 0 or false when it returns null, so callers need no check of their
 * own. What is asked for every player is worked out on first use and kept in static arrays indexed
 * by generation minus kFirstGeneration; the public functions therefore check the range before they
 * index.
 */
#include "edit_io/generation_traits.h"

#include <algorithm>
#include <array>

#include "edit_io/generation_codec.h"

namespace fe {

namespace {

// Crypter entry points, form shirt-name bytes, playing-style list,
// goalkeeper styles shifted, largest shirt number (0xFFFF: no clamp), FPC
// boots and gloves IDs, FPC sleeves by position, FPC gloves check, longer
// motion lists.
constexpr CrypterEntryPoints kOld = CrypterEntryPoints::Old, kNew = CrypterEntryPoints::New;
constexpr std::array<GenerationTraits, kLastGeneration - kFirstGeneration + 1> kTraits = {{
    {16, kOld, 16, 16, true, 231, 55, 11, true, false, false},
    {17, kOld, 18, 16, false, 231, 38, 12, true, false, false},
    {18, kNew, 18, 16, false, 231, 38, 12, false, true, false},
    {19, kNew, 18, 19, false, 0xFFFF, 0, 0, false, false, false},
    {20, kNew, 20, 20, false, 0xFFFF, 0, 0, false, false, true},
    {21, kNew, 20, 20, false, 0xFFFF, 0, 0, false, false, true},
}};

// Holds the table to exactly the supported generations at compile time. A missing or misnumbered
// row would make generation_traits return null for a supported generation, and
// nearest_generation_traits dereferences that result unchecked.
constexpr bool one_row_per_generation_in_order() {
    for (std::size_t k = 0; k < kTraits.size(); ++k) {
        if (kTraits[k].generation != kFirstGeneration + int(k)) return false;
    }
    return true;
}
static_assert(one_row_per_generation_in_order(), "kTraits: one row per generation, from the first to the last");

// The motions of each kind in the shorter and the longer lists.
struct MotionCounts {
    PlayerField motion;
    int shorter_list, longer_list;
};
constexpr MotionCounts kMotionCounts[] = {
    {PlayerField::dribble_hunch_motion, 3, 5}, {PlayerField::dribble_arm_motion, 8, 10},
    {PlayerField::run_hunch_motion, 3, 5},     {PlayerField::run_arm_motion, 8, 10},
    {PlayerField::corner_kick_motion, 6, 10},  {PlayerField::free_kick_motion, 16, 20},
    {PlayerField::penalty_kick_motion, 4, 7},  {PlayerField::goal_celebration_1, 122, 162},
    {PlayerField::goal_celebration_2, 122, 162},
};

// Where the stored goalkeeper styles of a shifted generation start.
constexpr int kFirstShiftedStyle = 17;

// Takes the first window that names the field; 0 doubles as the answer that the layout has no text
// window for it.
template <typename Field>
int text_window_bytes(const RecordLayout<Field>& layout, Field field) {
    for (const TextWindow<Field>& window : layout.texts) {
        if (window.field == field) return window.max_bytes;
    }
    return 0;
}

// Adds up the element counts of the rows a load reads, since a field may be spread over several
// rows. WriteOnly rows are left out because they hold nothing the load takes in. PES16's single
// skills row has a count of 28, so the result is 28.
template <typename Field>
int row_count(const RecordLayout<Field>& layout, Field field) {
    int count = 0;
    for (const LayoutRow<Field>& row : layout.rows) {
        if (row.field == field && row.mode != RowMode::WriteOnly) count += row.count;
    }
    return count;
}

// A field can be laid out as bit rows or as a text window, so both have to be searched before it
// counts as absent.
template <typename Field>
bool names_field(const RecordLayout<Field>& layout, Field field) {
    return row_count(layout, field) != 0 || text_window_bytes(layout, field) != 0;
}

}  // namespace

const GenerationTraits* generation_traits(int generation) {
    for (const GenerationTraits& traits : kTraits) {
        if (traits.generation == generation) return &traits;
    }
    return nullptr;
}

int stored_bits(int generation, PlayerField field) {
    const GenerationCodec* codec = codec_for(generation);
    return codec ? codec->stored_bits(field) : 0;
}

int stored_bits(int generation, TeamField field) {
    const GenerationCodec* codec = codec_for(generation);
    return codec ? codec->stored_bits(field) : 0;
}

namespace {

// The appearance layout is searched as well, because PES16 keeps part of a player's fields in that
// separate section.
bool layout_stores_field(int generation, PlayerField field) {
    const GenerationCodec* codec = codec_for(generation);
    if (!codec) return false;
    return names_field(codec->format().player, field) || names_field(codec->format().appearance, field);
}

// The answers of layout_stores_field for every generation and field, worked
// out once: the rule checks and the comparison ask for every player.
using StoredFields = std::array<bool, static_cast<std::size_t>(PlayerField::field_count)>;

// The first call asks for every generation's codec and fills the whole table; later calls only
// return the reference. The language guarantees that the static is initialised once, even with
// several threads.
const std::array<StoredFields, kLastGeneration - kFirstGeneration + 1>& stored_fields_table() {
    static const auto table = [] {
        std::array<StoredFields, kLastGeneration - kFirstGeneration + 1> out{};
        for (int g = kFirstGeneration; g <= kLastGeneration; ++g) {
            for (std::size_t f = 0; f < out[0].size(); ++f) {
                out[static_cast<std::size_t>(g - kFirstGeneration)][f] =
                    layout_stores_field(g, static_cast<PlayerField>(f));
            }
        }
        return out;
    }();
    return table;
}

}  // namespace

// The range check must precede the lookup: generation 22 would index row 6 of a table whose rows
// run from 0 to 5. The field is not checked, so it must be below field_count.
bool stores_field(int generation, PlayerField field) {
    if (generation < kFirstGeneration || generation > kLastGeneration) return false;
    return stored_fields_table()[static_cast<std::size_t>(generation - kFirstGeneration)]
                                [static_cast<std::size_t>(field)];
}

GenerationSet generations_storing(PlayerField field) {
    return GenerationSet::where([field](int generation) { return stores_field(generation, field); });
}

// One byte of the window is not counted: PES16's 46-byte name window gives 45.
int player_name_chars(int generation) {
    const GenerationCodec* codec = codec_for(generation);
    return codec ? text_window_bytes(codec->format().player, PlayerField::name) - 1 : 0;
}

int skill_card_count(int generation) {
    // Worked out once per generation: the rule checks ask for every player.
    static const auto counts = [] {
        std::array<int, kLastGeneration - kFirstGeneration + 1> out{};
        for (int g = kFirstGeneration; g <= kLastGeneration; ++g) {
            const GenerationCodec* codec = codec_for(g);
            out[static_cast<std::size_t>(g - kFirstGeneration)] =
                codec ? row_count(codec->format().player, PlayerField::skills) : 0;
        }
        return out;
    }();
    if (generation < kFirstGeneration || generation > kLastGeneration) return 0;
    return counts[static_cast<std::size_t>(generation - kFirstGeneration)];
}

// Read from the squad layout's squad_ids rows, not from a constant; PES16 has one row of 32 IDs,
// so it gives 32.
int squad_slots(int generation) {
    const GenerationCodec* codec = codec_for(generation);
    return codec ? row_count(codec->format().squad, TeamField::squad_ids) : 0;
}

bool keeps_custom_skin_colour(int generation) {
    const GenerationCodec* codec = codec_for(generation);
    return codec && !codec->format().skin_color_7_becomes_0;
}

// Clamping maps 15 to 16 and 30 to 21, and the static_assert on kTraits ensures a row for each
// value in between, so the pointer is never null here.
const GenerationTraits& nearest_generation_traits(int generation) {
    return *generation_traits(std::clamp(generation, kFirstGeneration, kLastGeneration));
}

int play_style_list(int generation) { return nearest_generation_traits(generation).play_style_list; }

// For PES16, stored 17 and 18 are listed as 16 and 17; lower codes, other generations and
// unsupported ones pass through unchanged.
int listed_play_style(int generation, int stored) {
    const GenerationTraits* traits = generation_traits(generation);
    return traits && traits->goalkeeper_styles_shifted && stored >= kFirstShiftedStyle ? stored - 1 : stored;
}

// The threshold is one lower than in listed_play_style because it is compared with the listed
// number: for PES16, listed 16 becomes 17 and 15 stays 15.
int stored_play_style(int generation, int listed) {
    const GenerationTraits* traits = generation_traits(generation);
    return traits && traits->goalkeeper_styles_shifted && listed >= kFirstShiftedStyle - 1 ? listed + 1 : listed;
}

// The generation only selects the column: dribble_hunch_motion gives 3 for PES19 and 5 for PES20.
int motion_count(int generation, PlayerField motion) {
    const GenerationTraits* traits = generation_traits(generation);
    if (!traits) return 0;
    for (const MotionCounts& counts : kMotionCounts) {
        if (counts.motion == motion) return traits->longer_motion_lists ? counts.longer_list : counts.shorter_list;
    }
    return 0;
}

}  // namespace fe
