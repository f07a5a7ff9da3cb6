/*
 * Moves records between a payload and the editor's entries, following the layouts of one
 * GenerationFormat, compiled into plans at construction. Reading fills players and teams by
 * position, while squad lists and tactics find their team by ID, so the teams and their index must
 * exist first. Writing is by position throughout, and a skipped record keeps the bytes already in
 * the payload. Record methods advance the caller's cursor by the record size in either case.
 */
#include "edit_io/generation_codec.h"

#include <algorithm>

#include "edit_io/bit_stream.h"
#include "edit_io/generation_traits.h"

namespace fe {

namespace {

// The team a squad-list or tactics record belongs to: the first with the team
// ID of the record's first four bytes; null when the file has no such team
// (the record is then passed over and changes nothing).
TeamEntry* owning_team(const std::uint8_t* record, std::vector<TeamEntry>& teams, const RecordIndex& index) {
    const int t = find_team_by_id(teams, &index, read_u32le(record));
    return t < 0 ? nullptr : &teams[static_cast<std::size_t>(t)];
}

}  // namespace

// The format is kept by reference and must outlive the codec.
GenerationCodec::GenerationCodec(const GenerationFormat& format)
    : format_(format),
      player_plan_(format.player),
      appearance_plan_(format.appearance),
      team_plan_(format.team),
      squad_plan_(format.squad),
      tactics_plan_(format.tactics) {}

std::size_t GenerationCodec::player_capacity() const {
    // Without an appearance section the players run up to the teams. With players at 100, teams at
    // 1000 and records of 400 bytes, there is room for 2; the remainder is not counted.
    const std::size_t end = format_.appearance_start ? format_.appearance_start : format_.teams_start;
    return (end - format_.players_start) / format_.player.size;
}

std::size_t GenerationCodec::team_capacity() const {
    // A count past either section's room would make records overlap the next
    // section, and a save would then overwrite it.
    const std::size_t teams = (format_.squads_start - format_.teams_start) / format_.team.size;
    const std::size_t squads = (format_.tactics_start - format_.squads_start) / format_.squad.size;
    // Room for 10 team records but only 8 squad lists gives 8.
    return std::min(teams, squads);
}

// No section start follows the tactics, so their end is worked out from the count: a start of 1000
// and 3 records of 50 bytes give 1150.
std::size_t GenerationCodec::payload_end(std::size_t team_count) const {
    return format_.tactics_start + team_count * format_.tactics.size;
}

// The caller must make sure a whole record lies at the cursor; there is no bounds check here.
void GenerationCodec::read_player(ConstPayload payload, std::size_t& cursor, PlayerEntry& entry) const {
    player_plan_.decode(payload.data() + cursor, &entry);
    if (format_.skin_color_7_becomes_0 && entry.skin_color == kCustomSkinColour) {
        entry.skin_color = 0;
        entry.modified = 1;  // the corrected value reaches the file at the next save
    }
    cursor += format_.player.size;
}

void GenerationCodec::write_player(MutablePayload payload, std::size_t& cursor, const PlayerEntry& entry) const {
    if (writes_player(entry)) {
        if (format_.skin_color_7_becomes_0 && entry.skin_color == kCustomSkinColour) {
            // The entry is const, so the correction is made on a copy and the editor's own value
            // stays as it is.
            PlayerEntry corrected = entry;
            corrected.skin_color = 0;
            player_plan_.encode(&corrected, payload.data() + cursor);
        } else {
            player_plan_.encode(&entry, payload.data() + cursor);
        }
    }
    cursor += format_.player.size;
}

void GenerationCodec::read_team(ConstPayload payload, std::size_t& cursor, TeamEntry& entry) const {
    team_plan_.decode(payload.data() + cursor, &entry);
    // Only '!' to '_' survive in an abbreviation.
    for (char& c : entry.team_abbr) {
        const auto byte = static_cast<unsigned char>(c);
        // Characters are blanked in place and later ones do not move up: "Ab1" becomes 'A', 0,
        // '1', since 'b' is 0x62. Unlike the skin colour correction, this does not mark the entry
        // modified.
        if (byte < 0x21 || byte > 0x5F) c = 0;
    }
    cursor += format_.team.size;
}

void GenerationCodec::write_team(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const {
    if (writes_team(entry)) team_plan_.encode(&entry, payload.data() + cursor);
    cursor += format_.team.size;
}

void GenerationCodec::read_squad_list(ConstPayload payload, std::size_t& cursor, std::vector<TeamEntry>& teams,
                                      const RecordIndex& index) const {
    const std::uint8_t* record = payload.data() + cursor;
    // Advanced before the lookup, so a record without a team is still stepped over.
    cursor += format_.squad.size;
    TeamEntry* team = owning_team(record, teams, index);
    if (!team) return;
    squad_plan_.decode(record, team);
    for (std::uint32_t id : team->squad_ids) {
        // Counts the filled slots wherever they stand, on top of the current squad_size: IDs 5, 0,
        // 9 add 2.
        if (id != 0) ++team->squad_size;
    }
    // An empty first slot hides the team even if later slots are filled. Where a format's writes
    // need shown, a hidden team's records are then not written.
    if (team->squad_ids[0] == 0) team->shown = 0;
}

void GenerationCodec::write_squad_list(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const {
    if (writes_squad_list(entry)) squad_plan_.encode(&entry, payload.data() + cursor);
    cursor += format_.squad.size;
}

void GenerationCodec::read_tactics(ConstPayload payload, std::size_t& cursor, std::vector<TeamEntry>& teams,
                                   const RecordIndex& index) const {
    const std::uint8_t* record = payload.data() + cursor;
    cursor += format_.tactics.size;
    if (TeamEntry* team = owning_team(record, teams, index)) tactics_plan_.decode(record, team);
}

void GenerationCodec::build_tactics(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const {
    // Encodes without asking writes_tactics, so an unmodified entry is written as well.
    tactics_plan_.encode(&entry, payload.data() + cursor, true);
    cursor += format_.tactics.size;
}

void GenerationCodec::write_tactics(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const {
    if (writes_tactics(entry)) tactics_plan_.encode(&entry, payload.data() + cursor);
    cursor += format_.tactics.size;
}

int GenerationCodec::read_player_section(ConstPayload payload, std::size_t count, std::vector<PlayerEntry>& players,
                                         DecodeProgress* progress, const PlayerKeep* keep) const {
    std::size_t cursor = format_.players_start;
    for (std::size_t k = 0; k < count; ++k) {
        // Decoded straight into the new last element, which is removed again if keep rejects it.
        // The cursor and progress move on regardless, and entries already in players stay.
        read_player(payload, cursor, players.emplace_back());
        if (keep && !(*keep)(players.back())) players.pop_back();
        if (progress) progress->read_up_to(cursor);
    }
    return 0;
}

void GenerationCodec::keep_loaded_records(MutablePayload payload, ConstPayload loaded, std::size_t players,
                                          std::size_t teams) const {
    const auto keep = [&](const CompiledLayout& plan, std::size_t start, std::size_t count) {
        const std::size_t size = plan.record_size();
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t at = start + k * size;
            // Ends the walk at the first record that does not fit both payloads. It leaves only
            // the lambda, so the teams are still handled after the players stop early.
            if (size == 0 || at + size > payload.size() || at + size > loaded.size()) return;
            plan.keep_loaded_bytes(payload.data() + at, loaded.data() + at);
        }
    };
    keep(player_plan_, format_.players_start, players);
    keep(team_plan_, format_.teams_start, teams);
}

void GenerationCodec::write_player_section(MutablePayload payload, const std::vector<PlayerEntry>& players) const {
    std::size_t cursor = format_.players_start;
    // The k-th entry goes to the k-th record, so players must still be in the order of the file's
    // records.
    for (const PlayerEntry& entry : players) write_player(payload, cursor, entry);
}

namespace {

template <typename Field>
int widest_row(const RecordLayout<Field>& layout, Field field) {
    int bits = 0;
    for (const LayoutRow<Field>& row : layout.rows) {
        // Read-only rows do not count: a field with writable rows of 3 and 5 bits and a read-only
        // one of 8 gives 5.
        if (row.field == field && row.mode != RowMode::ReadOnly && row.width > bits) bits = row.width;
    }
    for (const TextWindow<Field>& window : layout.texts) {
        if (window.field == field) return -1;
    }
    return bits;
}

}  // namespace

int GenerationCodec::stored_bits(PlayerField field) const {
    const int in_player = widest_row(format_.player, field);
    // A text field's -1 also counts as found; only 0 passes the question on to the appearance
    // layout.
    return in_player != 0 ? in_player : widest_row(format_.appearance, field);
}

int GenerationCodec::stored_bits(TeamField field) const {
    for (const TeamLayout* layout : {&format_.team, &format_.squad, &format_.tactics}) {
        // The first layout that stores the field decides, even if a later one has a wider row; -1
        // is nonzero and ends the search too.
        if (int bits = widest_row(*layout, field)) return bits;
    }
    return 0;
}

bool GenerationCodec::writes_player(const PlayerEntry& entry) const {
    // An unmodified entry is never written; shown matters only where the format asks for it.
    return entry.modified && (entry.shown || !format_.player_write_needs_shown);
}

bool GenerationCodec::writes_team(const TeamEntry& entry) const {
    return entry.modified && (entry.shown || !format_.team_write_needs_shown);
}

bool GenerationCodec::writes_squad_list(const TeamEntry& entry) const {
    return entry.modified && (entry.shown || !format_.squad_write_needs_shown);
}

const GenerationCodec* codec_for(int generation) {
    switch (generation) {
    case 16: return &pes16_codec();
    case 17: return &pes17_codec();
    case 18: return &pes18_codec();
    case 19: return &pes19_codec();
    // Generations 20 and 21 share one codec. Other values outside 16 to 21, 0 included, give null,
    // which callers must test for.
    case 20: case 21: return &pes20_codec();
    default: return nullptr;
    }
}

}  // namespace fe
