// PES16 records: players, their appearance in a section of its own, teams,
// squad lists and tactics, and the rules that only PES16 has. Expected bits
// come from the positions written out here.
#include "tests/edit_io/codec_test_support.h"

#include "edit_io/bit_stream.h"
#include "edit_io/load_errors.h"

namespace fe {
namespace {

using namespace codec_test;

constexpr int kGeneration = 16;
constexpr std::size_t kPlayerSize = 112;
constexpr std::size_t kAppearanceSize = 72;
constexpr std::size_t kTeamSize = 456;
constexpr std::size_t kTacticsSize = 520;
constexpr std::size_t kPlayersStart = 76;
// The player section has room for 25000 records: 76 + 25000 * 112 = 2800076.
constexpr std::size_t kAppearanceStart = 2800076;
// The appearance section has room for 25000 records as well: 2800076 + 25000 * 72 = 4600076.
constexpr std::size_t kTeamsStart = 4600076;

const GenerationCodec& codec() { return *codec_for(kGeneration); }

// Each row gives a member, its byte, its first bit counted from the lowest, and its width. Fields
// may cross bytes: kick_pwr takes bit 7 of byte 28 and bits 0 to 5 of byte 29, and exp_pwr goes on
// at bit 6. The table is built once, on the first call.
const Positions<PlayerEntry>& player_positions() {
    static const Positions<PlayerEntry> table = [] {
        Positions<PlayerEntry> t = {
            {FE_FIELD(PlayerEntry, kick_pwr), 28, 7, 7}, {FE_FIELD(PlayerEntry, exp_pwr), 29, 6, 7},
            {FE_FIELD(PlayerEntry, jump), 30, 5, 7}, {FE_FIELD(PlayerEntry, dribble_arm_motion), 31, 4, 3},
            {FE_FIELD(PlayerEntry, copy_flag_1), 31, 7, 1}, {FE_FIELD(PlayerEntry, reg_pos), 32, 0, 4},
            {FE_FIELD(PlayerEntry, play_style), 32, 5, 5}, {FE_FIELD(PlayerEntry, ball_ctrl), 33, 2, 7},
            {FE_FIELD(PlayerEntry, ball_win), 34, 1, 7}, {FE_FIELD(PlayerEntry, cover), 35, 0, 7},
            {FE_FIELD(PlayerEntry, copy_flag_2), 35, 7, 1}, {FE_FIELD(PlayerEntry, run_arm_motion), 36, 0, 3},
            {FE_FIELD(PlayerEntry, corner_kick_motion), 36, 3, 3}, {FE_FIELD(PlayerEntry, weak_foot_acc), 36, 6, 2},
            {FE_FIELD(PlayerEntry, weak_foot_use), 37, 0, 2},
            {FE_FIELD(PlayerEntry, dribble_hunch_motion), 40, 4, 2}, {FE_FIELD(PlayerEntry, run_hunch_motion), 40, 6, 2},
            {FE_FIELD(PlayerEntry, penalty_kick_motion), 41, 0, 2}, {FE_FIELD(PlayerEntry, place_kick), 41, 2, 7},
            {FE_FIELD(PlayerEntry, speed), 42, 1, 7}, {FE_FIELD(PlayerEntry, age), 43, 0, 6},
            {FE_FIELD(PlayerEntry, copy_flag_3), 43, 6, 1}, {FE_FIELD(PlayerEntry, copy_flag_4), 43, 7, 1},
            {FE_FIELD(PlayerEntry, stamina), 44, 0, 7}, {FE_FIELD(PlayerEntry, copy_flag_5), 44, 7, 1},
            {FE_FIELD(PlayerEntry, copy_flag_6), 45, 0, 1}, {FE_FIELD(PlayerEntry, copy_flag_7), 45, 1, 1},
            {FE_FIELD(PlayerEntry, is_copy), 45, 3, 1}, {FE_FIELD(PlayerEntry, strong_foot), 45, 4, 1},
        };
        add_pes16_leading_positions(t);
        // 13 elements of 2 bits from byte 37 bit 2 end just before byte 40 bit 4, where
        // dribble_hunch_motion starts.
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, playable_positions), 0, 13, 37, 2, 2);
        // Seven single bits from byte 45 bit 5 run up to byte 46 bit 3; the 28 skill bits follow
        // directly and end with byte 49.
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, com_styles), 0, 7, 45, 5, 1);
        add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, skills), 0, 28, 46, 4, 1);
        return t;
    }();
    return table;
}

