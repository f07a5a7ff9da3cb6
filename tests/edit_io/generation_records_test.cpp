// Record facts that differ between the generations only in their numbers, one
// table of cases each: skin colour 7, the squad list's slots and shirt-number
// width, the captain's byte in the tactics record. Every number is written out
// here, not taken from the codec's tables.
#include "tests/edit_io/codec_test_support.h"

namespace fe {
namespace {

using namespace codec_test;

// Skin colour is the low three bits of one byte; the bits above it are not
// the codec's. From PES18 on, 7 has no meaning: it loads as 0 (the player
// then counts as modified) and is written as 0. PES17 keeps it.
TEST(GenerationRecords, SkinColourSeven) {
    struct Case {
        int generation;
        std::size_t record_size, byte;
        std::uint8_t stored;  // skin colour 7 under other bits
        int loaded, modified;
        std::uint8_t written_7, written_5;
    };
    const Case cases[] = {
        {17, 188, 161, 0b1010'1111, 7, 0, 0b1010'1111, 0b1010'1101},
        {18, 188, 161, 0b1010'1111, 0, 1, 0b1010'1000, 0b1010'1101},
        {19, 188, 161, 0b1101'0111, 0, 1, 0b1101'0000, 0b1101'0101},
        {20, 312, 285, 0b1111'1111, 0, 1, 0b1111'1000, 0b1111'1101},
        {21, 312, 285, 0b1111'1111, 0, 1, 0b1111'1000, 0b1111'1101},
    };
    for (const Case& c : cases) {
        Bytes record(c.record_size, 0);
        record[c.byte] = c.stored;
        const PlayerEntry p = player_decoder(c.generation)(record);
        EXPECT_EQ(p.skin_color, c.loaded) << c.generation;
        EXPECT_EQ(p.modified, c.modified) << c.generation;
        PlayerEntry written = p;
        written.skin_color = 7;
        EXPECT_EQ(player_encoder(c.generation)(written, record)[c.byte], c.written_7) << c.generation;
        written.skin_color = 5;
        EXPECT_EQ(player_encoder(c.generation)(written, record)[c.byte], c.written_5) << c.generation;
    }
}

// The squad list: the team ID, then the slots' player IDs (32 bits each)
// from byte 4, then their shirt numbers; slots past the generation's count
// have no place.
TEST(GenerationRecords, SquadListSlotsAndShirtNumbers) {
    struct Case {
        int generation, slots;
        int shirts_byte, shirt_bits;
        std::size_t record_size;
    };
    const Case cases[] = {
        {16, 32, 132, 8, 164},
        {17, 32, 132, 8, 164},
        {18, 32, 132, 8, 164},
        {19, 40, 164, 16, 244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        Positions<TeamEntry> squad = {{FE_FIELD(TeamEntry, team_id), 0, 0, 32}};
        add_run<TeamEntry>(squad, FE_ELEMENTS(TeamEntry, squad_ids), 0, c.slots, 4, 0, 32);
        add_run<TeamEntry>(squad, FE_ELEMENTS(TeamEntry, shirt_numbers), 0, c.slots, c.shirts_byte, 0, c.shirt_bits);
        const Encoder<TeamEntry> encode = team_encoder(c.generation, &GenerationCodec::write_squad_list);
        expect_each_field_at_its_bits(squad, c.record_size, encode);
        expect_no_bits_beyond_the_table(squad, team_fields(), c.record_size, encode);
    }
}

// The tactics record holds the team ID and the captain's slot, and attaches
// by the team ID: a record of a team the file does not have is consumed and
// changes nothing.
TEST(GenerationRecords, TacticsHoldTheTeamIdAndTheCaptain) {
    struct Case {
        int generation;
        int captain_byte;
        std::size_t record_size;
    };
    const Case cases[] = {{17, 525, 628}, {18, 525, 628}, {19, 533, 628}, {20, 533, 628}, {21, 533, 628}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        const Positions<TeamEntry> tactics = {{FE_FIELD(TeamEntry, team_id), 0, 0, 32},
                                              {FE_FIELD(TeamEntry, captain_slot), c.captain_byte, 0, 8}};
        const Encoder<TeamEntry> encode = team_encoder(c.generation, &GenerationCodec::write_tactics);
        expect_each_field_at_its_bits(tactics, c.record_size, encode);
        expect_no_bits_beyond_the_table(tactics, team_fields(), c.record_size, encode);

        Bytes payload(c.record_size, 0);
        payload[0] = 42;
        payload[static_cast<std::size_t>(c.captain_byte)] = 11;
        std::vector<TeamEntry> teams(1);
        teams[0].team_id = 41;  // no team 42
        RecordIndex index;
        index.rebuild_teams(teams);
        std::size_t cursor = 0;
        codec_for(c.generation)->read_tactics(payload, cursor, teams, index);
        EXPECT_EQ(cursor, c.record_size);
        EXPECT_EQ(teams[0].captain_slot, 0);
        teams[0].team_id = 42;
        index.rebuild_teams(teams);
        cursor = 0;
        codec_for(c.generation)->read_tactics(payload, cursor, teams, index);
        EXPECT_EQ(teams[0].captain_slot, 11);
    }
}

}  // namespace
}  // namespace fe
