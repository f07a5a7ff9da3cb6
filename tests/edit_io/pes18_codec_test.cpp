// PES18 records: its own player record; teams, squad lists and tactics as in
// PES17. Expected bits come from the positions written out here.
#include "tests/edit_io/codec_test_support.h"

// Each generation's codec test has a namespace of its own: they name their
// tables alike, and the runner compiles its sources in batches.
namespace fe::pes18_codec_test {
namespace {

using namespace codec_test;

constexpr int kGeneration = 18;
constexpr std::size_t kPlayerSize = 188;

// playable_positions cannot be added as one run here: elements 0 to 2 end at 39.6, copy_flag_2
// takes 39.7, and the run goes on at 40.0 with element 4. Element 3 sits alone at 44.7, between
// stamina and speed, with its low bit in byte 44 and its high bit in byte 45.
const Positions<PlayerEntry>& player_positions() {
    static const Positions<PlayerEntry> table = [] {
        Positions<PlayerEntry> t = {
            {FE_FIELD(PlayerEntry, dribble_arm_motion), 36, 7, 2},
            {FE_FIELD(PlayerEntry, run_arm_motion), 37, 2, 3}, {FE_FIELD(PlayerEntry, corner_kick_motion), 37, 5, 3},
            {FE_FIELD(PlayerEntry, cover), 38, 0, 7}, {FE_FIELD(PlayerEntry, weak_foot_use), 38, 7, 2},
            {FE_ELEMENT(PlayerEntry, playable_positions, 0), 39, 1, 2},   // CF
            {FE_ELEMENT(PlayerEntry, playable_positions, 1), 39, 3, 2},   // SS
            {FE_ELEMENT(PlayerEntry, playable_positions, 2), 39, 5, 2},   // LWF
            {FE_FIELD(PlayerEntry, copy_flag_2), 39, 7, 1},
            {FE_ELEMENT(PlayerEntry, playable_positions, 4), 40, 0, 2},   // AMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 5), 40, 2, 2},   // DMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 6), 40, 4, 2},   // CMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 7), 40, 6, 2},   // LMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 8), 41, 0, 2},   // RMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 9), 41, 2, 2},   // CB
            {FE_ELEMENT(PlayerEntry, playable_positions, 10), 41, 4, 2},  // LB
            {FE_ELEMENT(PlayerEntry, playable_positions, 11), 41, 6, 2},  // RB
            {FE_ELEMENT(PlayerEntry, playable_positions, 12), 42, 0, 2},  // GK
            {FE_FIELD(PlayerEntry, dribble_hunch_motion), 42, 2, 2}, {FE_FIELD(PlayerEntry, run_hunch_motion), 42, 4, 2},
            {FE_FIELD(PlayerEntry, penalty_kick_motion), 42, 6, 2}, {FE_FIELD(PlayerEntry, place_kick), 43, 0, 7},
            {FE_FIELD(PlayerEntry, copy_flag_3), 43, 7, 1}, {FE_FIELD(PlayerEntry, stamina), 44, 0, 7},
            {FE_ELEMENT(PlayerEntry, playable_positions, 3), 44, 7, 2},   // RWF
            {FE_FIELD(PlayerEntry, speed), 45, 1, 7}, {FE_FIELD(PlayerEntry, copy_flag_4), 46, 0, 1},
            {FE_FIELD(PlayerEntry, copy_flag_5), 46, 1, 1}, {FE_FIELD(PlayerEntry, copy_flag_6), 46, 2, 1},
            {FE_FIELD(PlayerEntry, copy_flag_7), 46, 3, 1}, {FE_FIELD(PlayerEntry, is_copy), 46, 4, 1},
            {FE_FIELD(PlayerEntry, strong_foot), 46, 6, 1},
        };
        add_pes16_leading_positions(t);
        add_pes17_middle_positions(t);
        // The seven flags end at 47.6, so the skills follow without a gap from 47.7 to 51.2.
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, com_styles), 0, 7, 47, 0, 1);
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, skills), 0, 28, 47, 7, 1);
        // The block starts at byte 120 as in PES17, but gloves_id has 14 bits instead of 10.
        add_appearance_positions(t, 120, 14);
        return t;
    }();
    return table;
}

// skin_color (161.0, 3 bits) is left out of the field-by-field table: 7, its
// all-ones value, is written as 0 (a test of its own below).
const std::vector<ByteRange> kPlayerTexts = {{52, 2} /* "N" */, {98, 2} /* "S" */};

TEST(Pes18Codec, EveryPlayerFieldSitsAtItsBits) {
    // The check for stray bits is not made here, because this table lacks skin_color and the
    // encoder's write to 161.0 would count as one. It has its own test with the completed table.
    expect_each_field_at_its_bits(player_positions(), kPlayerSize, player_encoder(kGeneration));
    expect_each_field_read_from_its_bits(player_positions(), player_fields(), kPlayerSize, player_decoder(kGeneration));
}

