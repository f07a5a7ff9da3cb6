/*
 * Writes one team's squad to a byte file and reads such a file back into a team. The file is a tag
 * with two generation digits, one fixed-size block per squad member, and the team's shirt numbers
 * at the end. One table of field offsets drives both writing and reading, so the two stay in step.
 * An import pairs blocks with members by order alone, never by player ID, and adapts the playing
 * style when the file's generation differs from the state's. The form check must pass before the
 * block count is computed from the file's size.
 */
#include "tools/squad_file.h"

#include <algorithm>
#include <cstring>

#include "aatf/league_recipe.h"
#include "edit_io/bit_stream.h"
#include "edit_io/generation_traits.h"
#include "model/text.h"
#include "tools/team_members.h"

namespace fe {

namespace {

using P = PlayerField;

// Where each field stands in a player block. Widths and lengths come from the
// field registry; every element is little-endian; unlisted bytes are zero.
struct BlockRow {
    PlayerField field;
    std::uint16_t offset;
};

// The offsets are the file format: moving a row makes existing files read wrongly. A field of
// several values takes its elements one after another from its offset, so it must end before the
// next row begins, as playable_positions at 42 must before 55.
constexpr BlockRow kBlockRows[] = {
    {P::nationality, 0},          {P::height, 4},
    {P::weight, 5},               {P::goal_celebration_1, 6},
    {P::goal_celebration_2, 7},   {P::atk, 8},
    {P::def, 9},                  {P::gk, 10},
    {P::drib, 11},                {P::free_kick_motion, 12},
    {P::finish, 13},              {P::lowpass, 14},
    {P::loftpass, 15},            {P::header, 16},
    {P::form, 17},                {P::edited_flag, 18},
    {P::swerve, 19},              {P::catching, 20},
    {P::clearing, 21},            {P::reflex, 22},
    {P::injury_resist, 23},       {P::spare_flag, 24},
    {P::body_ctrl, 25},           {P::phys_cont, 26},
    {P::kick_pwr, 27},            {P::exp_pwr, 28},
    {P::dribble_arm_motion, 29},  {P::copy_flag_1, 30},
    {P::age, 31},                 {P::reg_pos, 32},
    {P::play_style, 33},          {P::ball_ctrl, 34},
    {P::ball_win, 35},            {P::weak_foot_acc, 36},
    {P::jump, 37},                {P::run_arm_motion, 38},
    {P::corner_kick_motion, 39},  {P::cover, 40},
    {P::weak_foot_use, 41},       {P::playable_positions, 42},
    {P::dribble_hunch_motion, 55}, {P::run_hunch_motion, 56},
    {P::penalty_kick_motion, 57}, {P::place_kick, 58},
    {P::star_rating, 59},         {P::dribble_motion, 60},
    {P::tight_possession, 61},    {P::aggression, 62},
    {P::playing_attitude, 63},    {P::copy_flag_2, 64},
    {P::copy_flag_3, 65},         {P::copy_flag_4, 66},
    {P::stamina, 67},             {P::speed, 68},
    {P::copy_flag_5, 69},         {P::copy_flag_6, 70},
    {P::copy_flag_7, 71},         {P::is_copy, 72},
    {P::strong_foot, 73},         {P::dribble_hand, 74},
    {P::com_styles, 75},          {P::skills, 82},
    {P::name, 124},               {P::shirt_name, 246},
    {P::edited_face, 267},        {P::edited_hairstyle, 268},
    {P::edited_physique, 269},    {P::edited_strip_style, 270},
    {P::boots_id, 272},           {P::gloves_id, 276},
    {P::model_id, 280},           {P::physique, 284},
    {P::appearance_extra_1, 340}, {P::appearance_extra_2, 341},
    {P::wrist_taping, 342},       {P::accessory_color, 343},
    {P::glasses_style, 344},      {P::sleeves, 345},
    {P::inners, 346},             {P::sock_length, 347},
    {P::undershorts, 348},        {P::shirttail, 349},
    {P::ankle_taping, 350},       {P::gloves, 351},
    {P::appearance_extra_3, 352}, {P::skin_color, 353},
    {P::eye_color, 354},
};

// A generation without physical contact of its own (PES16): its byte
// carries body control.
constexpr std::size_t kPhysContOffset = 26;
// Both offsets repeat the phys_cont and body_ctrl rows above and must move with them.
constexpr std::size_t kBodyCtrlOffset = 25;

std::size_t element_bytes(const FieldInfo& field) { return static_cast<std::size_t>(field.value_bits() / 8); }

// Lowest byte first, and bits beyond the given bytes are dropped: 0x1234 in two bytes is stored as
// 34 12.
void put_le(std::uint8_t* p, std::size_t bytes, std::uint32_t value) {
    for (std::size_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t get_le(const std::uint8_t* p, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return value;
}

void write_block(const PlayerEntry& player, int generation, std::uint8_t* block) {
    std::memset(block, 0, kSquadBlockSize);
    for (const BlockRow& row : kBlockRows) {
        const FieldInfo& field = player_field(row.field);
        const std::size_t bytes = element_bytes(field);
        for (int i = 0; i < field.count; ++i) {
            put_le(block + row.offset + static_cast<std::size_t>(i) * bytes, bytes, get_element(&player, field, i));
        }
    }
    if (!stores_field(generation, PlayerField::phys_cont)) block[kPhysContOffset] = block[kBodyCtrlOffset];
}

void read_block(const std::uint8_t* block, PlayerEntry& player) {
    // Only fields with a row are written; the rest of the record stays as the caller prepared it.
    for (const BlockRow& row : kBlockRows) {
        const FieldInfo& field = player_field(row.field);
        const std::size_t bytes = element_bytes(field);
        for (int i = 0; i < field.count; ++i) {
            set_element(&player, field, i, get_le(block + row.offset + static_cast<std::size_t>(i) * bytes, bytes));
        }
    }
    // A text that fills its window keeps a terminator in memory.
    player.name[std::size(player.name) - 1] = 0;
    player.shirt_name[std::size(player.shirt_name) - 1] = 0;
}

std::size_t block_count(std::size_t file_size) {
    // Valid only after squad_file_well_formed: a file shorter than header plus shirt numbers would
    // wrap the unsigned subtraction round to a huge count.
    return (file_size - kSquadHeaderSize - kSquadShirtBytes) / kSquadBlockSize;
}

int file_generation(std::span<const std::uint8_t> file) {
    const std::uint8_t tens = file[3];
    const std::uint8_t ones = file[4];
    // Digits '1' and '7' give 17; anything else in either place gives 0 rather than a refused
    // file.
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    return (tens - '0') * 10 + (ones - '0');
}

void apply_shirt_numbers(TeamEntry& team, std::span<const std::uint8_t> shirt_bytes, int generation) {
    const GenerationTraits* traits = generation_traits(generation);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        std::uint16_t number = read_u16le(shirt_bytes.data() + static_cast<std::size_t>(slot) * 2);
        // A number above the generation's limit becomes the limit itself; an unknown generation
        // has no limit to apply.
        if (traits) number = std::min(number, traits->max_shirt_number);
        team.shirt_numbers[slot] = number;
    }
    team.modified = 1;
}

}  // namespace

std::uint8_t convert_play_style(std::uint8_t style, int from, int to) {
    if (from == to) return style;
    // Styles are matched by name between the two lists (list positions, not
    // stored codes); one the target's list lacks becomes "None". A value past
    // the source's list is no style and is kept.
    const std::span<const std::u16string_view> from_names = aatf::playing_style_names(from);
    const std::span<const std::u16string_view> to_names = aatf::playing_style_names(to);
    const int listed = listed_play_style(from, style);
    int target = listed;
    if (listed < static_cast<int>(from_names.size())) {
        const auto found = std::ranges::find(to_names, from_names[static_cast<std::size_t>(listed)]);
        // A style at position 5 of the source's list and 7 of the target's gives 7, which the last
        // step turns into the target's stored code.
        target = found == to_names.end() ? 0 : static_cast<int>(found - to_names.begin());
    }
    return static_cast<std::uint8_t>(stored_play_style(to, target));
}

std::vector<std::uint8_t> build_squad_file(const EditorState& state, int team_index) {
    if (!state.valid_team(team_index)) return {};
    const std::vector<int> members = team_members(state, team_index);
    // A team without members still yields a file the form check accepts: header and shirt numbers
    // with no block between.
    std::vector<std::uint8_t> file(kSquadHeaderSize + members.size() * kSquadBlockSize + kSquadShirtBytes, 0);
    std::memcpy(file.data(), kSquadTag, 3);
    const int generation = state.GameVersion;
    file[3] = static_cast<std::uint8_t>('0' + (generation / 10) % 10);
    file[4] = static_cast<std::uint8_t>('0' + generation % 10);
    std::uint8_t* block = file.data() + kSquadHeaderSize;
    for (int index : members) {
        write_block(state.Players[static_cast<std::size_t>(index)], generation, block);
        block += kSquadBlockSize;
    }
    const TeamEntry& team = state.Teams[static_cast<std::size_t>(team_index)];
    // After the loop, block points just past the last player block, where the shirt numbers begin.
    for (int slot = 0; slot < kSquadSlots; ++slot) write_u16le(block + slot * 2, team.shirt_numbers[slot]);
    return file;
}

std::u16string default_squad_file_name(const TeamEntry& team) {
    const std::u16string fallback = u"export.squad";
    std::u16string name = widen_8bit(team.team_abbr, std::size(team.team_abbr)) + u".squad";
    const auto first = static_cast<unsigned char>(team.team_abbr[0]);
    if (first == 0 || first >= 128) return name;  // taken as it is
    constexpr std::u16string_view kForbidden = u"<>:\"/\\|?*";
    // Checks the first ten characters of the whole name, extension included: "ENG" gives
    // ENG.squad, while "A/B" falls back to export.squad because of the slash.
    for (std::size_t i = 0; i < name.size() && i < 10; ++i) {
        const char16_t c = name[i];
        if (c < 32 || c >= 128 || kForbidden.find(c) != std::u16string_view::npos) return fallback;
    }
    return name;
}

std::string squad_version_message() {
    return std::string("Invalid squad file!\r\nPlease save a squad file for this team using a ") + kSquadTag +
           "-compatible version of Mirvo12 Friendlies Editor.";
}

bool squad_file_well_formed(std::span<const std::uint8_t> file) {
    // The size is tested first, so the tag comparison stays inside the file and the subtraction
    // below cannot wrap.
    if (file.size() < kSquadHeaderSize + kSquadShirtBytes) return false;
    if (std::memcmp(file.data(), kSquadTag, 3) != 0) return false;
    const std::size_t blocks_bytes = file.size() - kSquadHeaderSize - kSquadShirtBytes;
    return blocks_bytes % kSquadBlockSize == 0 && blocks_bytes / kSquadBlockSize <= kSquadMaxBlocks;
}

SquadImportResult import_squad_file(EditorState& state, int team_index, std::span<const std::uint8_t> file,
                                    bool gameplay, bool aesthetic) {
    SquadImportResult result;
    // Both checks come before the first write, so a refused import leaves the state as it was.
    if (!squad_file_well_formed(file) || !state.valid_team(team_index)) {
        result.error = SquadImportError::InvalidFile;
        return result;
    }
    result.file_generation = file_generation(file);
    const int generation = state.GameVersion;
    const std::vector<int> members = team_members(state, team_index);
    // The shorter side decides: 18 blocks for 23 members leave the last five players alone, and 23
    // blocks for 18 members leave the last five blocks unread.
    const std::size_t blocks = std::min(block_count(file.size()), members.size());
    for (std::size_t k = 0; k < blocks; ++k) {
        PlayerEntry& target = state.player_for_edit(members[k]);
        PlayerEntry source;
        // Starting from the target's own data keeps the fields that have no row in the block; a
        // blank source would overwrite those with defaults.
        target.copy_data_to(source);
        read_block(file.data() + kSquadHeaderSize + k * kSquadBlockSize, source);
        target.assign_groups(source, gameplay, aesthetic);
        // A file from another generation may carry the custom colour where this one does not keep
        // it, so it falls back to 0.
        if (aesthetic && !keeps_custom_skin_colour(generation) && target.skin_color == kCustomSkinColour) {
            target.skin_color = 0;
        }
        // Without the gameplay group the target still has its own style, already coded for this
        // generation, and converting it could turn it into another.
        if (gameplay) target.play_style = convert_play_style(target.play_style, result.file_generation, generation);
    }
    result.blocks_applied = static_cast<int>(blocks);
    if (aesthetic) {
        apply_shirt_numbers(state.team_for_edit(team_index), file.last(kSquadShirtBytes), generation);
    }
    return result;
}

}  // namespace fe
