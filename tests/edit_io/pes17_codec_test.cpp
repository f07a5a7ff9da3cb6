// PES17 records: players with inline appearance, teams with their colours in
// file order. Expected bits come from the positions written out here; the
// squad list and tactics are tested with the other generations'
// (generation_records_test.cpp).
#include "tests/edit_io/codec_test_support.h"

// Each generation's codec test has a namespace of its own: they name their
// tables alike, and the runner compiles its sources in batches.
namespace fe::pes17_codec_test {
namespace {

using namespace codec_test;

constexpr int kGeneration = 17;
constexpr std::size_t kPlayerSize = 188;
constexpr std::size_t kTeamSize = 480;

// The table is built on the first call and then shared by the tests as a constant reference. A
// test that needs another row has to work on a copy.
const Positions<PlayerEntry>& player_positions() {
    static const Positions<PlayerEntry> table = [] {
        // Each row gives the member, its byte, its lowest bit counted from the least significant,
        // and its width. Values may cross bytes: speed at 44.7 takes the top bit of byte 44 and
        // the low six of byte 45, so copy_flag_5 follows at 45.6.
        Positions<PlayerEntry> t = {
            {FE_FIELD(PlayerEntry, dribble_arm_motion), 31, 4, 3},
            {FE_FIELD(PlayerEntry, run_arm_motion), 36, 7, 2}, {FE_FIELD(PlayerEntry, corner_kick_motion), 37, 2, 3},
            {FE_FIELD(PlayerEntry, cover), 37, 5, 7}, {FE_FIELD(PlayerEntry, weak_foot_use), 38, 4, 2},
            {FE_FIELD(PlayerEntry, dribble_hunch_motion), 42, 0, 2}, {FE_FIELD(PlayerEntry, run_hunch_motion), 42, 2, 2},
            {FE_FIELD(PlayerEntry, penalty_kick_motion), 42, 4, 2}, {FE_FIELD(PlayerEntry, place_kick), 42, 6, 7},
            {FE_FIELD(PlayerEntry, copy_flag_2), 43, 5, 1}, {FE_FIELD(PlayerEntry, copy_flag_3), 43, 6, 1},
            {FE_FIELD(PlayerEntry, copy_flag_4), 43, 7, 1}, {FE_FIELD(PlayerEntry, stamina), 44, 0, 7},
            {FE_FIELD(PlayerEntry, speed), 44, 7, 7}, {FE_FIELD(PlayerEntry, copy_flag_5), 45, 6, 1},
            {FE_FIELD(PlayerEntry, copy_flag_6), 45, 7, 1}, {FE_FIELD(PlayerEntry, copy_flag_7), 46, 0, 1},
            {FE_FIELD(PlayerEntry, is_copy), 46, 1, 1}, {FE_FIELD(PlayerEntry, strong_foot), 46, 3, 1},
            {FE_FIELD(PlayerEntry, skin_color), 161, 0, 3},
        };
        add_pes16_leading_positions(t);
        add_pes17_middle_positions(t);
        // These runs fill the gaps between the single rows. Thirteen positions of 2 bits from 38.6
        // end at 41.7, just before dribble_hunch_motion at 42.0; seven com_styles from 46.5 end at
        // 47.3, and the 28 skills follow from 47.4 to 50.7.
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, playable_positions), 0, 13, 38, 6, 2);
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, com_styles), 0, 7, 46, 5, 1);
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, skills), 0, 28, 47, 4, 1);
        // The appearance block starts at byte 120. The last argument is the width of gloves_id, 10
        // bits here and 14 in the later generations' tables.
        add_appearance_positions(t, 120, 10);
        return t;
    }();
    return table;
}

