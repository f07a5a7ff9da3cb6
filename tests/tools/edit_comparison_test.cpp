/*
 * Compares two sets of player and team records and checks the findings both as report text and as
 * structured data. The first test sends its records through the payload codec, the next two build
 * editor states directly, and the last two have compare_with_file load side B from disk, which
 * needs a bound crypter library. Side A is the first argument throughout and stands left of the
 * slash in the report. Report texts are matched to the character, including the "\r\n" line ends,
 * so a change of wording or order in the report shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_state.h"
#include "tools/edit_comparison.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

// The records of a payload built and decoded with the generation's codec.
DecodedRecords decoded(const fixtures::EditFixture& fixture) {
    // A decoding failure is reported but does not stop the test, so the caller then goes on with
    // whatever the decoder left in the records.
    DecodedRecords records;
    EXPECT_EQ(decode_payload(fixture.generation, fixtures::build_payload(fixture, 7), records), 0);
    return records;
}

// Puts the players, teams and index of one decode together in the form the comparison takes. The
// three belong together, since the index describes exactly these players and teams.
RecordSet set_of(const DecodedRecords& r) { return {r.players, r.teams, r.index}; }

fixtures::EditFixture reference_file() {
    fixtures::EditFixture f;
    f.generation = 21;
    // All players share a name, so a name line in a report can come only from a rename made by a
    // test. Players 104 and 301 are in no squad here, which leaves them free for a test to add to
    // a team.
    for (std::uint32_t id : {101u, 102u, 103u, 104u, 201u, 202u, 301u}) f.players.push_back(make_player(id, u"Bob"));
    std::strcpy(f.players[1].shirt_name, "AB");
    f.players[1].atk = 75;
    f.players[1].playable_positions[12] = 2;
    f.teams = {make_team(1, u"Alpha", {101, 102, 103}), make_team(2, u"Beta", {201, 202})};
    return f;
}

TEST(EditComparison, ReportsTeamsSlotsAndDetailLinesInOrder) {
    const DecodedRecords a = decoded(reference_file());
    fixtures::EditFixture other = reference_file();
    PlayerEntry& bob = other.players[1];
    fixtures::set_name(bob, u"Bobby");
    std::strcpy(bob.shirt_name, "AC");
    bob.atk = 80;
    bob.playable_positions[12] = 0;
    // Array elements are counted from 0 in the records and from 1 in the report: skills[40] is
    // printed as "Player skill 41", and playable_positions[12] as "Playable position 13". Squad
    // slots follow the same rule, so slot 1 is "Player 2".
    bob.skills[40] = 1;
    other.players[2].nationality = 9;  // compared, but without a detail line
    // Adds a fourth player to a squad of three. The report gives this as a difference in squad
    // size and has no "Player 4" block, because side A has nobody in that slot to compare with.
    other.teams[0].squad_ids[3] = 104;
    // A team found only in B shows in the team count warning alone. It gets no "Changes for"
    // section.
    other.teams.push_back(make_team(3, u"Gamma", {301}));
    const DecodedRecords b = decoded(other);

    EXPECT_EQ(comparison_report(21, set_of(a), set_of(b)),
              u"WARNING: Number of teams differs, A: 2, B: 3\r\n"
              u"Changes for Alpha:\r\n"
              u"WARNING: Size of squad differs, A: 3, B: 4\r\n"
              u"    Player 2 (PID 102)\r\n"
              u"\tName: Bob / Bobby\r\n"
              u"\tShirt Name: AB / AC\r\n"
              u"\tatk: 75 / 80\r\n"
              u"\tPlayable position 13: 2 / 0\r\n"
              u"\tPlayer skill 41: 0 / 1\r\n"
              u"    Player 3 (PID 103)\r\n"
              u"\r\n");
    EXPECT_EQ(comparison_report(21, set_of(a), set_of(a)), u"No changes found!");

    // The same findings as data: fields by name and element, values as shown.
    const Comparison comparison = compare_records(21, set_of(a), set_of(b));
    // The differing team count has no entry in teams, which holds just Alpha.
    EXPECT_FALSE(comparison.no_changes());
    ASSERT_EQ(comparison.teams.size(), 1u);
    const TeamChanges& team = comparison.teams[0];
    EXPECT_EQ(team.team_index, 0u);
    EXPECT_EQ(team.team_name, u"Alpha");
    EXPECT_EQ(team.squad_size_a, 3);
    EXPECT_EQ(team.squad_size_b, 4);
    ASSERT_EQ(team.players.size(), 2u);
    // The data keeps slots and elements counted from 0, unlike the text above, where this player
    // is "Player 2".
    EXPECT_EQ(team.players[0].slot, 1);
    EXPECT_EQ(team.players[0].player_id, 102u);
    // An element of -1 marks a field with a single value; for arrays it is the index. The order of
    // the rows matters, as the loop below compares them position by position.
    const struct {
        std::string_view field;
        int element;
        std::u16string a, b;
    } expected[] = {{"name", -1, u"Bob", u"Bobby"},   {"shirt_name", -1, u"AB", u"AC"}, {"atk", -1, u"75", u"80"},
                    {"playable_positions", 12, u"2", u"0"}, {"skills", 40, u"0", u"1"}};
    // Stops the test on a wrong count, since the loop would otherwise index past the end of the
    // fields.
    ASSERT_EQ(team.players[0].fields.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const FieldChange& change = team.players[0].fields[k];
        EXPECT_EQ(player_field(change.field).name, expected[k].field);
        EXPECT_EQ(change.element, expected[k].element);
        EXPECT_EQ(change.a, expected[k].a);
        EXPECT_EQ(change.b, expected[k].b);
    }
    EXPECT_TRUE(team.players[1].fields.empty());  // nationality has no detail line
    EXPECT_TRUE(compare_records(21, set_of(a), set_of(a)).no_changes());
}

// Players are paired by squad slot, not by ID. Both sides hold identical player records and only
// the order of the squad differs, yet each slot reports another name and PlayerID.
TEST(EditComparison, SwappedPlayersShowAsTwoSlotsWithTheirIds) {
    std::vector<PlayerEntry> players = {make_player(1, u"A"), make_player(2, u"B")};
    const EditorState a = testing::make_state(20, players, {make_team(5, u"T", {1, 2})});
    const EditorState b = testing::make_state(20, players, {make_team(5, u"T", {2, 1})});
    EXPECT_EQ(comparison_report(20, records_of(a), records_of(b)),
              u"Changes for T:\r\n"
              u"    Player 1 (PID 1)\r\n\tName: A / B\r\n\tPlayerID: 1 / 2\r\n"
              u"    Player 2 (PID 2)\r\n\tName: B / A\r\n\tPlayerID: 2 / 1\r\n\r\n");
}

// The same four changes are compared under each generation. With 16 none of them gets a line, 18
// adds phys_cont, 19 adds skill 29, and 20 adds aggression and skill 40.
TEST(EditComparison, GenerationDecidesPhysicalContactAggressionAndSkillCount) {
    PlayerEntry before = make_player(1, u"A");
    PlayerEntry after = before;
    after.phys_cont = 9;
    after.aggression = 9;
    after.skills[28] = 1;  // card 29
    after.skills[39] = 1;  // card 40
    const struct {
        int generation;
        bool phys_cont, aggression, card29, card40;
    } cases[] = {
        {16, false, false, false, false}, {18, true, false, false, false}, {19, true, false, true, false},
        {20, true, true, true, true},     {21, true, true, true, true},
    };
    for (const auto& c : cases) {
        const EditorState a = testing::make_state(c.generation, {before}, {make_team(5, u"T", {1})});
        const EditorState b = testing::make_state(c.generation, {after}, {make_team(5, u"T", {1})});
        const std::u16string report = comparison_report(c.generation, records_of(a), records_of(b));
        SCOPED_TRACE(c.generation);
        // The player is listed under every generation, even 16, where none of the four detail
        // lines appears.
        EXPECT_NE(report.find(u"    Player 1 (PID 1)\r\n"), std::u16string::npos);
        // Comparing the search result with the expected flag checks both ways: a line must be
        // there when the generation has the field and must be absent when it does not.
        EXPECT_EQ(report.find(u"\tphys_cont: 0 / 9\r\n") != std::u16string::npos, c.phys_cont);
        EXPECT_EQ(report.find(u"\taggression: 0 / 9\r\n") != std::u16string::npos, c.aggression);
        EXPECT_EQ(report.find(u"\tPlayer skill 29: 0 / 1\r\n") != std::u16string::npos, c.card29);
        EXPECT_EQ(report.find(u"\tPlayer skill 40: 0 / 1\r\n") != std::u16string::npos, c.card40);
    }
}

// Returns null when the library cannot be bound, after reporting the reason. Callers have to
// assert on the result before they dereference it.
std::unique_ptr<CrypterLibrary> bind_crypter() {
    std::string error;
    auto library = CrypterLibrary::bind(default_crypter_path(), &error);
    EXPECT_TRUE(library) << error;
    return library;
}

TEST(EditComparison, FileBThatCannotBeLoadedYieldsItsCodeAndLeavesATouched) {
    auto library = bind_crypter();
    ASSERT_TRUE(library);
    const fixtures::EditFixture reference = reference_file();
    EditorState a = testing::make_state(21, reference.players, reference.teams);
    // A copy taken before the failing loads, to compare A's records with afterwards.
    const std::vector<PlayerEntry> players_before = a.Players;

    const fixtures::TempFolder folder;  // its own: another runner may run this test at the same time
    const auto missing = folder / "fe_compare_missing.bin";
    std::filesystem::remove(missing);
    EXPECT_EQ(compare_with_file(a, *library, missing).error, kLoadFileUnreadable);

    const auto garbage = folder / "fe_compare_garbage.bin";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the comparison opens the file.
    std::ofstream(garbage, std::ios::binary) << "not an EDIT file";
    const ComparisonOutcome outcome = compare_with_file(a, *library, garbage);
    // Any code but 0 will do, as the test does not depend on which loading step rejects the file.
    // The missing file above must give its own exact code.
    EXPECT_NE(outcome.error, 0);
    EXPECT_TRUE(outcome.report.empty());
    std::filesystem::remove(garbage);

    // Checks the size first so that the loop cannot run past the end of a shortened list.
    ASSERT_EQ(a.Players.size(), players_before.size());
    for (std::size_t i = 0; i < players_before.size(); ++i) EXPECT_TRUE(a.Players[i].equals(players_before[i]));
    EXPECT_EQ(comparison_failure_message(4),
              "File decryption failed with code 4.\n"
              "The EDIT file is from a different PES version and cannot be used for comparison.");
}

TEST(EditComparison, ComparesAgainstAnEncryptedFile) {
    auto library = bind_crypter();
    ASSERT_TRUE(library);
    ASSERT_TRUE(fixtures::can_encrypt_payloads(*library)) << "the tests cannot make files for this crypter library";
    fixtures::EditFixture reference = reference_file();
    const fixtures::TempFolder folder;  // its own: another runner may run this test at the same time
    const auto path = folder / "fe_compare_b.bin";
    // Builds a complete encrypted file from the unchanged fixture, so side B goes through the same
    // decryption and decoding as a file from disk.
    const std::vector<std::uint8_t> image =
        fixtures::encrypt_payload(*library, 21, fixtures::build_payload(reference, 3));
    ASSERT_FALSE(image.empty());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    // Changed only after the image was made: the file keeps the fixture's atk of 0 while the state
    // built below gets 41. That is why the report reads "41 / 0", with the open state as A and the
    // file as B.
    reference.players[0].atk = 41;
    const EditorState a = testing::make_state(21, reference.players, reference.teams);
    const ComparisonOutcome outcome = compare_with_file(a, *library, path);
    // Removed before the assertions, so the file is gone even when one of them ends the test
    // early.
    std::filesystem::remove(path);
    ASSERT_EQ(outcome.error, 0);
    EXPECT_EQ(outcome.report, u"Changes for Alpha:\r\n    Player 1 (PID 101)\r\n\tatk: 41 / 0\r\n\r\n");
}

}  // namespace
}  // namespace fe
