/*
 * Checks the squad file format in both directions: build_squad_file() turns one team into bytes
 * and import_squad_file() applies such bytes to another team. A file is a five-byte tag ending in
 * the two-digit generation, one 356-byte block per member, and 80 bytes of shirt numbers. Blocks
 * are matched to members by position, so source and target teams can hold different player IDs.
 * The tests cover exact offsets, conversion between generations, the choice of gameplay or
 * aesthetic data, and refusal of malformed input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/tools/tool_state.h"
#include "tools/squad_file.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

// Reads width bytes, lowest first: D4 C3 B2 A1 gives 0xA1B2C3D4. The cast comes before the shift
// so that a high byte moved up by 24 stays unsigned. Nothing is bounds-checked, so callers need at
// + width within the vector and a width of at most 4.
std::uint32_t le(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

EditorState one_team(int generation, std::vector<PlayerEntry> players, const std::vector<std::uint32_t>& squad) {
    return testing::make_state(generation, std::move(players), {make_team(7, u"Seven", squad)});
}

TEST(SquadFile, BlockBytesStandAtTheirOffsets) {
    PlayerEntry p = make_player(10, u"\u00c9d");  // U+00C9 then 'd'
    p.nationality = 0x01020304;
    p.height = 185;
    p.spare_flag = 1;
    p.body_ctrl = 66;
    p.phys_cont = 77;
    p.playable_positions[12] = 2;
    p.com_styles[6] = 1;
    p.skills[40] = 1;
    std::strcpy(p.shirt_name, "ED");
    p.boots_id = 0xA1B2C3D4;
    p.physique[13] = -7;
    p.eye_color = 9;
    PlayerEntry q = make_player(11, u"Q");
    q.height = 170;
    EditorState state = one_team(21, {q, p}, {10, 11});
    state.Teams[0].shirt_numbers[39] = 0x1234;

    const std::vector<std::uint8_t> file = build_squad_file(state, 0);
    // 5 + 712 + 80 = 797 bytes. This is an ASSERT because the checks below index into the vector
    // and must not run on a shorter one.
    ASSERT_EQ(file.size(), 5u + 2 * 356 + 80);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 5), "20a21");
    EXPECT_EQ(file[5 + 4], 170);  // list order: the record of 11 comes first
    const std::size_t b = 5 + 356;
    // Offsets count from the start of p's block, file byte 361. An array element stands at the
    // array's start plus its index times its size: skills begin at 82, so skills[40] is at 122.
    // The name uses two bytes per character and the shirt name one, and physique holds signed
    // 32-bit values, so -7 reads back as 0xFFFFFFF9.
    const struct {
        std::size_t at;
        int width;
        std::uint32_t value;
    } expected[] = {
        {0, 4, 0x01020304}, {4, 1, 185}, {24, 1, 1}, {25, 1, 66}, {26, 1, 77}, {54, 1, 2}, {81, 1, 1},
        {122, 1, 1}, {123, 1, 0}, {124, 2, 0x00C9}, {126, 2, 'd'}, {128, 2, 0}, {246, 1, 'E'}, {247, 1, 'D'},
        {271, 1, 0}, {272, 4, 0xA1B2C3D4}, {284 + 13 * 4, 4, 0xFFFFFFF9}, {354, 1, 9}, {355, 1, 0},
    };
    for (const auto& e : expected) EXPECT_EQ(le(file, b + e.at, e.width), e.value) << "block byte " << e.at;
    EXPECT_EQ(le(file, 5 + 2 * 356, 2), 1u);  // shirt number of slot 0
    // Slot 39 lies 39 * 2 = 78 bytes into the table and fills its last two bytes, so all forty
    // slots are written even though this squad has two members.
    EXPECT_EQ(le(file, 5 + 2 * 356 + 78, 2), 0x1234u);

    state.GameVersion = 16;  // PES16 has no physical contact: its byte carries body control
    const std::vector<std::uint8_t> pes16 = build_squad_file(state, 0);
    EXPECT_EQ(std::string(pes16.begin() + 3, pes16.begin() + 5), "16");
    // phys_cont is still 77 in the record, so reading 66 shows that the generation alone decides
    // which field fills this byte.
    EXPECT_EQ(pes16[b + 26], 66);
}

TEST(SquadFile, DefaultNameIsTheAbbreviationUnlessItCannotNameAFile) {
    // A forbidden character is not stripped out: A/C does not become AC, the whole name falls back
    // to export.
    const struct {
        const char* abbr;
        std::u16string name;
    } cases[] = {
        {"ABC", u"ABC.squad"}, {"A/C", u"export.squad"}, {"A*", u"export.squad"}, {"\x1f", u"export.squad"},
        {"", u".squad"},       {"\xe9?", u"\u00e9?.squad"},  // a first byte of 128 or more is taken unchecked
    };
    for (const auto& c : cases) {
        TeamEntry team;
        std::strcpy(team.team_abbr, c.abbr);
        EXPECT_EQ(default_squad_file_name(team), c.name) << c.abbr;
    }
}

TEST(SquadFile, PlayingStylesFollowTheTargetGenerationsNumbering) {
    // Conversion follows the style, not its number. Build Up is 15 in generation 19 but 18 in 20,
    // where 15 is Offensive Fullback, so copying the code would switch styles. Style 7 of
    // generation 19 becomes 0 in 18, the code the roster export shows as None.
    const struct {
        int from, to;
        std::uint8_t style, expected;
    } cases[] = {
        {19, 18, 7, 0},   {19, 18, 19, 10}, {19, 20, 15, 18}, {21, 17, 18, 15}, {21, 17, 20, 16},
        {17, 21, 13, 4},  {17, 21, 15, 18}, {17, 21, 16, 20}, {20, 20, 15, 15}, {0, 21, 13, 4},
        // PES16 keeps its goalkeeper styles at codes 17 and 18.
        {16, 21, 17, 20}, {16, 21, 18, 21}, {16, 17, 17, 16}, {16, 19, 15, 15}, {21, 16, 20, 17},
        {21, 16, 21, 18}, {17, 16, 16, 17}, {16, 16, 17, 17},
        // A code past the list names no style: it is kept, not renumbered.
        {16, 21, 19, 18}, {19, 20, 22, 22},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convert_play_style(c.style, c.from, c.to), c.expected)
            << "PES" << c.from << " style " << int(c.style) << " into PES" << c.to;
    }
}

// Two teams of three with distinct data, one per generation.
std::vector<PlayerEntry> squad_players(std::uint32_t first_id, std::uint8_t seed) {
    std::vector<PlayerEntry> players;
    for (std::uint8_t k = 0; k < 3; ++k) {
        PlayerEntry p = make_player(first_id + k, std::u16string(u"N") + static_cast<char16_t>(u'a' + seed + k));
        // The seed makes the two teams differ member by member: seed 1 gives atk 51 to 53 and
        // boots 10 to 12, seed 20 gives 70 to 72 and 200 to 202. Skin color and playing style are
        // the same for both, so a change in them comes from the import's own conversion.
        p.atk = static_cast<std::uint8_t>(seed + 50 + k);
        p.skills[k] = 1;
        p.skin_color = 7;
        p.nationality = seed + k;
        p.boots_id = seed * 10u + k;
        p.play_style = 17;
        players.push_back(p);
    }
    return players;
}

TEST(SquadFile, RoundTripAcrossGenerationsWithTheChosenGroups) {
    const EditorState source = one_team(16, squad_players(1, 1), {1, 2, 3});
    const std::vector<std::uint8_t> file = build_squad_file(source, 0);
    const struct {
        bool gameplay, aesthetic;
    } choices[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& choice : choices) {
        EditorState target = one_team(21, squad_players(101, 20), {101, 102, 103});
        // A number the source does not have, so that the check at the end can tell an imported
        // table from an untouched one.
        target.Teams[0].shirt_numbers[0] = 99;
        const EditorState before = target;
        const SquadImportResult result = import_squad_file(target, 0, file, choice.gameplay, choice.aesthetic);
        ASSERT_EQ(result.error, SquadImportError::None);
        EXPECT_EQ(result.blocks_applied, 3);
        EXPECT_EQ(result.file_generation, 16);
        for (std::size_t k = 0; k < 3; ++k) {
            const PlayerEntry& got = target.Players[k];
            // Each group is expected from the source if it was chosen and from the target's
            // earlier state if not. The player ID stays the target's in every case.
            const PlayerEntry& from = choice.gameplay ? source.Players[k] : before.Players[k];
            const PlayerEntry& look = choice.aesthetic ? source.Players[k] : before.Players[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(got.player_id, 101 + k);
            EXPECT_EQ(got.modified, 1);
            EXPECT_EQ(got.atk, from.atk);
            EXPECT_EQ(got.skills[k], 1);
            EXPECT_EQ(got.play_style, choice.gameplay ? 20 : 17);  // PES16 offensive GK as PES21 list item 20
            EXPECT_TRUE(field_equal(&got, &look, player_field(PlayerField::name)));
            EXPECT_EQ(got.nationality, look.nationality);
            EXPECT_EQ(got.boots_id, look.boots_id);
            EXPECT_EQ(got.skin_color, choice.aesthetic ? 0 : 7);  // no custom skin from PES18 on
        }
        // Shirt numbers belong to the aesthetic group. The team is marked modified only when they
        // are written, whereas its players are marked for either group.
        EXPECT_EQ(target.Teams[0].shirt_numbers[0], choice.aesthetic ? 1 : 99);
        EXPECT_EQ(target.Teams[0].modified, choice.aesthetic ? 1 : 0);
    }
}

TEST(SquadFile, PlayersAndShirtNumbersSurviveASameGenerationRoundTrip) {
    EditorState source = one_team(21, squad_players(1, 1), {1, 2, 3});
    source.Players[1].physique[5] = -3;
    std::strcpy(source.Players[1].shirt_name, "SHIRT");
    // 500 needs both bytes of its entry, and slot 39 lies beyond the three members, so this
    // catches a table cut to one byte per number or to the squad's length.
    source.Teams[0].shirt_numbers[39] = 500;
    EditorState target = one_team(21, squad_players(101, 20), {101, 102, 103});
    ASSERT_EQ(import_squad_file(target, 0, build_squad_file(source, 0), true, true).error, SquadImportError::None);
    EXPECT_TRUE(std::equal(std::begin(target.Teams[0].shirt_numbers), std::end(target.Teams[0].shirt_numbers),
                           std::begin(source.Teams[0].shirt_numbers)));
    for (std::size_t k = 0; k < 3; ++k) {
        PlayerEntry expected;
        source.Players[k].copy_data_to(expected);
        // Two differences are right even within one generation: the import clears the skin color
        // for 21, and the player keeps the target's ID. Everything else that equals() compares
        // must match the source.
        expected.skin_color = 0;
        expected.player_id = target.Players[k].player_id;
        EXPECT_TRUE(target.Players[k].equals(expected)) << k;
    }
}

TEST(SquadFile, FewerBlocksThanMembersLeaveTheRestUnchanged) {
    const EditorState source = one_team(17, squad_players(1, 1), {1, 2});
    std::vector<std::uint8_t> file = build_squad_file(source, 0);
    // The shirt table is the last 80 bytes, so this is the low byte of slot 0. Its high byte is
    // already 0 because the number was 1, which makes the entry 255.
    file[file.size() - 80] = 0xFF;  // slot 0 shirt number 255
    EditorState target = one_team(17, squad_players(101, 20), {101, 102, 103});
    const PlayerEntry third = target.Players[2];
    ASSERT_EQ(import_squad_file(target, 0, file, true, true).blocks_applied, 2);
    EXPECT_EQ(target.Players[1].atk, source.Players[1].atk);
    EXPECT_TRUE(target.Players[2].equals(third));
    EXPECT_EQ(target.Players[2].modified, 0);
    EXPECT_EQ(target.Teams[0].shirt_numbers[0], 231);  // PES16 to PES18 clamp
    EXPECT_EQ(target.Teams[0].shirt_numbers[1], 2);
}

TEST(SquadFile, MalformedFilesAreRefusedAndChangeNothing) {
    const EditorState source = one_team(21, squad_players(1, 1), {1, 2, 3});
    const std::vector<std::uint8_t> good = build_squad_file(source, 0);
    std::vector<std::uint8_t> wrong_tag = good;
    wrong_tag[2] = 'b';
    std::vector<std::uint8_t> short_by_one(good.begin(), good.end() - 1);
    // 41 blocks, one more than there are shirt number slots. The length is otherwise consistent
    // and the tag below is valid, so only the block count can cause the refusal.
    std::vector<std::uint8_t> too_many(5 + 41 * 356 + 80, 0);
    std::memcpy(too_many.data(), "20a21", 5);
    const std::vector<std::uint8_t> cases[] = {wrong_tag, short_by_one, too_many, {'2', '0', 'a'}, {}};
    for (const auto& file : cases) {
        // A fresh target for each case, so that a change made by one bad file cannot be blamed on
        // the next.
        EditorState target = one_team(21, squad_players(101, 20), {101, 102, 103});
        EXPECT_FALSE(squad_file_well_formed(file)) << file.size();
        EXPECT_EQ(import_squad_file(target, 0, file, true, true).error, SquadImportError::InvalidFile);
        EXPECT_TRUE(testing::modified_players(target).empty());
        EXPECT_EQ(target.Teams[0].modified, 0);
    }
    EXPECT_EQ(squad_version_message(),
              "Invalid squad file!\r\nPlease save a squad file for this team using a 20a-compatible version of "
              "Mirvo12 Friendlies Editor.");
}

}  // namespace
}  // namespace fe
