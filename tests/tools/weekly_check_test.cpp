// The weekly check of submissions against a reference, and its documents.
#include "tools/weekly_check.h"

#include <gtest/gtest.h>

#include "tests/support/demo_league.h"
#include "tests/tools/tool_state.h"

namespace fe {
namespace {

// The demo league without its two rule-breaking teams (their players stay, in no squad).
fixtures::EditFixture clean_league(int generation) {
    fixtures::EditFixture league = fixtures::demo_league(generation);
    // Keeps teams 0 to 5, so it relies on the rule-breaking teams standing last in the demo
    // league. A test that needs one of them takes it from a fresh demo league, as teams[6] is
    // below.
    league.teams.resize(6);
    return league;
}

// The league's vectors are copied into the state, so the caller's fixture stays whole and can be
// edited or used again. The state is a named local because the records are taken out of it.
FileRecords records_of_league(const fixtures::EditFixture& league) {
    EditorState state = testing::make_state(league.generation, league.players, league.teams);
    return take_records(state);
}

// The last member is the load code: 0 here, and 1 in the test of a submission that fails to load.
// The 64 letters reappear unchanged in the sha256 line of the text report.
FileFacts facts(const std::string& file, int generation) { return {file, std::string(64, 'a'), generation, 0}; }

// The reference as a run holds it, read again from its records in memory,
// keeping the players asked for as a read of the file would.
ReferenceOutline outline_of(const fixtures::EditFixture& league) {
    // Shared ownership lets the callback below keep the records alive after this function returns,
    // for as long as the outline holds the callback.
    auto records = std::make_shared<const FileRecords>(records_of_league(league));
    return outline_reference(facts("reference", league.generation), *records,
                             [records](const std::vector<std::uint32_t>& player_ids) {
                                 // Each read starts from a fresh copy of the full records, and
                                 // only that copy is cut down to the requested players. A second
                                 // request with other IDs therefore still finds them.
                                 ReferenceRead read{0, false, *records};
                                 keep_players(read.records, player_ids);
                                 return read;
                             });
}

class WeeklyCheckTest : public ::testing::Test {
protected:
    // Built anew for each test, as the framework makes a new fixture object per test, so no test
    // sees what another did to it.
    const ReferenceOutline reference_ = outline_of(clean_league(21));
};

TEST_F(WeeklyCheckTest, AnUnchangedCleanSubmissionIsClean) {
    FileRecords submission = records_of_league(clean_league(21));
    // The check gets the records as an lvalue and the document function below gets them by move,
    // so the check has to come first and the records must not be read after it.
    SubmissionVerdict verdict = check_submission(facts("same", 21), submission, reference_);
    EXPECT_TRUE(verdict.clean());
    EXPECT_EQ(verdict.teams.size(), 6u);
    EXPECT_EQ(verdict.failing_teams(), 0);
    // An assertion that ends the test, because the next line dereferences the changes. They can be
    // absent: a submission of another generation has none.
    ASSERT_TRUE(verdict.changes);
    EXPECT_TRUE(verdict.changes->no_changes());
    const Json json = Json::parse(verdict_json(verdict, std::move(submission), reference_));
    EXPECT_EQ(json["verdict"], "clean");
    EXPECT_EQ(json["warnings"], Json::array());
    EXPECT_TRUE(json["changes"]["identical"].get<bool>());
    EXPECT_TRUE(json["teams"][0]["report"].is_null());  // reports only for failing teams
}

TEST_F(WeeklyCheckTest, AnEditedAbilityShowsAsAChangeAndARuleBreak) {
    fixtures::EditFixture league = clean_league(21);
    // One edit is expected in two places: the rule check reports 90 where 87 is due, and the
    // comparison lists 90 / 87, submission first. Index 2 is printed as Player 3.
    league.players[2].drib = 90;  // "A Player C", a 180 cm regular of Aurora FC, slot 3
    FileRecords submission = records_of_league(league);
    SubmissionVerdict verdict = check_submission(facts("subs/edited", 21), submission, reference_);
    EXPECT_FALSE(verdict.clean());
    // The whole text is compared, which fixes the order of the parts, the singular in "1 error"
    // against "0 errors", and that the one failing team alone gets a full report. Its report names
    // players without errors too.
    EXPECT_EQ(verdict_text(verdict, std::move(submission), reference_),
              "== subs/edited\n"
              "sha256: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
              "generation: PES21\n"
              "AATF: 6 teams checked, 1 failing\n"
              "  Aurora FC (ID 1000): 1 error\n"
              "  Borealis United (ID 1001): 0 errors\n"
              "  Cygnus Athletic (ID 1002): 0 errors\n"
              "  Draco Rovers (ID 1003): 0 errors\n"
              "  Eridanus City (ID 1004): 0 errors\n"
              "  Fornax Wanderers (ID 1005): 0 errors\n"
              "\n"
              "Team: Aurora FC\n"
              "\u2022 Checking A Player A\n\u2022 Checking A Player B\n\u2022 Checking A Player C\n"
              "\tDribbling is 90, should be 87; \n"
              "\u2022 Checking A Player D\n\u2022 Checking A Player E\n\u2022 Checking A Player F\n"
              "\u2022 Checking A Player G\n\u2022 Checking A Player H\n\u2022 Checking A Player I\n"
              "\u2022 Checking A Player J\n\u2022 Checking A Player K\n\u2022 Checking A Player L\n"
              "\u2022 Checking A Player M\n\u2022 Checking A Player N\n\u2022 Checking A Player O\n"
              "\u2022 Checking A Player P\n\u2022 Checking A Player Q\n\u2022 Checking A Player R\n"
              "\u2022 Checking \u0011c51bbc4ffA Player S\n\u2022 Checking \u0011c51bbc4ffA Player T\n"
              "\u2022 Checking \u0011c51bbc4ffA Player U\n"
              "\u2022 Checking \u0011ccc9900ffA Player V\n\u2022 Checking \u0011ccc9900ffA Player W\n"
              "Checking for team-level errors.\n"
              "\n"
              "Errors: 1\n"
              "\n"
              "Changes against the reference:\n"
              "Changes for Aurora FC:\n"
              "    Player 3 (PID 100002)\n"
              "\tdrib: 90 / 87\n"
              "\n"
              "verdict: findings\n");
}

TEST_F(WeeklyCheckTest, FindingsOfEachKindAreReportedAsData) {
    fixtures::EditFixture rule_broken = clean_league(21);
    rule_broken.teams[1].captain_slot = 0;  // a 180 cm goalkeeper as captain: no player record changes
    fixtures::EditFixture renumbered = clean_league(21);
    // Changing 1005 to 1099 counts twice, as a missing ID and as an extra one. With the appended
    // team 1006 the submission has seven teams against six.
    renumbered.teams[5].team_id = 1099;
    renumbered.teams.push_back(fixtures::demo_league(21).teams[6]);  // a seventh team, with its breaks

    FileRecords broken_records = records_of_league(rule_broken);
    SubmissionVerdict broken = check_submission(facts("broken", 21), broken_records, reference_);
    Json json = Json::parse(verdict_json(broken, std::move(broken_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    // The comparison finds nothing, yet the verdict is "findings": a broken rule is enough by
    // itself.
    EXPECT_TRUE(json["changes"]["identical"].get<bool>());
    EXPECT_EQ(json["teams"][1]["id"], 1001);
    EXPECT_EQ(json["teams"][1]["errors"], 1);
    EXPECT_FALSE(json["teams"][1].contains("messages"));  // the aatf document lists them
    const std::string report = json["teams"][1]["report"];
    // Looks for the player line directly followed by its error, so the message has to stand under
    // the right player. The full report is printed if it doesn't.
    EXPECT_NE(report.find("\u2022 Checking B Player A\n\tRegulars can't be captain; \n"), std::string::npos) << report;

    FileRecords renumbered_records = records_of_league(renumbered);
    SubmissionVerdict other_teams = check_submission(facts("teams", 21), renumbered_records, reference_);
    json = Json::parse(verdict_json(other_teams, std::move(renumbered_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    // The extra IDs are expected in ascending order, although 1099 stands before 1006 in the team
    // array.
    EXPECT_EQ(json["team_set"], Json::parse(R"({"missing": [1005], "extra": [1006, 1099]})"));
    EXPECT_EQ(json["warnings"],
              Json::parse(R"(["team set differs from the reference's: missing team IDs 1005; extra team IDs 1006, 1099"])"));
    // Side a is the submission and side b the reference, the same order as in the text report's
    // value pairs.
    EXPECT_EQ(json["changes"]["team_count_a"], 7);
    EXPECT_EQ(json["changes"]["team_count_b"], 6);
    EXPECT_EQ(json["teams"][6]["errors"], 2);

    // A generation 20 submission against the generation 21 reference: the comparison is skipped
    // and its JSON value is null, not an empty result. The difference alone makes the verdict
    // "findings", even with no failing team.
    FileRecords older_records = records_of_league(clean_league(20));
    SubmissionVerdict older = check_submission(facts("pes20", 20), older_records, reference_);
    json = Json::parse(verdict_json(older, std::move(older_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    EXPECT_EQ(json["generation"], 20);
    EXPECT_TRUE(json["changes"].is_null());
    EXPECT_EQ(json["warnings"], Json::parse(R"(["generation PES20 differs from the reference's PES21; players not compared"])"));
    EXPECT_EQ(older.failing_teams(), 0);  // still checked, by its own generation's rules
}

TEST_F(WeeklyCheckTest, ASubmissionThatCannotBeLoadedHasOnlyItsFacts) {
    // Filled by hand instead of by a check, since there are no records to check; the document
    // functions are given empty records for the same reason. Load code 1 leads to a third verdict,
    // "load_failed", apart from "clean" and "findings".
    SubmissionVerdict verdict;
    verdict.facts = {"gone", "", 0, 1};
    verdict.reference_generation = 21;
    EXPECT_FALSE(verdict.clean());
    EXPECT_EQ(verdict_text(verdict, {}, reference_),
              "== gone\nsha256: (file cannot be read)\nFile loading failed with code 1.\n"
              "The EDIT file may be from a different PES version or may be malformed.\nverdict: load_failed\n");
    const Json json = Json::parse(verdict_json(verdict, {}, reference_));
    EXPECT_EQ(json["verdict"], "load_failed");
    // Facts that could not be had are null in the JSON, while the text report puts a phrase in the
    // hash's place and leaves the generation line out.
    EXPECT_TRUE(json["sha256"].is_null());
    EXPECT_TRUE(json["generation"].is_null());
    EXPECT_EQ(json["error"]["code"], 1);
}

}  // namespace
}  // namespace fe