// The owner ID in bytes 0 to 3 is put there by the test (the codec compares
// it and never writes it); the fields follow from byte 4.
const Positions<PlayerEntry>& appearance_positions() {
    static const Positions<PlayerEntry> table = [] {
        Positions<PlayerEntry> t = {
            {FE_FIELD(PlayerEntry, player_id), 0, 0, 32},
            {FE_FIELD(PlayerEntry, skin_color), 45, 0, 3},
        };
        add_appearance_positions(t, 4, 14);
        return t;
    }();
    return table;
}

// A payload that reaches the team section: room for the player and the
// appearance sections, nothing after them.
Bytes& section_payload() {
    // One buffer shared by encode_appearance and decode_appearance, since it takes 4.6 MB and the
    // checks call them many times. Contents survive from call to call, so each caller first
    // overwrites the records it depends on.
    static Bytes payload(kTeamsStart, 0);
    return payload;
}

// The appearance record of one player, written by the player-section walk.
Bytes encode_appearance(const PlayerEntry& entry, Bytes record) {
    PlayerEntry p = entry;
    // Both flags are needed: a player who is not modified or not shown is left out when the
    // section is written, and the record would come back unchanged.
    p.modified = 1;
    p.shown = 1;
    write_u32le(record.data(), p.player_id);  // the record names its owner
    Bytes& payload = section_payload();
    // The caller's bytes go in first, so whatever the codec does not write is returned as it was
    // given.
    std::copy(record.begin(), record.end(), payload.begin() + kAppearanceStart);
    // With a single player in the list, the walk covers just the first appearance record.
    codec().write_player_section(payload, {p});
    return Bytes(payload.begin() + kAppearanceStart, payload.begin() + kAppearanceStart + kAppearanceSize);
}

// The reverse of encode_appearance: places the record at the start of the appearance section,
// behind a player record that is blank but for its ID, and reads the section for one player.
PlayerEntry decode_appearance(const Bytes& record) {
    Bytes& payload = section_payload();
    // An earlier encode_appearance call leaves its player record here. Zeros keep those values out
    // of the entry that is read back.
    std::fill(payload.begin() + kPlayersStart, payload.begin() + kPlayersStart + kPlayerSize, std::uint8_t{0});
    // Without the same ID in both places the walk would pass over the appearance record and leave
    // its fields at their initial values.
    std::copy(record.begin(), record.begin() + 4, payload.begin() + kPlayersStart);  // the player it names
    std::copy(record.begin(), record.end(), payload.begin() + kAppearanceStart);
    std::vector<PlayerEntry> players;
    EXPECT_EQ(codec().read_player_section(payload, 1, players), kLoadOk);
    return players[0];
}

TEST(Pes16Codec, EveryPlayerFieldSitsAtItsBits) {
    expect_each_field_at_its_bits(player_positions(), kPlayerSize, player_encoder(kGeneration));
    expect_no_bits_beyond_the_table(player_positions(), player_fields(), kPlayerSize, player_encoder(kGeneration));
    expect_each_field_read_from_its_bits(player_positions(), player_fields(), kPlayerSize, player_decoder(kGeneration));
}

// The pairs name the bytes that may change, as first byte and length: 96 with 16 covers bytes 96
// to 111. They hold text, so they are not rows of the position table.
TEST(Pes16Codec, ModifiedPlayerKeepsBytes4To9AndEveryOtherBit) {
    // The shirt name fills bytes 96 to 111: "S", then zeros.
    expect_other_bits_kept(player_positions(), {{50, 2}, {96, 16}}, kPlayerSize, player_decoder(kGeneration),
                           player_encoder(kGeneration), [](PlayerEntry& p) { short_texts(p); });
}

