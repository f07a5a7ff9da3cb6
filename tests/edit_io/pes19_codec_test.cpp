// PES19 records: players with 39 skills in file order, teams with a stadium
// flag that is written but never read, the PES20 tactics record. Expected
// bits come from the positions written out here; the 40-slot squad list,
// tactics and skin colour are tested with the other generations'
// (generation_records_test.cpp).
#include "tests/edit_io/codec_test_support.h"

// Each generation's codec test has a namespace of its own: they name their
// tables alike, and the runner compiles its sources in batches.
namespace fe::pes19_codec_test {
namespace {

using namespace codec_test;

constexpr int kGeneration = 19;
constexpr std::size_t kPlayerSize = 188;
constexpr std::size_t kTeamSize = 416;

// Skill flag k of the file, from bit 46.1 upward, holds this skill index.
const std::vector<int> kSkillFileOrder = {0,  28, 1,  2,  3,  29, 4,  5,  30, 6,  7,  31, 8,
                                          32, 33, 9,  10, 11, 12, 13, 14, 15, 16, 34, 17, 18,
                                          35, 19, 20, 36, 37, 21, 22, 23, 38, 24, 25, 26, 27};

const Positions<PlayerEntry>& player_positions() {
    static const Positions<PlayerEntry> table = [] {
        // The playable positions are listed one by one because the file stores them in another
        // order than the member: element 12 comes first at 39.4 and element 0 last at 42.4.
        // Together they fill 26 bits, up to dribble_hunch_motion at 42.6.
        Positions<PlayerEntry> t = {
            {FE_FIELD(PlayerEntry, lowpass), 16, 0, 7},
            {FE_FIELD(PlayerEntry, loftpass), 16, 7, 7}, {FE_FIELD(PlayerEntry, finish), 17, 6, 7},
            {FE_FIELD(PlayerEntry, place_kick), 18, 5, 7}, {FE_FIELD(PlayerEntry, dribble_arm_motion), 19, 4, 3},
            {FE_FIELD(PlayerEntry, header), 20, 0, 7}, {FE_FIELD(PlayerEntry, def), 20, 7, 7},
            {FE_FIELD(PlayerEntry, ball_win), 21, 6, 7}, {FE_FIELD(PlayerEntry, kick_pwr), 22, 5, 7},
            {FE_FIELD(PlayerEntry, run_arm_motion), 23, 4, 3}, {FE_FIELD(PlayerEntry, exp_pwr), 24, 0, 7},
            {FE_FIELD(PlayerEntry, body_ctrl), 24, 7, 7}, {FE_FIELD(PlayerEntry, phys_cont), 25, 6, 7},
            {FE_FIELD(PlayerEntry, jump), 26, 5, 7}, {FE_FIELD(PlayerEntry, corner_kick_motion), 27, 4, 3},
            {FE_FIELD(PlayerEntry, catching), 28, 0, 7}, {FE_FIELD(PlayerEntry, clearing), 28, 7, 7},
            {FE_FIELD(PlayerEntry, reflex), 29, 6, 7}, {FE_FIELD(PlayerEntry, cover), 30, 5, 7},
            {FE_FIELD(PlayerEntry, form), 31, 4, 3}, {FE_FIELD(PlayerEntry, edited_flag), 31, 7, 1},
            {FE_FIELD(PlayerEntry, reg_pos), 32, 0, 4}, {FE_FIELD(PlayerEntry, play_style), 32, 5, 5},
            {FE_FIELD(PlayerEntry, free_kick_motion), 33, 2, 4}, {FE_FIELD(PlayerEntry, swerve), 33, 7, 7},
            {FE_FIELD(PlayerEntry, speed), 34, 6, 7}, {FE_FIELD(PlayerEntry, star_rating), 35, 5, 3},
            {FE_FIELD(PlayerEntry, stamina), 36, 0, 7}, {FE_FIELD(PlayerEntry, gk), 36, 7, 7},
            {FE_FIELD(PlayerEntry, penalty_kick_motion), 37, 6, 3}, {FE_FIELD(PlayerEntry, drib), 38, 1, 7},
            {FE_FIELD(PlayerEntry, weak_foot_acc), 39, 0, 2}, {FE_FIELD(PlayerEntry, injury_resist), 39, 2, 2},
            {FE_ELEMENT(PlayerEntry, playable_positions, 12), 39, 4, 2},  // GK
            {FE_ELEMENT(PlayerEntry, playable_positions, 9), 39, 6, 2},   // CB
            {FE_ELEMENT(PlayerEntry, playable_positions, 10), 40, 0, 2},  // LB
            {FE_ELEMENT(PlayerEntry, playable_positions, 11), 40, 2, 2},  // RB
            {FE_ELEMENT(PlayerEntry, playable_positions, 5), 40, 4, 2},   // DMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 6), 40, 6, 2},   // CMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 7), 41, 0, 2},   // LMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 8), 41, 2, 2},   // RMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 4), 41, 4, 2},   // AMF
            {FE_ELEMENT(PlayerEntry, playable_positions, 2), 41, 6, 2},   // LWF
            {FE_ELEMENT(PlayerEntry, playable_positions, 3), 42, 0, 2},   // RWF
            {FE_ELEMENT(PlayerEntry, playable_positions, 1), 42, 2, 2},   // SS
            {FE_ELEMENT(PlayerEntry, playable_positions, 0), 42, 4, 2},   // CF
            {FE_FIELD(PlayerEntry, dribble_hunch_motion), 42, 6, 2}, {FE_FIELD(PlayerEntry, run_hunch_motion), 43, 0, 2},
            {FE_FIELD(PlayerEntry, age), 43, 2, 6}, {FE_FIELD(PlayerEntry, spare_flag), 44, 0, 1},
            {FE_FIELD(PlayerEntry, copy_flag_1), 44, 1, 1}, {FE_FIELD(PlayerEntry, copy_flag_2), 44, 2, 1},
            {FE_FIELD(PlayerEntry, copy_flag_3), 44, 3, 1}, {FE_FIELD(PlayerEntry, copy_flag_4), 44, 4, 1},
            {FE_FIELD(PlayerEntry, copy_flag_5), 44, 5, 1}, {FE_FIELD(PlayerEntry, copy_flag_6), 44, 6, 1},
            {FE_FIELD(PlayerEntry, copy_flag_7), 44, 7, 1}, {FE_FIELD(PlayerEntry, strong_foot), 45, 1, 1},
        };
        add_pes19_leading_positions(t);
        // Seven flags from 45.2 end at 46.0, so the skills can start at 46.1.
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, com_styles), 0, 7, 45, 2, 1);
        // Flag k lies at bit 46.1 + k and belongs to the skill in kSkillFileOrder[k]. For k = 1
        // that is skill 28 at 46.2; the 39th flag ends the run at 50.7.
        add_ordered_flags<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, skills), kSkillFileOrder, 46, 1);
        // The block starts at byte 120 as in PES17, but gloves_id is 14 bits wide.
        add_appearance_positions(t, 120, 14);
        return t;
    }();
    return table;
}

