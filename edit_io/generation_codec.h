// The record codec of one EDIT generation: the section positions, the record
// layouts as tables, and the few rules that are not positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "edit_io/record_layout.h"
#include "model/player_entry.h"
#include "model/record_index.h"
#include "model/team_entry.h"

namespace fe {

using ConstPayload = std::span<const std::uint8_t>;
using MutablePayload = std::span<std::uint8_t>;

struct GenerationFormat {
    // Header: unsigned 16-bit record counts.
    std::size_t player_count_at = 0;
    std::size_t team_count_at = 0;
    // Section starts; each section ends where the next begins (tactics: at the
    // end of its team-count records).
    std::size_t players_start = 0;
    std::size_t appearance_start = 0;  // 0: the generation keeps appearance in the player record
    std::size_t teams_start = 0;
    std::size_t squads_start = 0;
    std::size_t tactics_start = 0;

    PlayerLayout player;
    PlayerLayout appearance;           // size 0 when there is no appearance section
    TeamLayout team;
    TeamLayout squad;                  // row 0 is the team ID at byte 0
    TeamLayout tactics;                // row 0 is the team ID at byte 0

    // Write conditions beyond `modified`.
    bool player_write_needs_shown = false;
    bool team_write_needs_shown = false;
    bool squad_write_needs_shown = false;

    // A stored skin colour 7 loads as 0 (and marks the player modified) and
    // is written as 0.
    bool skin_color_7_becomes_0 = false;
};

// Told, while a section is decoded, how far the decoding has gone: the
// payload bytes before `offset` are not read again by this decode.
class DecodeProgress {
public:
    virtual ~DecodeProgress() = default;
    virtual void read_up_to(std::size_t offset) = 0;
};

// Whether a section read keeps a player record, asked once the record is
// decoded in full: for readers that need a few players of a large file.
using PlayerKeep = std::function<bool(const PlayerEntry&)>;

class GenerationCodec {
public:
    explicit GenerationCodec(const GenerationFormat& format);
    virtual ~GenerationCodec() = default;
    GenerationCodec(const GenerationCodec&) = delete;
    GenerationCodec& operator=(const GenerationCodec&) = delete;

    const GenerationFormat& format() const { return format_; }

    // How many records each section has room for.
    std::size_t player_capacity() const;
    std::size_t team_capacity() const;
    // Bytes the payload needs to hold `team_count` tactics records.
    std::size_t payload_end(std::size_t team_count) const;

    // One record at `cursor`; the cursor moves on by the record size.
    void read_player(ConstPayload payload, std::size_t& cursor, PlayerEntry& entry) const;
    void write_player(MutablePayload payload, std::size_t& cursor, const PlayerEntry& entry) const;
    void read_team(ConstPayload payload, std::size_t& cursor, TeamEntry& entry) const;
    void write_team(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const;
    // Squad lists and tactics name their team by ID; a record whose ID matches
    // no team is skipped.
    void read_squad_list(ConstPayload payload, std::size_t& cursor, std::vector<TeamEntry>& teams,
                         const RecordIndex& index) const;
    void write_squad_list(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const;
    void read_tactics(ConstPayload payload, std::size_t& cursor, std::vector<TeamEntry>& teams,
                      const RecordIndex& index) const;
    void write_tactics(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const;
    // The whole tactics record, read-only settings included: for building files.
    void build_tactics(MutablePayload payload, std::size_t& cursor, const TeamEntry& entry) const;

    // The player section as a whole: appends `count` records to `players`,
    // each decoded as it is added (no entry is filled twice). Returns 0 or a
    // load error code. The default walks one record per player; a generation
    // with an appearance section walks that too. `progress`, when given,
    // hears after each player record how far the player records have been read.
    // With `keep`, every record is still decoded, but only those it accepts
    // stay in `players`.
    virtual int read_player_section(ConstPayload payload, std::size_t count, std::vector<PlayerEntry>& players,
                                    DecodeProgress* progress = nullptr, const PlayerKeep* keep = nullptr) const;
    virtual void write_player_section(MutablePayload payload, const std::vector<PlayerEntry>& players) const;
    // After a write: each of the first `players` player and `teams` team
    // records that is as in `loaded` (the payload as it was loaded) but for
    // what follows its texts' terminators takes its loaded bytes again, so
    // that a record put back to its loaded state saves the bytes it was
    // loaded with. Only these records hold texts.
    void keep_loaded_records(MutablePayload payload, ConstPayload loaded, std::size_t players, std::size_t teams) const;

    // Bits the generation stores for a field (the widest row that writes it),
    // 0 when it does not store the field, -1 for a text field.
    int stored_bits(PlayerField field) const;
    int stored_bits(TeamField field) const;

    bool writes_player(const PlayerEntry& entry) const;
    bool writes_team(const TeamEntry& entry) const;
    bool writes_squad_list(const TeamEntry& entry) const;
    bool writes_tactics(const TeamEntry& entry) const { return entry.modified != 0; }

protected:
    // The appearance layout, compiled once, for a generation with its own section.
    const CompiledLayout& appearance_plan() const { return appearance_plan_; }

private:
    const GenerationFormat& format_;
    CompiledLayout player_plan_;
    CompiledLayout appearance_plan_;
    CompiledLayout team_plan_;
    CompiledLayout squad_plan_;
    CompiledLayout tactics_plan_;
};

// The codec of a generation (16..21), or null when it is not supported.
const GenerationCodec* codec_for(int generation);

// The codecs of each generation family, defined in their own files.
const GenerationCodec& pes16_codec();
const GenerationCodec& pes17_codec();
const GenerationCodec& pes18_codec();
const GenerationCodec& pes19_codec();
const GenerationCodec& pes20_codec();

}  // namespace fe