// Works on a copy, since player_positions() returns a shared static table that the field-by-field
// checks need without this row.
Positions<PlayerEntry> with_skin_color() {
    Positions<PlayerEntry> table = player_positions();
    table.push_back({FE_FIELD(PlayerEntry, skin_color), 161, 0, 3});
    return table;
}

TEST(Pes18Codec, PlayerRecordWritesNoOtherBits) {
    expect_no_bits_beyond_the_table(with_skin_color(), player_fields(), kPlayerSize, player_encoder(kGeneration));
}

TEST(Pes18Codec, ModifiedPlayerKeepsEveryBitItDoesNotInterpret) {
    expect_other_bits_kept(with_skin_color(), kPlayerTexts, kPlayerSize, player_decoder(kGeneration),
                           player_encoder(kGeneration), [](PlayerEntry& p) { short_texts(p); });
    // The positions named as not interpreted, spelled out.
    const Bytes background = random_bytes(kPlayerSize, 9);
    // The player is decoded from random bytes so that its fields hold many different values, and
    // the background comes from another seed. A write to a bit that should be left alone would
    // then tend to differ from the background.
    PlayerEntry p = player_decoder(kGeneration)(random_bytes(kPlayerSize, 10));
    const Bytes record = player_encoder(kGeneration)(p, background);
    // Bits are numbered byte * 8 + bit. These are gaps between fields: 37.1 lies between
    // dribble_arm_motion, which ends at 37.0, and run_arm_motion at 37.2, and 46.5 lies between
    // is_copy and strong_foot. 51.3 is the first bit after the skills.
    for (int bit : {27 * 8 + 6, 31 * 8 + 4, 31 * 8 + 5, 31 * 8 + 6, 33 * 8 + 2, 37 * 8 + 1, 46 * 8 + 5, 46 * 8 + 7,
                    51 * 8 + 3, 51 * 8 + 7}) {
        EXPECT_EQ(bit_set(record, static_cast<std::size_t>(bit)), bit_set(background, static_cast<std::size_t>(bit)))
            << "bit " << bit / 8 << "." << bit % 8;
    }
    // Whole bytes that no field reaches, among them 116, just past the shirt name window, and 187,
    // the last byte of the record.
    for (std::size_t byte : {4u, 9u, 116u, 119u, 139u, 160u, 170u, 187u}) EXPECT_EQ(record[byte], background[byte]);
}

TEST(Pes18Codec, AllTwentyEightSkillsFillBits47_7To51_2) {
    PlayerEntry p;
    for (int i = 0; i < 28; ++i) p.skills[i] = 1;
    for (int i = 28; i < 41; ++i) p.skills[i] = 1;  // no place in PES18: ignored
    const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0));
    // The 28 flags split into 1 + 24 + 3: one at 47.7, three full bytes 48 to 50, and three at
    // 51.0 to 51.2. Had any of skills 28 to 40 been written after them, byte 51 would be more than
    // 0x07.
    EXPECT_EQ(record[47], 0x80);
    EXPECT_EQ(record[48], 0xFF);
    EXPECT_EQ(record[49], 0xFF);
    EXPECT_EQ(record[50], 0xFF);
    EXPECT_EQ(record[51], 0x07);
}

TEST(Pes18Codec, GlovesIdHasFourteenBits) {
    // 16383 is the largest 14-bit value and comes back whole. 16384 has just its fifteenth bit
    // set, so nothing of it is left after the cut and it reads back as 0.
    for (const auto& [stored, read_back] : {std::pair{16383u, 16383u}, std::pair{16384u, 0u}}) {
        PlayerEntry p;
        p.gloves_id = stored;
        const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0));
        EXPECT_EQ(player_decoder(kGeneration)(record).gloves_id, read_back) << stored;
        // gloves_id runs from 122.2 to 123.7, so a fifteenth bit would land on 124.0, in the next
        // field.
        EXPECT_EQ(record[124], 0) << "model_id untouched";
    }
}

// Equal data() pointers mean one table in memory, so a change to the PES17 team or tactics rows,
// or to the PES16 squad rows, reaches PES18 too.
TEST(Pes18Codec, SharesThePes17TeamSquadAndTacticsRecords) {
    const GenerationFormat& pes18 = codec_for(18)->format();
    const GenerationFormat& pes17 = codec_for(17)->format();
    // The same tables, not copies of them.
    EXPECT_EQ(pes18.team.rows.data(), pes17.team.rows.data());
    EXPECT_EQ(pes18.squad.rows.data(), codec_for(16)->format().squad.rows.data());
    EXPECT_EQ(pes18.tactics.rows.data(), pes17.tactics.rows.data());
    // And the PES17 colour order at the PES17 positions, over a PES18 payload.
    TeamEntry t;
    t.color1_g = 63;
    const Bytes record = team_encoder(kGeneration)(t, Bytes(480, 0));
    // color1_g starts at 18.6: two of its six ones fill 18.6 and 18.7, giving 0xC0, and the other
    // four fill 19.0 to 19.3, giving 0x0F.
    EXPECT_EQ(record[18], 0xC0);
    EXPECT_EQ(record[19], 0x0F);
}

}  // namespace
}  // namespace fe::pes18_codec_test
