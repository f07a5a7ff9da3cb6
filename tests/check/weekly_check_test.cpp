// The weekly check of submissions against a reference, and its documents.
#include "check/weekly_check.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "tests/support/crypter_test.h"
#include "tests/support/demo_league.h"
#include "tests/tools/tool_state.h"

namespace fe {
namespace {

using fixtures::clean_demo_league;

// Each call builds a new state and takes the records out of it, so the caller owns them. Tests
// call it again with the same league when a verdict needs the records after the first set was a
// temporary or was moved away.
FileRecords records_of_league(const fixtures::EditFixture& league) {
    EditorState state = testing::make_state(league.generation, league.players, league.teams);
    return take_records(state);
}

// The 64 letters stand in the place of a SHA-256 in hex and come out unchanged in the verdict's
// text. The last value is the load code, 0 for a file that loaded.
FileFacts facts(const std::string& file, int generation) { return {file, std::string(64, 'a'), generation, 0}; }

// The reference as a run holds it, read again from its records in memory,
// keeping the players asked for as a read of the file would; `reads` counts
// the reads.
ReferenceOutline outline_of(const fixtures::EditFixture& league, int* reads = nullptr) {
    // The outline keeps the reading function and calls it after this function has returned, so the
    // records are held by a shared pointer that the lambda copies. A reference to a local would
    // dangle by then.
    auto records = std::make_shared<const FileRecords>(records_of_league(league));
    return outline_reference(facts("reference", league.generation), *records,
                             [records, reads](const std::vector<std::uint32_t>& player_ids) {
                                 // The counter is written during later reads, so it must live as
                                 // long as the outline does. Callers that do not count pass
                                 // nothing.
                                 if (reads) ++*reads;
                                 // The read gets its own copy of the records, because keep_players
                                 // cuts them down to the players asked for. The shared set stays
                                 // whole for the next read, which may ask for others.
                                 ReferenceRead read{0, false, *records};
                                 keep_players(read.records, player_ids);
                                 return read;
                             });
}

// The verdict's text from its list of changes on.
std::string changes_part(const std::string& text) { return text.substr(std::min(text.find("Changes against"), text.size())); }

class WeeklyCheckTest : public ::testing::Test {
protected:
    // Declared before reference_, whose initialiser passes on its address. In the other order the
    // zero would be written after outline_of had run and would wipe out a read counted there.
    // GoogleTest makes a new fixture for each test, so each count starts at 0.
    int reads_ = 0;
    const ReferenceOutline reference_ = outline_of(clean_demo_league(21), &reads_);
};

TEST_F(WeeklyCheckTest, AnUnchangedCleanSubmissionIsClean) {
    FileRecords submission = records_of_league(clean_demo_league(21));
    // The check comes first and leaves the records in place; the document then takes them over by
    // move, so nothing may use submission after that.
    SubmissionVerdict verdict = check_submission(facts("same", 21), submission, reference_);
    EXPECT_TRUE(verdict.clean());
    EXPECT_EQ(verdict.teams.size(), 6u);
    EXPECT_EQ(verdict.failing_teams(), 0);
    // An assertion that stops the test, since the next line dereferences changes, which is empty
    // when no comparison was made.
    ASSERT_TRUE(verdict.changes);
    EXPECT_TRUE(verdict.changes->no_changes());
    const Json json = Json::parse(verdict_json(verdict, std::move(submission), reference_));
    EXPECT_EQ(json["verdict"], "clean");
    EXPECT_EQ(json["warnings"], Json::array());
    EXPECT_TRUE(json["changes"]["identical"].get<bool>());
    EXPECT_TRUE(json["teams"][0]["report"].is_null());  // reports only for failing teams
    EXPECT_EQ(reads_, 0);  // nothing to detail: the reference is not read again
}

TEST_F(WeeklyCheckTest, AnEditedAbilityShowsAsAChangeAndARuleBreak) {
    fixtures::EditFixture league = clean_demo_league(21);
    // One edit is found by two separate routes: the recipe check says 90 should be 87, and the
    // comparison with the reference lists 90 / 87.
    league.players[2].drib = 90;  // "A Player C", a 180 cm regular of Aurora FC, slot 3
    FileRecords submission = records_of_league(league);
    SubmissionVerdict verdict = check_submission(facts("subs/edited", 21), submission, reference_);
    EXPECT_FALSE(verdict.clean());
    // Every team gets a line in the summary, but only the failing one gets its full report. Colour
    // prefixes stay in the printed names, and in each pair of values the submission's comes before
    // the reference's.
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
    // The check and the text together cost a single read of the reference, needed for the old
    // value 87.
    EXPECT_EQ(reads_, 1);
}

TEST_F(WeeklyCheckTest, ChangesFoundThroughTheDigestAreDetailedFieldByField) {
    fixtures::EditFixture league = clean_demo_league(21);
    PlayerEntry& edited = league.players[2];  // "A Player C", slot 3 of Aurora FC
    store_text16(edited.name, std::size(edited.name), u"A Player Z");
    edited.drib = 90;
    // Indexes count from 0 and the text from 1, so skills[21] is listed as "Player skill 22".
    edited.skills[21] = 0;
    // A squad ID of 0 is an empty slot, so the size drops from 23 to 22. No player record is
    // touched.
    league.teams[3].squad_ids[22] = 0;  // Draco Rovers one player short
    const SubmissionVerdict found = check_submission(facts("edited", 21), records_of_league(league), reference_);
    ASSERT_TRUE(found.changes);
    // These are positions in the league's team list, not team IDs: 0 is Aurora FC (1000) and 3 is
    // Draco Rovers (1003).
    EXPECT_EQ(found.changes->teams, (std::vector<std::size_t>{0, 3}));

    // Writing a document can alter the verdict it is given, as when a failed read of the reference
    // turns it into load_failed. Each document therefore starts from its own copy of the verdict
    // as found.
    SubmissionVerdict verdict = found;
    EXPECT_EQ(changes_part(verdict_text(verdict, records_of_league(league), reference_)),
              "Changes against the reference:\n"
              "Changes for Aurora FC:\n"
              "    Player 3 (PID 100002)\n"
              "\tName: A Player Z / A Player C\n"
              "\tdrib: 90 / 87\n"
              "\tPlayer skill 22: 0 / 1\n"
              "\n"
              "Changes for Draco Rovers:\n"
              "WARNING: Size of squad differs, A: 22, B: 23\n"
              "\n"
              "verdict: findings\n");
    verdict = found;
    const Json json = Json::parse(verdict_json(verdict, records_of_league(league), reference_));
    // Here slots and elements count from 0, so the text's "Player 3" is slot 2 and its "Player
    // skill 22" is element 21. Fields without elements have null there, and values are strings
    // even for numbers. The emptied slot of Draco Rovers shows only in the squad sizes, not among
    // the players.
    EXPECT_EQ(json["changes"]["teams"], Json::parse(R"([
        {"index": 0, "id": 1000, "name": "Aurora FC", "squad_size_a": 23, "squad_size_b": 23, "players": [
            {"slot": 2, "player_id": 100002, "fields": [
                {"field": "name", "element": null, "a": "A Player Z", "b": "A Player C"},
                {"field": "drib", "element": null, "a": "90", "b": "87"},
                {"field": "skills", "element": 21, "a": "0", "b": "1"}]}]},
        {"index": 3, "id": 1003, "name": "Draco Rovers", "squad_size_a": 22, "squad_size_b": 23, "players": []}])"));
    EXPECT_EQ(json["verdict"], "findings");
    // Two documents, two reads: the JSON does not reuse what was read for the text.
    EXPECT_EQ(reads_, 2);
}

TEST_F(WeeklyCheckTest, ASlotWhosePlayerHasNoRecordOnOneSideIsNoChange) {
    fixtures::EditFixture lost_player = clean_demo_league(21);
    // The ID is not 0, so the slot still counts as filled and both squads have the same size. That
    // is why the expected text has no squad size warning.
    lost_player.teams[1].squad_ids[4] = 999999;  // slot 5 of Borealis United names no record
    const struct {
        const char* what;
        fixtures::EditFixture submission;
        fixtures::EditFixture reference;
    } cases[] = {
        {"the submission's", lost_player, clean_demo_league(21)},
        {"the reference's", clean_demo_league(21), lost_player},
    };
    // A copy, because cases is const and the next line edits the submission.
    for (auto c : cases) {
        // With 23 players to a team, index 30 is the eighth of the second team (30 - 23 = 7),
        // hence PID 100107. This real change gets Borealis United listed, so the text would also
        // show slot 5 if the lost player counted as a change.
        c.submission.players[30].header = 70;  // "B Player H", slot 8 of Borealis United: 77 in both
        const ReferenceOutline reference = outline_of(c.reference);
        SubmissionVerdict verdict = check_submission(facts("slot", 21), records_of_league(c.submission), reference);
        // The records that were checked were a temporary, so an equal set is built from the same
        // league for the text.
        EXPECT_EQ(changes_part(verdict_text(verdict, records_of_league(c.submission), reference)),
                  "Changes against the reference:\n"
                  "Changes for Borealis United:\n"
                  "    Player 8 (PID 100107)\n"
                  "\theader: 70 / 77\n"
                  "\n"
                  "verdict: findings\n")
            << c.what;
    }
}

TEST_F(WeeklyCheckTest, FindingsOfEachKindAreReportedAsData) {
    fixtures::EditFixture rule_broken = clean_demo_league(21);
    // The captain belongs to the team's record. The changes can therefore be "identical" while the
    // verdict is "findings", through the rule break alone.
    rule_broken.teams[1].captain_slot = 0;  // a 180 cm goalkeeper as captain: no player record changes
    fixtures::EditFixture renumbered = clean_demo_league(21);
    // A new ID on an existing team counts twice: 1005 goes missing and 1099 is extra. The team
    // added below brings the second extra ID, 1006.
    renumbered.teams[5].team_id = 1099;
    renumbered.teams.push_back(fixtures::demo_league(21).teams[6]);  // a seventh team, with its breaks

    FileRecords broken_records = records_of_league(rule_broken);
    SubmissionVerdict broken = check_submission(facts("broken", 21), broken_records, reference_);
    Json json = Json::parse(verdict_json(broken, std::move(broken_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    EXPECT_TRUE(json["changes"]["identical"].get<bool>());
    EXPECT_EQ(json["teams"][1]["id"], 1001);
    EXPECT_EQ(json["teams"][1]["errors"], 1);
    EXPECT_FALSE(json["teams"][1].contains("messages"));  // the aatf document lists them
    const std::string report = json["teams"][1]["report"];
    EXPECT_NE(report.find("\u2022 Checking B Player A\n\tRegulars can't be captain; \n"), std::string::npos) << report;

    FileRecords renumbered_records = records_of_league(renumbered);
    SubmissionVerdict other_teams = check_submission(facts("teams", 21), renumbered_records, reference_);
    json = Json::parse(verdict_json(other_teams, std::move(renumbered_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    // The IDs come in ascending order, not in the order of the teams: 1099 sits at index 5 of the
    // submission and 1006 at index 6.
    EXPECT_EQ(json["team_set"], Json::parse(R"({"missing": [1005], "extra": [1006, 1099]})"));
    EXPECT_EQ(json["warnings"],
              Json::parse(R"(["team set differs from the reference's: missing team IDs 1005; extra team IDs 1006, 1099"])"));
    EXPECT_EQ(json["changes"]["team_count_a"], 7);
    EXPECT_EQ(json["changes"]["team_count_b"], 6);
    EXPECT_EQ(json["teams"][6]["errors"], 2);

    // A different generation rules out the comparison, so changes is null rather than "identical".
    // The warning is enough for "findings", although no team fails.
    FileRecords older_records = records_of_league(clean_demo_league(20));
    SubmissionVerdict older = check_submission(facts("pes20", 20), older_records, reference_);
    json = Json::parse(verdict_json(older, std::move(older_records), reference_));
    EXPECT_EQ(json["verdict"], "findings");
    EXPECT_EQ(json["generation"], 20);
    EXPECT_TRUE(json["changes"].is_null());
    EXPECT_EQ(json["warnings"], Json::parse(R"(["generation PES20 differs from the reference's PES21; players not compared"])"));
    EXPECT_EQ(older.failing_teams(), 0);  // still checked, by its own generation's rules
}

TEST_F(WeeklyCheckTest, ASubmissionThatCannotBeLoadedHasOnlyItsFacts) {
    SubmissionVerdict verdict;
    // Filled in by hand, as no check can run on a file that did not load. The empty hash becomes
    // "(file cannot be read)" in the text and null in the JSON, generation 0 becomes null too, and
    // code 1 is the load error. The documents get empty records.
    verdict.facts = {"gone", "", 0, 1};
    verdict.reference_generation = 21;
    EXPECT_FALSE(verdict.clean());
    EXPECT_EQ(verdict_text(verdict, {}, reference_),
              "== gone\nsha256: (file cannot be read)\nFile loading failed with code 1.\n"
              "The EDIT file may be from a different PES version or may be malformed.\nverdict: load_failed\n");
    const Json json = Json::parse(verdict_json(verdict, {}, reference_));
    EXPECT_EQ(json["verdict"], "load_failed");
    EXPECT_TRUE(json["sha256"].is_null());
    EXPECT_TRUE(json["generation"].is_null());
    EXPECT_EQ(json["error"]["code"], 1);
}

// The reference read again from its file, as a run reads it for the details.
class WeeklyCheckFileTest : public fixtures::CrypterTest {};

TEST_F(WeeklyCheckFileTest, AReferenceThatChangesOnDiskDuringTheRunFailsTheVerdictsThatReadItAgain) {
    fixtures::EditFixture edited = clean_demo_league(21);
    edited.players[2].drib = 90;  // "A Player C", slot 3 of Aurora FC
    // The rewritten file is still a valid reference of the same generation and would load without
    // error. Only the comparison of hashes can tell that it is not the file read at first.
    fixtures::EditFixture other = clean_demo_league(21);
    other.players[40].atk = 50;
    enum class Change { None, Rewritten, Removed };
    const struct {
        Change change;
        std::string failure;  // after the reference's name; empty: the details are listed
        // Null where the failure has no load code: a rewritten file loads, so it is refused with a
        // message only. The removed file gives code 1.
        Json code;
    } cases[] = {
        {Change::None, "", nullptr},
        {Change::Rewritten, "the file changed during the run: its SHA-256 is not the one it was read with", nullptr},
        {Change::Removed,
         "File loading failed with code 1.\nThe EDIT file may be from a different PES version or may be malformed.", 1},
    };
    for (const auto& c : cases) {
        // Written anew in each round, since the round before may have replaced or removed it.
        const std::filesystem::path path = write_encrypted("reference", clean_demo_league(21));
        EditorState state;
        // The hash must be asked for here, because the later read compares the file on disk with
        // it.
        const LoadResult read = load_edit_file(state, *crypter_, path, {.generations = {21}, .keep_file = false, .hash = true});
        ASSERT_EQ(read.code, 0);
        const std::string& sha256 = read.sha256;
        const FileFacts reference_facts{path.string(), sha256, 21, 0};
        // The outline is made while the file is still the original, and its reader goes back to
        // the path in reference_facts only when details are needed. The file has to change between
        // this step and the documents for the failure to appear.
        const ReferenceOutline reference =
            outline_reference(reference_facts, take_records(state), reference_file_reader(*crypter_, reference_facts));
        if (c.change == Change::Rewritten) write_encrypted("reference", other);
        if (c.change == Change::Removed) std::filesystem::remove(path);

        // Kept const and copied for each document, since a document takes over the records it is
        // given.
        const FileRecords submission = records_of_league(edited);
        SubmissionVerdict verdict = check_submission(facts("edited", 21), submission, reference);
        const std::string message = path.string() + ": " + c.failure;
        // The failure comes up while the text is being written, after the heading of the changes,
        // so the message stands where the details would have been.
        EXPECT_EQ(changes_part(verdict_text(verdict, FileRecords(submission), reference)),
                  c.failure.empty() ? "Changes against the reference:\nChanges for Aurora FC:\n    Player 3 (PID 100002)\n"
                                      "\tdrib: 90 / 87\n\nverdict: findings\n"
                                    : "Changes against the reference:\n" + message + "\nverdict: load_failed\n");
        // Asked only after the text is written, since that is when the second read happens and its
        // failure is recorded in the verdict.
        EXPECT_EQ(verdict.kind(), c.failure.empty() ? VerdictKind::Findings : VerdictKind::LoadFailed);

        // Checked again from the start, because the text may have left the old verdict as
        // load_failed. The JSON has to meet the failure by itself.
        verdict = check_submission(facts("edited", 21), submission, reference);
        const Json json = Json::parse(verdict_json(verdict, FileRecords(submission), reference));
        EXPECT_EQ(json["verdict"], c.failure.empty() ? "findings" : "load_failed");
        EXPECT_EQ(json["changes"].is_null(), !c.failure.empty());
        const Json error = c.failure.empty() ? Json(nullptr) : Json{{"code", c.code}, {"message", message}};
        EXPECT_EQ(json["error"], error);
    }
}

}  // namespace
}  // namespace fe