// Extends a copy, so the shared table stays without skin_color. The checks of single fields use
// the short table, since a field of all ones would not come back there. The checks for stray or
// kept bits need this longer one, because the encoder does write those three bits.
Positions<PlayerEntry> with_skin_color() {
    Positions<PlayerEntry> table = player_positions();
    table.push_back({FE_FIELD(PlayerEntry, skin_color), 161, 0, 3});  // all ones (7) is written as 0
    return table;
}

// Rows follow the file, where the two colours are mixed with the flags. Some values cross a byte:
// color2_b at 24.6 puts its low two bits in byte 24 and the other four in 25.0 to 25.3; color2_r
// at 28.6 does the same with bytes 28 and 29.
const Positions<TeamEntry> kTeamPositions = {
    {FE_FIELD(TeamEntry, team_id), 0, 0, 32},     {FE_FIELD(TeamEntry, manager_id), 4, 0, 32},
    {FE_FIELD(TeamEntry, stadium_id), 10, 0, 16}, {FE_FIELD(TeamEntry, color1_r), 22, 2, 6},
    {FE_FIELD(TeamEntry, color1_g), 23, 0, 6},    {FE_FIELD(TeamEntry, team_flag), 23, 6, 1},
    {FE_FIELD(TeamEntry, color2_g), 24, 0, 6},    {FE_FIELD(TeamEntry, color2_b), 24, 6, 6},
    {FE_FIELD(TeamEntry, stadium_flag), 27, 6, 1}, {FE_FIELD(TeamEntry, color1_b), 28, 0, 6},
    {FE_FIELD(TeamEntry, color2_r), 28, 6, 6},
};

TEST(Pes19Codec, EveryPlayerFieldSitsAtItsBits) {
    expect_each_field_at_its_bits(player_positions(), kPlayerSize, player_encoder(kGeneration));
    expect_each_field_read_from_its_bits(player_positions(), player_fields(), kPlayerSize, player_decoder(kGeneration));
    // Uses the table with skin_color, since its bits would otherwise count as stray ones.
    expect_no_bits_beyond_the_table(with_skin_color(), player_fields(), kPlayerSize, player_encoder(kGeneration));
}

