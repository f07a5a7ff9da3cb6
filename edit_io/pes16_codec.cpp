// PES16: players (112 bytes) with their appearance in a section of its own
// (72 bytes per record), teams (456), squad lists (164) and tactics (520).
// Player, team and squad-list records are written only for shown entries.
#include <algorithm>
#include <array>

#include "edit_io/bit_stream.h"
#include "edit_io/generation_codec.h"
#include "edit_io/load_errors.h"
#include "edit_io/shared_layouts.h"

namespace fe {

namespace {

using namespace layout_table_names;

// Bytes 0 to 28 are the shared leading block; from 28.7 on the record is
// PES16's own.
constexpr std::array kOwnPlayerRows = {
    PRow{P::kick_pwr, 28, 7, 7},
    PRow{P::exp_pwr, 29, 6, 7},
    PRow{P::jump, 30, 5, 7},
    PRow{P::dribble_arm_motion, 31, 4, 3},
    PRow{P::copy_flag_1, 31, 7, 1},
    PRow{P::reg_pos, 32, 0, 4},
    PRow{P::play_style, 32, 5, 5},
    PRow{P::ball_ctrl, 33, 2, 7},
    PRow{P::ball_win, 34, 1, 7},
    PRow{P::cover, 35, 0, 7},
    PRow{P::copy_flag_2, 35, 7, 1},
    PRow{P::run_arm_motion, 36, 0, 3},
    PRow{P::corner_kick_motion, 36, 3, 3},
    PRow{P::weak_foot_acc, 36, 6, 2},
    PRow{P::weak_foot_use, 37, 0, 2},
    PRow{P::playable_positions, 37, 2, 2, 0, 13},
    PRow{P::dribble_hunch_motion, 40, 4, 2},
    PRow{P::run_hunch_motion, 40, 6, 2},
    PRow{P::penalty_kick_motion, 41, 0, 2},
    PRow{P::place_kick, 41, 2, 7},
    PRow{P::speed, 42, 1, 7},
    PRow{P::age, 43, 0, 6},
    PRow{P::copy_flag_3, 43, 6, 1},
    PRow{P::copy_flag_4, 43, 7, 1},
    PRow{P::stamina, 44, 0, 7},
    PRow{P::copy_flag_5, 44, 7, 1},
    PRow{P::copy_flag_6, 45, 0, 1},
    PRow{P::copy_flag_7, 45, 1, 1},
    PRow{P::is_copy, 45, 3, 1},
    PRow{P::strong_foot, 45, 4, 1},
    PRow{P::com_styles, 45, 5, 1, 0, 7},
    PRow{P::skills, 46, 4, 1, 0, 28},
};

constexpr auto kPlayerRows = join_rows(kPes16LeadingPlayerRows, kOwnPlayerRows);

// The shirt name holds at most 15 characters in bytes 96 to 110; a write
// clears the rest of the window up to byte 111.
constexpr std::array kPlayerTexts = {
    TextWindow<PlayerField>{P::name, 50, 46, TextEncoding::Utf8},
    TextWindow<PlayerField>{P::shirt_name, 96, 16, TextEncoding::Bytes, true, 16},
};

// Bytes 0 to 3 name the owner; they are compared on reading and never written.
constexpr auto kAppearanceRows = appearance_rows(4, 14);

constexpr std::array kTeamRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::team_flag, 18, 0, 1, 0, 1, RowMode::OrOnWrite},
};

constexpr std::array kTeamTexts = {
    TextWindow<TeamField>{T::team_name, 148, 70, TextEncoding::Utf8},
    TextWindow<TeamField>{T::team_abbr, 218, 4, TextEncoding::Bytes},
};

constexpr std::array kSquadRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::squad_ids, 4, 0, 32, 0, 32},
    TRow{T::shirt_numbers, 132, 0, 8, 0, 32},
};

// Man marking and the automatic settings are shown but never written back.
constexpr std::array kTacticsRows = {
    TRow{T::team_id, 0, 0, 32},
    TRow{T::man_marking_1, 115, 0, 8, 0, 11, RowMode::ReadOnly},
    TRow{T::man_marking_2, 238, 0, 8, 0, 11, RowMode::ReadOnly},
    TRow{T::man_marking_3, 361, 0, 8, 0, 11, RowMode::ReadOnly},
    TRow{T::captain_slot, 510, 0, 8},
    TRow{T::auto_subs, 514, 0, 8, 0, 1, RowMode::ReadOnly},
    TRow{T::auto_offside_trap, 515, 0, 8, 0, 1, RowMode::ReadOnly},
    TRow{T::auto_preset_change, 516, 0, 8, 0, 1, RowMode::ReadOnly},
};

}  // namespace

