// PES20/PES21 records. Expected bytes come from the bit positions written
// out here, not from the codec's tables.
#include "tests/edit_io/codec_test_support.h"

// Each generation's codec test has a namespace of its own: they name their
// tables alike, and the runner compiles its sources in batches.
namespace fe::pes20_codec_test {
namespace {

using namespace codec_test;

constexpr std::size_t kPlayerSize = 312;
constexpr std::size_t kTeamSize = 588;

// These have to be macros, because the member's name must reach FE_FIELD and FE_ELEMENT as
// written. The numbers that follow are byte, lowest bit and width; ELEMENT takes the array index
// before them.
#define SCALAR(f, byte, bit, width) Position<PlayerEntry>{FE_FIELD(PlayerEntry, f), byte, bit, width}
#define ELEMENT(f, i, byte, bit, width) Position<PlayerEntry>{FE_ELEMENT(PlayerEntry, f, i), byte, bit, width}

const Positions<PlayerEntry>& player_positions() {
    static const Positions<PlayerEntry> positions = [] {
        // The com_styles and skills rows are samples: the seven styles run from 47.7 to 48.5 and
        // the 41 skills from 48.6 to 53.6. The complete skill order is checked in
        // SkillFlagsFollowTheFileOrder.
        Positions<PlayerEntry> t = {
            SCALAR(tight_possession, 16, 0, 7), SCALAR(lowpass, 16, 7, 7), SCALAR(loftpass, 17, 6, 7),
            SCALAR(finish, 18, 5, 7), SCALAR(dribble_arm_motion, 19, 4, 4), SCALAR(place_kick, 20, 0, 7),
            SCALAR(swerve, 20, 7, 7), SCALAR(speed, 21, 6, 7), SCALAR(exp_pwr, 22, 5, 7),
            SCALAR(run_arm_motion, 23, 4, 4), SCALAR(jump, 24, 0, 7), SCALAR(phys_cont, 24, 7, 7),
            SCALAR(body_ctrl, 25, 6, 7), SCALAR(stamina, 26, 5, 7), SCALAR(corner_kick_motion, 27, 4, 4),
            SCALAR(ball_win, 28, 0, 7), SCALAR(aggression, 28, 7, 7), SCALAR(gk, 29, 6, 7),
            SCALAR(catching, 30, 5, 7), SCALAR(form, 31, 4, 3), SCALAR(edited_flag, 31, 7, 1),
            SCALAR(cover, 32, 0, 7), SCALAR(age, 32, 7, 6), SCALAR(reg_pos, 33, 5, 4),
            SCALAR(play_style, 34, 2, 5), SCALAR(free_kick_motion, 34, 7, 5), SCALAR(star_rating, 35, 4, 3),
            SCALAR(spare_flag, 35, 7, 1), SCALAR(def, 36, 0, 7), SCALAR(clearing, 36, 7, 7),
            SCALAR(header, 37, 6, 7), SCALAR(dribble_hunch_motion, 38, 5, 3), SCALAR(run_hunch_motion, 39, 0, 3),
            SCALAR(penalty_kick_motion, 39, 3, 3), SCALAR(weak_foot_acc, 39, 6, 2), SCALAR(drib, 40, 0, 7),
            SCALAR(injury_resist, 40, 7, 2), SCALAR(playing_attitude, 41, 1, 2), SCALAR(dribble_motion, 41, 3, 2),
            ELEMENT(playable_positions, 12, 41, 5, 2), ELEMENT(playable_positions, 9, 41, 7, 2),
            ELEMENT(playable_positions, 10, 42, 1, 2), ELEMENT(playable_positions, 11, 42, 3, 2),
            ELEMENT(playable_positions, 5, 42, 5, 2), ELEMENT(playable_positions, 6, 42, 7, 2),
            ELEMENT(playable_positions, 7, 43, 1, 2), ELEMENT(playable_positions, 8, 43, 3, 2),
            ELEMENT(playable_positions, 4, 43, 5, 2), SCALAR(copy_flag_1, 43, 7, 1),
            ELEMENT(playable_positions, 3, 44, 0, 2), ELEMENT(playable_positions, 1, 44, 2, 2),
            ELEMENT(playable_positions, 0, 44, 4, 2), SCALAR(reflex, 44, 6, 7), SCALAR(kick_pwr, 45, 5, 7),
            ELEMENT(playable_positions, 2, 46, 4, 2), SCALAR(copy_flag_2, 46, 6, 1), SCALAR(copy_flag_3, 46, 7, 1),
            SCALAR(copy_flag_4, 47, 0, 1), SCALAR(copy_flag_5, 47, 1, 1), SCALAR(copy_flag_6, 47, 2, 1),
            SCALAR(copy_flag_7, 47, 3, 1), SCALAR(strong_foot, 47, 5, 1), SCALAR(dribble_hand, 47, 6, 1),
            ELEMENT(com_styles, 0, 47, 7, 1), ELEMENT(com_styles, 3, 48, 2, 1), ELEMENT(com_styles, 6, 48, 5, 1),
            // Skills in file order: flag k at bit 48.6 + k.
            ELEMENT(skills, 0, 48, 6, 1), ELEMENT(skills, 28, 48, 7, 1), ELEMENT(skills, 1, 49, 0, 1),
            ELEMENT(skills, 30, 49, 6, 1), ELEMENT(skills, 39, 50, 2, 1), ELEMENT(skills, 40, 51, 2, 1),
            ELEMENT(skills, 13, 51, 3, 1), ELEMENT(skills, 21, 52, 7, 1), ELEMENT(skills, 38, 53, 2, 1),
            ELEMENT(skills, 24, 53, 3, 1), ELEMENT(skills, 27, 53, 6, 1),
        };
        add_pes19_leading_positions(t);
        // The appearance block starts at byte 244, so skin_color, 41 bytes into it as in PES17 and
        // PES19, falls on 285.0.
        add_appearance_positions(t, 244, 14);
        return t;
    }();
    return positions;
}

// The record passed in is the background: the encoder writes its fields over it, and bits it does
// not own come back as they were. Tests choose zeros, 0xEE or random bytes depending on what they
// need to see.
std::vector<std::uint8_t> encode_player(const PlayerEntry& entry, std::vector<std::uint8_t> record) {
    return player_encoder(21)(entry, std::move(record));
}

PlayerEntry decode_player(const std::vector<std::uint8_t>& record) { return player_decoder(21)(record); }

TEST(Pes20Codec, EveryPlayerFieldSitsAtItsBits) {
    expect_each_field_at_its_bits(player_positions(), kPlayerSize, player_encoder(21));
    expect_each_field_read_from_its_bits(player_positions(), player_fields(), kPlayerSize, player_decoder(21));
}

TEST(Pes20Codec, SkillFlagsFollowTheFileOrder) {
    // Flag k of the file at bit 48.6 + k holds this skill index.
    const int file_order[41] = {0, 28, 1, 2, 3, 29, 4, 5, 30, 6, 7, 31, 39, 8, 32, 33, 9, 10, 11, 12, 40,
                                13, 14, 15, 16, 34, 17, 18, 35, 19, 20, 36, 37, 21, 22, 23, 38, 24, 25, 26, 27};
    for (int k = 0; k < 41; ++k) {
        PlayerEntry p;
        p.skills[file_order[k]] = 1;
        const std::vector<std::uint8_t> record = encode_player(p, std::vector<std::uint8_t>(kPlayerSize, 0));
        // Looks at the whole run of 41 flags and not just the expected one, so a skill that sets a
        // second flag is caught. For k = 12, skill 39 must set 50.2 and leave the other 40 clear.
        for (std::size_t bit = 48 * 8 + 6; bit < 48 * 8 + 6 + 41; ++bit) {
            EXPECT_EQ(bit_set(record, bit), bit == 48 * 8 + 6 + static_cast<std::size_t>(k)) << "skill " << file_order[k];
        }
        EXPECT_EQ(decode_player(record).skills[file_order[k]], 1);
    }
}

TEST(Pes20Codec, TextWindowsKeepTheirBytesAfterTheTerminator) {
    std::vector<std::uint8_t> background(kPlayerSize, 0xEE);
    // Nine characters become eleven bytes, as two of them need two bytes each. With the terminator
    // that is twelve, so byte 66 is the first that must keep its filling.
    PlayerEntry p = fixtures::make_player(7, u"Zo\u00eb \u00c5berg");  // multi-byte UTF-8
    std::memcpy(p.shirt_name, "ABERG", 6);
    const std::vector<std::uint8_t> record = encode_player(p, background);
    const std::uint8_t name_utf8[] = {'Z', 'o', 0xC3, 0xAB, ' ', 0xC3, 0x85, 'b', 'e', 'r', 'g', 0};
    EXPECT_EQ(0, std::memcmp(record.data() + 54, name_utf8, sizeof name_utf8));
    EXPECT_EQ(record[54 + sizeof name_utf8], 0xEE);
    EXPECT_EQ(0, std::memcmp(record.data() + 115, "ABERG", 6));
    // Five letters and the terminator fill bytes 115 to 120, so 121 is the first one left alone.
    EXPECT_EQ(record[121], 0xEE);
    EXPECT_EQ(std::u16string(decode_player(record).name), u"Zo\u00eb \u00c5berg");
}

// The window has room for 60 bytes of text and a terminator. After 59 letters the first accented
// one would bring the text to 61 bytes, so the cut falls before it and neither accent is stored.
TEST(Pes20Codec, OverlongNamesAreCutAtACharacterBoundary) {
    std::u16string name(59, u'a');
    name += u"\u00e9\u00e9";  // 59 + 2 * 2 bytes: only one of them fits in 60
    PlayerEntry p;
    // Copies UTF-16 units, two bytes each, including the terminator.
    std::memcpy(p.name, name.c_str(), (name.size() + 1) * 2);
    const std::vector<std::uint8_t> record = encode_player(p, std::vector<std::uint8_t>(kPlayerSize, 0xEE));
    EXPECT_EQ(record[54 + 59], 0);  // "\u00e9" would need bytes 59 and 60 plus the terminator at 61
    EXPECT_EQ(std::u16string(decode_player(record).name), std::u16string(59, u'a'));
}

TEST(Pes20Codec, InvalidUtf8DecodesWithReplacementsInsideTheWindow) {
    std::vector<std::uint8_t> record(kPlayerSize, 0);
    // 0xC3 opens a two-byte letter, but B cannot continue it. The decoder puts one replacement
    // character for 0xC3, still reads B, and puts another for 0xFF. The zero filling of the record
    // ends the name.
    const std::uint8_t bad[] = {'A', 0xC3, 'B', 0xFF};
    std::memcpy(record.data() + 54, bad, sizeof bad);
    EXPECT_EQ(std::u16string(decode_player(record).name), u"A\ufffdB\ufffd");
    // Fills the 61 bytes of the window. Without a terminator the reader must stop after 60 of them
    // and not run on into the shirt name at 115.
    std::fill(record.begin() + 54, record.begin() + 115, std::uint8_t{'x'});  // no terminator in the window
    EXPECT_EQ(std::u16string(decode_player(record).name), std::u16string(60, u'x'));
}

TEST(Pes20Codec, NamesReadTheSameWhereverTheirEndOrAnAccentFalls) {
    // The name window is 61 bytes at 54: the terminator, an accent (0xC3 0xA9
    // is "\u00e9") and the bytes after the terminator, at places across it.
    struct Case {
        std::string stored;  // the window's first bytes; the rest of the record is 0xEE
        std::u16string name;
    };
    // The reader takes at most 60 bytes. An accent after 58 letters ends exactly there and is read
    // whole; after 59 letters its second byte is the 61st, so the first byte stands alone and
    // becomes a replacement character. The 60 plain letters are followed by 0xEE, which must not
    // show up in the name. A name with a zero inside needs its length spelled out, since
    // std::string would stop at that zero.
    const Case cases[] = {
        {std::string("Abc\0\xC3\xA9", 6), u"Abc"},                              // an accent after the end
        {std::string("Abcdefgh\xC3\xA9", 10) + '\0', u"Abcdefgh\u00e9"},         // an accent beside the end
        {std::string(57, 'a') + "\xC3\xA9" + '\0', std::u16string(57, u'a') + u"\u00e9"},  // in the last bytes
        {std::string(7, 'a') + '\0', std::u16string(7, u'a')},
        {std::string(8, 'a') + '\0', std::u16string(8, u'a')},
        {std::string(60, 'a'), std::u16string(60, u'a')},                          // no terminator in the window
        {std::string(58, 'a') + "\xC3\xA9", std::u16string(58, u'a') + u"\u00e9"},   // filling the window
        {std::string(59, 'a') + "\xC3\xA9", std::u16string(59, u'a') + u"\ufffd"},  // an accent cut by the window
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> record(kPlayerSize, 0xEE);
        // Copies the stored bytes alone. No terminator is added, so a case that needs one carries
        // it in its own string.
        std::memcpy(record.data() + 54, c.stored.data(), c.stored.size());
        EXPECT_EQ(std::u16string(decode_player(record).name), c.name) << c.stored;
    }
}

TEST(Pes20Codec, ModifiedRecordKeepsEveryBitItDoesNotInterpret) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<std::uint8_t> background(kPlayerSize);
    for (std::uint8_t& b : background) b = static_cast<std::uint8_t>(random());
    PlayerEntry p = decode_player(background);  // any values: write them back over other random bytes
    std::vector<std::uint8_t> other(kPlayerSize);
    for (std::uint8_t& b : other) b = static_cast<std::uint8_t>(random());
    // The names decoded from random bytes are replaced by one letter each. That keeps them short
    // and leaves most of the name window to be checked for old bytes.
    p.name[0] = u'N';
    p.name[1] = 0;
    p.shirt_name[0] = 'S';
    p.shirt_name[1] = 0;
    const std::vector<std::uint8_t> record = encode_player(p, other);
    struct Span { int first_bit, bits; };
    // First bit and length of the stretches no field owns. Bit 34.1, for example, lies between
    // reg_pos, which ends at 34.0, and play_style at 34.2. The 108 bytes from 136 reach up to the
    // appearance block at 244. The name window entry starts at 56, right after the letter and
    // terminator at 54 and 55.
    const Span untouched[] = {{4 * 8, 32}, {34 * 8 + 1, 1}, {47 * 8 + 4, 1}, {53 * 8 + 7, 1},
                              {136 * 8, 108 * 8}, {262 * 8 + 4, 23 * 8 - 4}, {285 * 8 + 3, 19 * 8 - 3},
                              {304 * 8 + 4, 8 * 8 - 4}, {56 * 8, 59 * 8} /* name window after "N\0" */};
    for (const Span& span : untouched) {
        for (int bit = span.first_bit; bit < span.first_bit + span.bits; ++bit) {
            ASSERT_EQ(bit_set(record, static_cast<std::size_t>(bit)), bit_set(other, static_cast<std::size_t>(bit)))
                << "bit " << bit / 8 << "." << bit % 8;
        }
    }
    PlayerEntry back = decode_player(record);
    // A skin colour of 7 is written as 0, so the expected entry is adjusted before the comparison.
    if (p.skin_color == 7) p.skin_color = 0;
    EXPECT_TRUE(back.equals(p));
}

TEST(Pes20Codec, TeamRecordFieldsAndAbbreviationCleaning) {
    std::vector<std::uint8_t> record(kTeamSize, 0);
    TeamEntry t;
    t.team_id = 0x01020304;
    t.manager_id = 0xA0B0C0D0;
    t.stadium_id = 0xBEEF;
    t.color1_r = 63;
    t.color1_g = 1;
    t.team_flag = 1;
    t.color2_g = 2;
    t.color2_b = 63;
    t.stadium_flag = 1;
    t.color1_b = 5;
    t.color2_r = 63;
    std::memcpy(t.team_name, u"Aurora", sizeof(u"Aurora"));
    std::memcpy(t.team_abbr, "AUR", 4);
    t.modified = 1;
    std::size_t cursor = 0;
    // The cursor is advanced by the call. It must end exactly one record further on, or the next
    // record would be read or written at the wrong place.
    codec_for(20)->write_team(record, cursor, t);
    EXPECT_EQ(cursor, kTeamSize);
    // Numbers are stored with the lowest byte first: 0x01020304 becomes 04 03 02 01. Bytes 8 and 9
    // belong to no field set here and stay 0, and stadium_id follows at 10.
    const std::uint8_t expected_head[] = {0x04, 0x03, 0x02, 0x01, 0xD0, 0xC0, 0xB0, 0xA0, 0, 0, 0xEF, 0xBE};
    EXPECT_EQ(0, std::memcmp(record.data(), expected_head, sizeof expected_head));
    EXPECT_EQ(record[22], 63 << 2);              // color1_r at 22.2
    EXPECT_EQ(record[23], 1 | (1 << 6));         // color1_g at 23.0, team_flag at 23.6
    // color2_b is 63, six ones from 24.6: two go to the top of byte 24 as 3 << 6 and four to the
    // bottom of byte 25 as 0x0F. The low six bits of byte 24 hold color2_g.
    EXPECT_EQ(record[24], 2 | (3 << 6));         // color2_g at 24.0, color2_b from 24.6
    EXPECT_EQ(record[25], 0x0F);
    EXPECT_EQ(record[27], 1 << 6);               // stadium_flag
    EXPECT_EQ(record[30], 5 | (3 << 6));         // color1_b at 30.0, color2_r from 30.6
    EXPECT_EQ(record[31], 0x0F);
    EXPECT_EQ(0, std::memcmp(record.data() + 104, "Aurora", 7));
    EXPECT_EQ(0, std::memcmp(record.data() + 174, "AUR", 4));

    TeamEntry back;
    cursor = 0;
    codec_for(20)->read_team(record, cursor, back);
    EXPECT_TRUE(back.equals(t));

    // The entry still holds AUR from the read before, so the expected zeros also show that the old
    // U and R are cleared.
    std::memcpy(record.data() + 174, "A b", 4);  // a space and a lower-case letter lie outside '!'..'_'
    cursor = 0;
    codec_for(20)->read_team(record, cursor, back);
    EXPECT_EQ(0, std::memcmp(back.team_abbr, "A\0\0\0", 4));
}

TEST(Pes20Codec, SquadListAndTacticsAttachByTeamId) {
    // One squad list of 284 bytes followed by one tactics record of 628. The squad list holds the
    // team ID, 40 player IDs of 4 bytes from byte 4, and 40 shirt numbers of 2 bytes from byte
    // 164.
    std::vector<std::uint8_t> payload(284 + 628, 0);
    std::uint8_t* squad = payload.data();
    squad[0] = 9;                 // team ID 9
    squad[4 + 4 * 1] = 5;         // slot 0 empty, slot 1 player 5
    squad[4 + 4 * 39] = 6;        // slot 39 player 6
    squad[164 + 2 * 39] = 0x34;   // shirt number 0x1234 in slot 39
    squad[165 + 2 * 39] = 0x12;
    payload[284 + 0] = 9;
    payload[284 + 533] = 17;
    std::vector<TeamEntry> teams(3);
    teams[0].team_id = 8;
    teams[1].team_id = 9;
    // Shares ID 9 with the team before it, to show that a record goes to the first match and
    // leaves the second untouched.
    teams[2].team_id = 9;
    RecordIndex index;
    // The index has to be built from these teams before the reads, which use it to find the team
    // for the ID in a record.
    index.rebuild_teams(teams);
    std::size_t cursor = 0;
    codec_for(21)->read_squad_list(payload, cursor, teams, index);
    // Reads on from where the squad list left the cursor, so the two calls must keep this order.
    codec_for(21)->read_tactics(payload, cursor, teams, index);
    EXPECT_EQ(cursor, 284u + 628u);
    EXPECT_EQ(teams[1].squad_ids[1], 5u);
    EXPECT_EQ(teams[1].squad_ids[39], 6u);
    EXPECT_EQ(teams[1].shirt_numbers[39], 0x1234);
    // Counts the filled slots, here 1 and 39, and not the highest slot in use.
    EXPECT_EQ(teams[1].squad_size, 2);
    EXPECT_EQ(teams[1].shown, 0);  // empty first slot hides the team
    EXPECT_EQ(teams[1].captain_slot, 17);
    EXPECT_EQ(teams[2].squad_size, 0);  // first match only

    payload[0] = 77;  // matches no team: skipped
    payload[284] = 77;
    const std::vector<TeamEntry> before = teams;
    // The first round left the cursor at the end of the payload, so it goes back to the start.
    cursor = 0;
    codec_for(21)->read_squad_list(payload, cursor, teams, index);
    codec_for(21)->read_tactics(payload, cursor, teams, index);
    for (std::size_t t = 0; t < teams.size(); ++t) EXPECT_TRUE(teams[t].equals(before[t]));
}

TEST(Pes20Codec, UnmodifiedRecordsStayByteForByte) {
    fixtures::EditFixture fixture;
    fixture.generation = 21;
    fixture.players = {fixtures::make_player(1, u"One"), fixtures::make_player(2, u"Two")};
    fixture.teams = {fixtures::make_team(10, u"Ten", {1, 2})};
    const std::vector<std::uint8_t> original = fixtures::build_payload(fixture, 99);
    DecodedRecords records;
    ASSERT_EQ(decode_payload(21, original, records), 0);
    EditorState state;
    state.GameVersion = 21;
    state.Players = records.players;
    state.Teams = records.teams;
    // With modified cleared on the players, encode_records has no player to write and the payload
    // must come back identical.
    for (PlayerEntry& p : state.Players) p.modified = 0;  // the random skin colour may have been 7
    std::vector<std::uint8_t> payload = original;
    encode_records(state, payload);
    EXPECT_EQ(payload, original);

    // Written again with modified set, every record reproduces itself.
    for (PlayerEntry& p : state.Players) p.modified = 1;
    for (TeamEntry& t : state.Teams) t.modified = 1;
    // This time the records really are written. The result is judged by the decoded entries and
    // not by its bytes, since a skin colour of 7 would be stored as 0.
    encode_records(state, payload);
    DecodedRecords again;
    ASSERT_EQ(decode_payload(21, payload, again), 0);
    for (std::size_t i = 0; i < records.players.size(); ++i) EXPECT_TRUE(again.players[i].equals(records.players[i]));
    EXPECT_TRUE(again.teams[0].equals(records.teams[0]));
}

}  // namespace
}  // namespace fe::pes20_codec_test