TEST(Pes19Codec, ModifiedPlayerKeepsEveryBitItDoesNotInterpret) {
    // Both names are cut to one letter and a terminator, so the two bytes at 52 and at 98 are the
    // text that may change. The old bytes behind them must stay.
    expect_other_bits_kept(with_skin_color(), {{52, 2}, {98, 2}}, kPlayerSize, player_decoder(kGeneration),
                           player_encoder(kGeneration), [](PlayerEntry& p) { short_texts(p); });
}

TEST(Pes19Codec, SkillsFollowTheFileOrderAndTheLastTwoHaveNoPlace) {
    for (std::size_t k = 0; k < kSkillFileOrder.size(); ++k) {
        // A fresh player in each pass keeps a single skill set, so the bit tested can only come
        // from that skill. Reading it back through the same index checks the decoder's order as
        // well.
        PlayerEntry p;
        p.skills[kSkillFileOrder[k]] = 1;
        const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0));
        EXPECT_TRUE(bit_set(record, 46 * 8 + 1 + k)) << "skill " << kSkillFileOrder[k];
        EXPECT_EQ(player_decoder(kGeneration)(record).skills[kSkillFileOrder[k]], 1);
    }
    PlayerEntry p;
    // Neither 39 nor 40 appears in kSkillFileOrder, so setting them must leave the record blank.
    // The comparison with a record of zeros also relies on a default PlayerEntry encoding to
    // nothing but zero bits.
    p.skills[39] = p.skills[40] = 1;
    EXPECT_EQ(player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0)), Bytes(kPlayerSize, 0));
}

TEST(Pes19Codec, NameWindowHolds45Bytes) {
    struct Case { std::u16string name; std::u16string read_back; };
    // The window runs from byte 52 to 97, which is 46 bytes with the terminator. In the last case
    // 44 letters, a two-byte letter and the terminator need 47, so the whole accented letter is
    // dropped and no half of it is written.
    const Case cases[] = {
        {std::u16string(40, u'a'), std::u16string(40, u'a')},             // 41 bytes with the terminator
        {std::u16string(45, u'b'), std::u16string(45, u'b')},             // exactly 46
        {std::u16string(44, u'c') + u"\u00e9", std::u16string(44, u'c')}, // 47: cut before the two-byte letter
    };
    for (const Case& c : cases) {
        PlayerEntry p;
        fixtures::set_name(p, c.name);
        const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0xEE));
        // The length counts UTF-16 units but serves as a byte offset. That holds because each
        // expected text is plain ASCII, one byte per unit: 44 letters put the terminator at byte
        // 96.
        EXPECT_EQ(record[52 + c.read_back.size()], 0);
        // The player's shirt name is empty, so its own terminator replaces the 0xEE at byte 98.
        EXPECT_EQ(record[98], 0) << "the shirt name window starts untouched by the name";
        EXPECT_EQ(std::u16string(player_decoder(kGeneration)(record).name), c.read_back);
    }
}

TEST(Pes19Codec, TeamRecordAndTheWriteOnlyStadiumFlag) {
    // The matching check of the decoder is not called for teams, because stadium_flag would fail
    // it: the encoder writes that bit and the decoder leaves the member at 0.
    expect_each_field_at_its_bits(kTeamPositions, kTeamSize, team_encoder(kGeneration));
    expect_no_bits_beyond_the_table(kTeamPositions, team_fields(), kTeamSize, team_encoder(kGeneration));
    expect_other_bits_kept(kTeamPositions, {{88, 2}, {158, 3}}, kTeamSize, team_decoder(kGeneration),
                           team_encoder(kGeneration), [](TeamEntry& t) { short_texts(t); });

    TeamEntry t;
    t.stadium_id = 31;
    t.stadium_flag = 1;
    // The flag lies at 27.6, well away from stadium_id at byte 10. The two are encoded separately,
    // and after decoding only the ID returns.
    const Bytes record = team_encoder(kGeneration)(t, Bytes(kTeamSize, 0));
    EXPECT_EQ(record[27], 1 << 6);
    EXPECT_EQ(team_decoder(kGeneration)(record).stadium_flag, 0);  // never read
    EXPECT_EQ(team_decoder(kGeneration)(record).stadium_id, 31u);
}

TEST(Pes19Codec, SharesThePes20TacticsRecord) {
    // Comparing the addresses of the rows proves that both generations use one table. A change
    // made for PES20 tactics therefore reaches PES19 too, and a copy with equal contents would
    // fail here.
    EXPECT_EQ(codec_for(19)->format().tactics.rows.data(), codec_for(20)->format().tactics.rows.data());
}

}  // namespace
}  // namespace fe::pes19_codec_test