constexpr TeamLayout kPes16SquadLayout = layout_of<164, kSquadRows>();

namespace {

const GenerationFormat kFormat = [] {
    GenerationFormat f;
    f.player_count_at = 52;
    f.team_count_at = 56;
    f.players_start = 76;
    f.appearance_start = 2800076;
    f.teams_start = 4600076;
    f.squads_start = 5229676;
    f.tactics_start = 5371924;
    f.player = layout_of<112, kPlayerRows, kPlayerTexts>();
    f.appearance = layout_of<72, kAppearanceRows>();
    f.team = layout_of<456, kTeamRows, kTeamTexts>();
    f.squad = kPes16SquadLayout;
    f.tactics = layout_of<520, kTacticsRows>();
    f.player_write_needs_shown = true;
    f.team_write_needs_shown = true;
    f.squad_write_needs_shown = true;
    return f;
}();

constexpr std::size_t kOwnerIdBytes = 4;

enum class AppearanceStep { Owned, Skipped, BeyondSection };

// The appearance section is walked with a cursor of its own, one step per
// player in file order. A record that names the player is its appearance and
// takes 72 bytes; any other owner ID is passed over by its 4 bytes alone, and
// the player has no appearance record. The walk never leaves the section.
AppearanceStep next_appearance(ConstPayload payload, std::size_t section_end, std::uint32_t player_id,
                               std::size_t& cursor, std::size_t& record) {
    const std::size_t end = std::min(section_end, payload.size());
    if (cursor > end || end - cursor < kOwnerIdBytes) return AppearanceStep::BeyondSection;
    if (read_u32le(payload.data() + cursor) != player_id) {
        cursor += kOwnerIdBytes;
        return AppearanceStep::Skipped;
    }
    if (end - cursor < kFormat.appearance.size) return AppearanceStep::BeyondSection;
    record = cursor;
    cursor += kFormat.appearance.size;
    return AppearanceStep::Owned;
}

class Pes16Codec final : public GenerationCodec {
public:
    using GenerationCodec::GenerationCodec;

    // The appearance section lies after the player records, so the progress
    // told is the player cursor's.
    int read_player_section(ConstPayload payload, std::size_t count, std::vector<PlayerEntry>& players,
                            DecodeProgress* progress, const PlayerKeep* keep) const override {
        const GenerationFormat& f = format();
        std::size_t cursor = f.players_start;
        std::size_t appearance_cursor = f.appearance_start;
        for (std::size_t k = 0; k < count; ++k) {
            PlayerEntry& entry = players.emplace_back();
            read_player(payload, cursor, entry);
            if (progress) progress->read_up_to(cursor);
            std::size_t record = 0;
            switch (next_appearance(payload, f.teams_start, entry.player_id, appearance_cursor, record)) {
            case AppearanceStep::Owned: appearance_plan().decode(payload.data() + record, &entry); break;
            case AppearanceStep::Skipped: break;
            case AppearanceStep::BeyondSection: return kLoadAppearanceBeyondSection;
            }
            if (keep && !(*keep)(entry)) players.pop_back();
        }
        return kLoadOk;
    }

    // Each appearance is written where the load found it: the walk is taken
    // again over the owner IDs, which no save changes, with the player IDs
    // the payload holds after the player record's own write (the IDs the
    // next load compares). A player whose record was passed over gets none.
    void write_player_section(MutablePayload payload, const std::vector<PlayerEntry>& players) const override {
        const GenerationFormat& f = format();
        std::size_t cursor = f.players_start;
        std::size_t appearance_cursor = f.appearance_start;
        bool walking = true;
        for (const PlayerEntry& entry : players) {
            const std::size_t player_record = cursor;
            write_player(payload, cursor, entry);
            if (!walking) continue;
            std::size_t record = 0;
            const std::uint32_t id = read_u32le(payload.data() + player_record);
            switch (next_appearance(payload, f.teams_start, id, appearance_cursor, record)) {
            case AppearanceStep::Owned:
                if (writes_player(entry)) appearance_plan().encode(&entry, payload.data() + record);
                break;
            case AppearanceStep::Skipped: break;
            case AppearanceStep::BeyondSection: walking = false; break;  // no later appearance can be placed
            }
        }
    }
};

}  // namespace

const GenerationCodec& pes16_codec() {
    static const Pes16Codec codec(kFormat);
    return codec;
}

}  // namespace fe