TEST(Pes16Codec, FormSevenAndEditedFlagFillTheHighNibbleOfByte23) {
    PlayerEntry p;
    // 7 sets all three bits of the form and the flag sets the fourth, so the whole high nibble
    // becomes 1111.
    p.form = 7;
    p.edited_flag = 1;
    p.header = 0b0101'010;  // its top four bits are bits 0 to 3 of byte 23
    const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0));
    // The header value 0101010 gives 0101 as its top four bits, so the byte is 0xF5. Each
    // neighbour has to leave the other's nibble alone.
    EXPECT_EQ(record[23], 0xF0 | 0b0101);
}

TEST(Pes16Codec, ShirtNameHolds15CharactersAndZeroFillsToByte111) {
    struct Case { const char* shirt; const char* read_back; };
    const Case cases[] = {{"SHORT", "SHORT"}, {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO"}};
    for (const Case& c : cases) {
        PlayerEntry p;
        // Copies the terminator too, so the encoder sees where the text ends.
        std::memcpy(p.shirt_name, c.shirt, std::strlen(c.shirt) + 1);
        // The record starts as 0xEE throughout, so the zeros after the name must have been
        // written, and byte 95 shows that nothing before byte 96 was touched.
        const Bytes record = player_encoder(kGeneration)(p, Bytes(kPlayerSize, 0xEE));
        const std::size_t n = std::strlen(c.read_back);
        EXPECT_EQ(0, std::memcmp(record.data() + 96, c.read_back, n));
        // For "SHORT" this covers bytes 101 to 111. For the long name 15 characters fit and byte
        // 111 alone remains as the terminator.
        for (std::size_t b = 96 + n; b < 112; ++b) EXPECT_EQ(record[b], 0) << c.shirt << " byte " << b;
        EXPECT_EQ(record[95], 0xEE);
        EXPECT_EQ(std::string(player_decoder(kGeneration)(record).shirt_name), c.read_back);
    }
    Bytes record(kPlayerSize, 0);
    std::memset(record.data() + 96, 'X', 16);  // no terminator: byte 111 is not part of the text
    EXPECT_EQ(std::string(player_decoder(kGeneration)(record).shirt_name), std::string(15, 'X'));
}

// The same checks as for the player record, but each call goes through the whole player section,
// because PES16 has no separate entry point here for one appearance record.
TEST(Pes16Codec, EveryAppearanceFieldSitsAtItsBits) {
    expect_each_field_at_its_bits(appearance_positions(), kAppearanceSize, Encoder<PlayerEntry>(encode_appearance));
    expect_no_bits_beyond_the_table(appearance_positions(), player_fields(), kAppearanceSize,
                                    Encoder<PlayerEntry>(encode_appearance));
    expect_each_field_read_from_its_bits(appearance_positions(), player_fields(), kAppearanceSize,
                                         Decoder<PlayerEntry>(decode_appearance));
    expect_other_bits_kept(appearance_positions(), {}, kAppearanceSize, Decoder<PlayerEntry>(decode_appearance),
                           Encoder<PlayerEntry>(encode_appearance), [](PlayerEntry&) {});
}

// Three players; the appearance section names player 1, then an ID that is
// not player 2's (4 bytes passed over), then player 3.
struct SkipFixture {
    Bytes payload = Bytes(kTeamsStart, 0);
    static constexpr std::size_t kFirst = kAppearanceStart;
    // Player 1's record ends here, 72 bytes on. The walk now expects player 2, finds another ID
    // and moves on by 4 bytes, which brings it to kThird for player 3.
    static constexpr std::size_t kStray = kAppearanceStart + 72;
    static constexpr std::size_t kThird = kAppearanceStart + 76;

    SkipFixture() {
        // Player records lie 112 bytes apart and start with their ID: player 2's is at 76 + 112 =
        // 188.
        for (std::uint32_t id = 1; id <= 3; ++id) write_u32le(payload.data() + kPlayersStart + (id - 1) * kPlayerSize, id);
        write_u32le(payload.data() + kFirst, 1);
        payload[kFirst + 8] = 11;  // model_id 11
        // 99 is the ID of none of the three players, so no player can claim these four bytes.
        write_u32le(payload.data() + kStray, 99);
        write_u32le(payload.data() + kThird, 3);
        payload[kThird + 8] = 33;
        payload[kThird + 45] = 0b1111'1010;  // skin colour 2 under other bits
        payload[kThird + 72] = 0x5A;         // the byte after the last record
    }
};

TEST(Pes16Codec, AppearanceRecordNamingAnotherPlayerIsPassedOverByFourBytes) {
    const SkipFixture f;
    std::vector<PlayerEntry> players;
    ASSERT_EQ(codec().read_player_section(f.payload, 3, players), kLoadOk);
    EXPECT_EQ(players[0].model_id, 11u);
    EXPECT_EQ(players[1].model_id, 0u);  // no appearance record: initial values
    EXPECT_EQ(players[2].model_id, 33u);
    EXPECT_EQ(players[2].skin_color, 2);
}

TEST(Pes16Codec, AppearanceIsWrittenWhereItWasReadAndNoneForASkippedPlayer) {
    SkipFixture f;
    std::vector<PlayerEntry> players;
    ASSERT_EQ(codec().read_player_section(f.payload, 3, players), kLoadOk);
    // Player 2 is edited like the others although no appearance record belongs to it. Its new
    // values must reach no byte of the appearance section.
    for (PlayerEntry& p : players) {
        p.modified = 1;
        // Gives 111, 100 and 133, all of which fit the low byte checked below. The 100 is player
        // 2's and must not turn up.
        p.model_id += 100;
        p.eye_color = 9;
    }
    // Taken after reading and before writing, as the reference for the bytes that must not change.
    const Bytes before = f.payload;
    codec().write_player_section(f.payload, players);
    // Player 1 at its record, player 3 right after the 4 stray bytes.
    EXPECT_EQ(f.payload[SkipFixture::kFirst + 8], 111);
    // The eye colour is in byte 64 of the appearance record, so this checks a second field far
    // from the model ID.
    EXPECT_EQ(f.payload[SkipFixture::kFirst + 64], 9);
    EXPECT_EQ(f.payload[SkipFixture::kThird + 8], 133);
    EXPECT_EQ(f.payload[SkipFixture::kThird + 64], 9);
    // The skin colour was not edited: 2 is written back into the low three bits and the five bits
    // above them stay.
    EXPECT_EQ(f.payload[SkipFixture::kThird + 45], 0b1111'1010);
    // Nothing for player 2: the stray ID and every byte after player 3's record stay.
    EXPECT_TRUE(std::equal(before.begin() + SkipFixture::kStray, before.begin() + SkipFixture::kThird,
                           f.payload.begin() + SkipFixture::kStray));
    // Covers the rest of the payload, from the 0x5A right behind the record. A walk that lost
    // count after the stray ID would write into this range.
    EXPECT_TRUE(std::equal(before.begin() + SkipFixture::kThird + 72, before.end(),
                           f.payload.begin() + SkipFixture::kThird + 72));

    // Reading the saved payload again shows that the owner IDs are intact: the walk makes the same
    // 4-byte skip and finds the same two records.
    std::vector<PlayerEntry> again;
    ASSERT_EQ(codec().read_player_section(f.payload, 3, again), kLoadOk);
    EXPECT_EQ(again[0].model_id, 111u);
    EXPECT_EQ(again[1].model_id, 0u);
    EXPECT_EQ(again[2].model_id, 133u);
    EXPECT_EQ(again[2].eye_color, 9);
}

TEST(Pes16Codec, AppearanceWalkNeverLeavesItsSection) {
    // `players` is the number of players asked for. Together with the payload size it decides
    // whether the walk stays inside the section.
    struct Case { const char* what; std::size_t payload_size; std::size_t players; int expected; };
    // 25000 records of 72 bytes end exactly at the team section, so one more has no place. In the
    // short payloads the second record starts at 72: with 100 bytes just 28 of it exist, and with
    // 74 just 2 of the 4 ID bytes.
    const Case cases[] = {
        {"a full section", kTeamsStart, 25000, kLoadOk},
        {"one record more than the section holds", kTeamsStart, 25001, kLoadAppearanceBeyondSection},
        {"a payload that ends inside the second record", kAppearanceStart + 100, 2, kLoadAppearanceBeyondSection},
        {"a payload that ends inside an owner ID", kAppearanceStart + 74, 2, kLoadAppearanceBeyondSection},
    };
    for (const Case& c : cases) {
        // Player IDs and owner IDs match, so each player takes a full 72 bytes and no 4-byte step
        // shortens the walk.
        const Bytes payload(c.payload_size, 0);  // every ID 0: every record is owned
        std::vector<PlayerEntry> players;
        EXPECT_EQ(codec().read_player_section(payload, c.players, players), c.expected) << c.what;
    }
}

TEST(Pes16Codec, TeamRecordAndItsFlagThatIsNeverCleared) {
    const Positions<TeamEntry> team = {{FE_FIELD(TeamEntry, team_id), 0, 0, 32},
                                       {FE_FIELD(TeamEntry, team_flag), 18, 0, 1}};
    expect_each_field_at_its_bits(team, kTeamSize, team_encoder(kGeneration));
    expect_no_bits_beyond_the_table(team, team_fields(), kTeamSize, team_encoder(kGeneration));
    expect_each_field_read_from_its_bits(team, team_fields(), kTeamSize, team_decoder(kGeneration));
    // Two bytes from 148 and three from 218, where the abbreviation is stored, may change along
    // with the fields of the table; all other bits have to survive.
    expect_other_bits_kept(team, {{148, 2}, {218, 3}}, kTeamSize, team_decoder(kGeneration), team_encoder(kGeneration),
                           [](TeamEntry& t) {
                               short_texts(t);
                               // With 0 the encoder would leave the flag's bit as it found it, and
                               // the result would depend on the old record. With 1 the bit is set
                               // in either case.
                               t.team_flag = 1;
                           });
    TeamEntry t;
    Bytes record(kTeamSize, 0);
    record[18] = 0xFF;
    EXPECT_EQ(team_encoder(kGeneration)(t, record)[18], 0xFF);  // flag 0 leaves the bit set

    std::memcpy(record.data() + 218, "Ab", 3);  // a lower-case letter ends the abbreviation
    EXPECT_EQ(std::string(team_decoder(kGeneration)(record).team_abbr), "A");
}

TEST(Pes16Codec, TacticsReadOnlySettingsAreReadAndNeverWritten) {
    Bytes payload(kTacticsSize, 0);
    // The record belongs to team 7, the ID given to the one team below; without that match its
    // settings would be dropped.
    write_u32le(payload.data(), 7);
    // Three runs of eleven bytes. Different starting values (10, 30, 200) reveal a swapped run,
    // and the last element of a run reveals a wrong length: 238 + 10 holds 30 + 10 = 40.
    for (int k = 0; k < 11; ++k) {
        payload[115 + k] = static_cast<std::uint8_t>(10 + k);
        payload[238 + k] = static_cast<std::uint8_t>(30 + k);
        payload[361 + k] = static_cast<std::uint8_t>(200 + k);
    }
    payload[510] = 4;
    payload[514] = 1;
    payload[515] = 2;
    // 254 has its top bit set, so a signed reading would give -2 and fail the comparison below.
    payload[516] = 0xFE;
    std::vector<TeamEntry> teams(1);
    teams[0].team_id = 7;
    RecordIndex index;
    // Must come after the team ID is set: read_tactics finds the team through this index.
    index.rebuild_teams(teams);
    std::size_t cursor = 0;
    codec().read_tactics(payload, cursor, teams, index);
    // The cursor moves by the whole record, not just past the last byte used, so that the next
    // record starts in the right place.
    EXPECT_EQ(cursor, kTacticsSize);
    const TeamEntry& t = teams[0];
    EXPECT_EQ(t.man_marking_1[0], 10);
    EXPECT_EQ(t.man_marking_2[10], 40);
    EXPECT_EQ(t.man_marking_3[10], 210);  // a byte widened, not sign-extended
    EXPECT_EQ(t.captain_slot, 4);
    EXPECT_EQ(t.auto_subs, 1);
    EXPECT_EQ(t.auto_offside_trap, 2);
    EXPECT_EQ(t.auto_preset_change, 0xFE);

    // Of the settings read above, only the captain's slot has a row, because it is the only one
    // that is also written.
    const Positions<TeamEntry> tactics = {{FE_FIELD(TeamEntry, team_id), 0, 0, 32},
                                          {FE_FIELD(TeamEntry, captain_slot), 510, 0, 8}};
    const Encoder<TeamEntry> encode = team_encoder(kGeneration, &GenerationCodec::write_tactics);
    expect_each_field_at_its_bits(tactics, kTacticsSize, encode);
    expect_no_bits_beyond_the_table(tactics, team_fields(), kTacticsSize, encode);  // the settings stay 0
}

// A file with two teams and a free agent; then edits to records that are
// not shown.
struct HiddenRecords {
    Bytes original;
    EditorState state;
    std::vector<PlayerEntry> players;  // as the last save left them in the file

    HiddenRecords() {
        fixtures::EditFixture fixture;
        fixture.generation = kGeneration;
        fixture.players = {fixtures::make_player(1, u"In"), fixtures::make_player(2, u"Free")};
        // Player 1 is in both squads and player 2 in neither. Team 20 leaves its first slot empty,
        // and that is what makes it a hidden team.
        fixture.teams = {fixtures::make_team(10, u"Shown", {1}), fixtures::make_team(20, u"Hidden", {0, 1})};
        original = fixtures::build_payload(fixture, 3);
        DecodedRecords records;
        EXPECT_EQ(decode_payload(kGeneration, original, records), 0);
        // encode_records takes no generation, so the state has to carry it.
        state.GameVersion = kGeneration;
        state.Players = records.players;
        state.Teams = records.teams;
    }

    // Saves into a copy of the original payload and reads it back.
    std::vector<TeamEntry> saved_teams() {
        // Each save starts from the untouched payload, so two saves can be compared without the
        // first affecting the second.
        Bytes payload = original;
        encode_records(state, payload);
        DecodedRecords records;
        EXPECT_EQ(decode_payload(kGeneration, payload, records), 0);
        // The teams are returned and the players kept in the member, so `players` describes the
        // latest save and is replaced by the next.
        players = records.players;
        return records.teams;
    }
};

TEST(Pes16Codec, RecordsThatAreNotShownAreNotWrittenExceptTactics) {
    HiddenRecords f;
    // The rest of the test depends on both records being hidden, so it stops here if the fixture
    // no longer produces that.
    ASSERT_EQ(f.state.Players[1].shown, 0);  // in no squad
    ASSERT_EQ(f.state.Teams[1].shown, 0);    // empty first slot
    // References into the state: the edits, and the later change of `shown`, reach the records
    // that saved_teams() encodes.
    PlayerEntry& free_agent = f.state.Players[1];
    free_agent.modified = 1;
    free_agent.height = 201;
    free_agent.model_id = 5;  // in the appearance record
    TeamEntry& hidden = f.state.Teams[1];
    hidden.modified = 1;
    hidden.team_flag = 1;
    // Fills the empty first slot in memory only. `shown` is not recomputed by this, so the team
    // still counts as hidden for the first save.
    hidden.squad_ids[0] = 2;
    hidden.captain_slot = 9;
    fixtures::set_team_name(hidden, u"Renamed");
    const std::vector<TeamEntry> teams = f.saved_teams();
    // 180 is the height the file had before. Neither the player record nor the appearance record
    // takes the edit.
    EXPECT_EQ(f.players[1].height, 180);
    EXPECT_EQ(f.players[1].model_id, 0u);
    EXPECT_EQ(std::u16string(teams[1].team_name), u"Hidden");
    EXPECT_EQ(teams[1].squad_ids[0], 0u);
    EXPECT_EQ(teams[1].captain_slot, 9);  // tactics need only `modified`

    // Shown, the same edits reach the file.
    free_agent.shown = 1;
    // The edits themselves stay as they were, so `shown` is the sole difference between the two
    // saves.
    hidden.shown = 1;
    const std::vector<TeamEntry> shown = f.saved_teams();
    EXPECT_EQ(f.players[1].height, 201);
    EXPECT_EQ(f.players[1].model_id, 5u);
    EXPECT_EQ(std::u16string(shown[1].team_name), u"Renamed");
    EXPECT_EQ(shown[1].squad_ids[0], 2u);
    EXPECT_EQ(shown[1].team_flag, 1);
}

}  // namespace
}  // namespace fe