// Colours in the file order red 1, green 1, red 2, green 2, blue 2, blue 1.
const Positions<TeamEntry> kTeamPositions = {
    {FE_FIELD(TeamEntry, team_id), 0, 0, 32},   {FE_FIELD(TeamEntry, color1_r), 18, 0, 6},
    {FE_FIELD(TeamEntry, color1_g), 18, 6, 6},  {FE_FIELD(TeamEntry, color2_r), 20, 0, 6},
    {FE_FIELD(TeamEntry, color2_g), 20, 6, 6},  {FE_FIELD(TeamEntry, color2_b), 21, 4, 6},
    {FE_FIELD(TeamEntry, color1_b), 22, 2, 6},  {FE_FIELD(TeamEntry, team_flag), 25, 4, 1},
};

// Encoder and decoder are each held against the written positions. A round trip alone would not
// notice a field that both of them misplace in the same way.
TEST(Pes17Codec, EveryPlayerFieldSitsAtItsBits) {
    expect_each_field_at_its_bits(player_positions(), kPlayerSize, player_encoder(kGeneration));
    expect_no_bits_beyond_the_table(player_positions(), player_fields(), kPlayerSize, player_encoder(kGeneration));
    expect_each_field_read_from_its_bits(player_positions(), player_fields(), kPlayerSize, player_decoder(kGeneration));
}

TEST(Pes17Codec, ModifiedPlayerKeepsEveryBitItDoesNotInterpret) {
    // The byte pairs are the places of the two shortened texts, one letter and its terminator at
    // 52 and at 98. The rest of both text windows counts as bits that must survive.
    expect_other_bits_kept(player_positions(), {{52, 2}, {98, 2}}, kPlayerSize, player_decoder(kGeneration),
                           player_encoder(kGeneration), [](PlayerEntry& p) { short_texts(p); });
}

TEST(Pes17Codec, GlovesIdHasTenBitsAndSkinColourSevenIsKept) {
    PlayerEntry p;
    // The sum is 2047, eleven one bits. The low ten are stored, so 1023 comes back.
    p.gloves_id = 1023 + 1024;  // the eleventh bit has no place
    p.skin_color = 7;
    Bytes background(kPlayerSize, 0);
    background[123] = 0xF0;  // 123.4 to 123.7 are not interpreted
    const Bytes record = player_encoder(kGeneration)(p, background);
    // The ten ones start at 122.2: six fill the top of byte 122, giving 0xFC, and four go to the
    // bottom of byte 123. Joined with the 0xF0 already there, they make 0xFF, which shows that the
    // upper half was kept.
    EXPECT_EQ(record[122], 0xFC);  // gloves_id from 122.2
    EXPECT_EQ(record[123], 0xFF);
    EXPECT_EQ(record[161], 7);  // PES17 keeps a skin colour of 7
    const PlayerEntry back = player_decoder(kGeneration)(record);
    EXPECT_EQ(back.gloves_id, 1023u);
    EXPECT_EQ(back.skin_color, 7);
    // Reading this record changes no value, so the decoder must not mark the player as modified.
    EXPECT_EQ(back.modified, 0);
}

TEST(Pes17Codec, SeventeenCharacterShirtNameEndsAtByte115) {
    PlayerEntry p;
    std::memcpy(p.shirt_name, "ABCDEFGHIJKLMNOPQRST", 21);  // 20 characters: three too many
    // The 0xEE filling shows where the writer stops. Seventeen characters from byte 98 end at 114,
    // the terminator goes to 115, and byte 116 must still be 0xEE.
    const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0xEE));
    EXPECT_EQ(0, std::memcmp(record.data() + 98, "ABCDEFGHIJKLMNOPQ", 17));
    EXPECT_EQ(record[115], 0);
    EXPECT_EQ(record[116], 0xEE);
    EXPECT_EQ(std::string(player_decoder(kGeneration)(record).shirt_name), "ABCDEFGHIJKLMNOPQ");
}

TEST(Pes17Codec, TeamColoursInFileOrderAndTexts) {
    expect_each_field_at_its_bits(kTeamPositions, kTeamSize, team_encoder(kGeneration));
    expect_no_bits_beyond_the_table(kTeamPositions, team_fields(), kTeamSize, team_encoder(kGeneration));
    expect_each_field_read_from_its_bits(kTeamPositions, team_fields(), kTeamSize, team_decoder(kGeneration));
    // The ranges mark the bytes taken by the short name at 152 and the short abbreviation at 222;
    // the filling behind them has to survive.
    expect_other_bits_kept(kTeamPositions, {{152, 2}, {222, 3}}, kTeamSize, team_decoder(kGeneration),
                           team_encoder(kGeneration), [](TeamEntry& t) {
                               short_texts(t);
                               t.team_flag = 1;  // ORed in: a 0 would keep the file's bit
                           });
    TeamEntry t;
    fixtures::set_team_name(t, u"M\u00fcnchen");
    std::memcpy(t.team_abbr, "MUN", 4);
    const Bytes record = team_encoder(kGeneration)(t, Bytes(kTeamSize, 0xEE));
    // The u with umlaut takes two bytes in UTF-8, so the name is 8 bytes plus a terminator. It
    // ends at byte 160, and byte 161 keeps its filling.
    EXPECT_EQ(0, std::memcmp(record.data() + 152, "M\xC3\xBCnchen", 9));
    EXPECT_EQ(record[161], 0xEE);
    EXPECT_EQ(0, std::memcmp(record.data() + 222, "MUN", 4));
}

// Both halves end with the bit set: once from the file alone, once from the member alone. Setting
// team_flag to 0 therefore cannot clear a flag that the file already has.
TEST(Pes17Codec, TeamFlagIsOredAndNeverCleared) {
    TeamEntry t;
    Bytes record(kTeamSize, 0);
    record[25] = 1 << 4;
    EXPECT_EQ(team_encoder(kGeneration)(t, record)[25], 1 << 4);  // flag 0 keeps the file's bit
    record[25] = 0;
    t.team_flag = 1;
    EXPECT_EQ(team_encoder(kGeneration)(t, record)[25], 1 << 4);
}

// Goes the whole way: payload to records, records to editor state, edits, back over the payload,
// and a second decode. The player is in no squad and the team has an empty first slot, so shown is
// 0 for both; modified alone must decide whether they are written.
TEST(Pes17Codec, PlayersAreWrittenWhenModifiedEvenIfNotShown) {
    fixtures::EditFixture fixture;
    fixture.generation = kGeneration;
    fixture.players = {fixtures::make_player(5, u"Free")};
    fixture.teams = {fixtures::make_team(9, u"Nine", {})};
    const Bytes original = fixtures::build_payload(fixture);
    DecodedRecords records;
    ASSERT_EQ(decode_payload(kGeneration, original, records), 0);
    EditorState state;
    state.GameVersion = kGeneration;
    state.Players = records.players;
    state.Teams = records.teams;
    ASSERT_EQ(state.Players[0].shown, 0);
    ASSERT_EQ(state.Teams[0].shown, 0);  // empty first slot
    state.Players[0].height = 199;
    state.Players[0].modified = 1;
    state.Teams[0].color1_r = 33;
    // The slot belongs to the squad list and the colour to the team record. The team's one
    // modified flag has to cause both to be written.
    state.Teams[0].squad_ids[0] = 5;
    state.Teams[0].modified = 1;
    // Encoding works over a copy of the original bytes, because whatever the records do not
    // interpret has to come from there.
    Bytes payload = original;
    encode_records(state, payload);
    ASSERT_EQ(decode_payload(kGeneration, payload, records), 0);
    EXPECT_EQ(records.players[0].height, 199);
    EXPECT_EQ(records.teams[0].color1_r, 33);
    EXPECT_EQ(records.teams[0].squad_ids[0], 5u);
}

}  // namespace
}  // namespace fe::pes17_codec_test
