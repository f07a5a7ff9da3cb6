// The report text, the OK button caption, the several-team check, and the
// demo league the other tests and the demo files are built from.
#include <gtest/gtest.h>

#include "aatf/aatf_report.h"
#include "model/text.h"
#include "tests/aatf/recipe_team.h"

namespace fe::aatf {
namespace {

// Turns a fixture league into the editor state that the index-based checks take. The counts come
// from the list sizes, and the index is rebuilt last because it is made from the state's own
// players and teams.
EditorState state_of(const fixtures::EditFixture& league) {
    EditorState state;
    state.GameVersion = league.generation;
    state.Players = league.players;
    state.PlayerCount = static_cast<int>(league.players.size());
    state.Teams = league.teams;
    state.TeamCount = static_cast<int>(league.teams.size());
    state.Index.rebuild(state.Players, state.Teams);
    return state;
}

// The six errors are one for Runner's dribbling, one for the missing goalkeeper and one for each
// of the four class counts, so the team's own share is 5. The line list has nine entries because
// the blank line and the "Errors:" line count as lines too, both under 0.
TEST(AatfReport, LaysOutPlayerTeamAndCountLines) {
    std::vector<PlayerEntry> players = {
        fixtures::make_class_player(1, fixtures::PlayerClass::Regular180, 0, u"Keeper"),
        fixtures::make_class_player(2, fixtures::PlayerClass::Regular185, 5, u"Runner"),
    };
    // One ability off its class value of 92, so that exactly one player line is expected.
    players[1].drib = 90;
    TeamEntry team = fixtures::make_team(9, u"Tiny", {1, 2});
    team.captain_slot = 39;  // an empty slot: nobody is captain
    RecordIndex index;
    index.rebuild(players, {team});

    const TeamReport report = check_team(team, players, index, 21);

    // Both sides are converted to UTF-8 so that a mismatch prints as readable text.
    EXPECT_EQ(utf16_to_utf8(report.text),
              utf16_to_utf8(u"Team: Tiny\r\n"
                            u"\u2022 Checking Keeper\r\n"
                            u"\u2022 Checking Runner\r\n"
                            u"\tDribbling is 90, should be 92; \r\n"
                            u"Checking for team-level errors.\r\n"
                            u"Has 1/2 GKs; \r\n"
                            u"Number of 180cm players is 1, should be 8; Number of 185cm players is 1, should be 10; "
                            u"Number of Silver medals is 0, should be 3; Number of Gold medals is 0, should be 2; \r\n"
                            u"\r\n"
                            u"Errors: 6\r\n"));
    EXPECT_EQ(report.errors, 6);
    // Whom each line is about: the team (0) or a player's ID.
    EXPECT_EQ(report.line_players, (std::vector<std::uint32_t>{0, 1, 2, 2, 0, 0, 0, 0, 0}));
    // Each player's share of the count and the team's.
    ASSERT_EQ(report.player_errors.size(), 2u);
    EXPECT_EQ(report.player_errors[0].player_index, 0);
    EXPECT_EQ(report.player_errors[0].errors, 0);
    EXPECT_EQ(report.player_errors[1].player_index, 1);
    EXPECT_EQ(report.player_errors[1].errors, 1);
    EXPECT_EQ(report.team_level_errors, 5);
    // The counting path must reach the same numbers as the full report while leaving the text
    // empty.
    const TeamReport counts = count_team_errors_by_player(team, players, index, 21);
    EXPECT_TRUE(counts.text.empty());
    EXPECT_EQ(counts.errors, 6);
    EXPECT_EQ(counts.player_errors[1].errors, 1);
}

// Seven messages make seven errors: two for the first player, one for the second and four class
// counts. With two goalkeepers in the squad there is no goalkeeper line. The expected order is
// players by slot, then the team.
TEST(AatfReport, ListsEachMessageWithThePlayerItIsAbout) {
    std::vector<PlayerEntry> players = {
        fixtures::make_class_player(1, fixtures::PlayerClass::Regular180, 0, u"Keeper"),
        fixtures::make_class_player(2, fixtures::PlayerClass::Regular180, 0, u"Other Keeper"),
    };
    players[0].playable_positions[0] = 2;  // a second A position (CF) for a goalkeeper
    players[0].playable_positions[1] = 1;  // and a B position (SS)
    players[1].drib = 80;
    TeamEntry team = fixtures::make_team(9, u"Pair", {1, 2});
    team.captain_slot = 39;
    RecordIndex index;
    index.rebuild(players, {team});

    const TeamReport report = check_team(team, players, index, 21);

    // The goalkeeper message has no closing separator; the list still keeps it apart.
    const struct {
        std::uint32_t player_id;
        std::u16string player_name;
        std::u16string text;
    } expected[] = {
        {1, u"Keeper", u"GKs may not have any second A positions"},
        {1, u"Keeper", u"No B positions allowed; "},
        {2, u"Other Keeper", u"Dribbling is 80, should be 87; "},
        {0, u"", u"Number of 180cm players is 2, should be 8; "},
        {0, u"", u"Number of 185cm players is 0, should be 10; "},
        {0, u"", u"Number of Silver medals is 0, should be 3; "},
        {0, u"", u"Number of Gold medals is 0, should be 2; "},
    };
    // An assertion that stops the test, because the loop below reads both lists with the same
    // index.
    ASSERT_EQ(report.messages.size(), std::size(expected));
    for (std::size_t m = 0; m < std::size(expected); ++m) {
        // This is an index into report.players, not a player ID; a negative value marks a message
        // about the team, which the table writes as ID 0 with an empty name.
        const int player = report.messages[m].player;
        EXPECT_EQ(player < 0 ? 0u : report.players[static_cast<std::size_t>(player)].player_id, expected[m].player_id) << m;
        EXPECT_EQ(player < 0 ? "" : utf16_to_utf8(report.players[static_cast<std::size_t>(player)].name),
                  utf16_to_utf8(expected[m].player_name)) << m;
        EXPECT_EQ(utf16_to_utf8(report.messages[m].text), utf16_to_utf8(expected[m].text)) << m;
    }
    EXPECT_EQ(report.errors, 7);
}

TEST(AatfReport, ButtonCaptionPraisesOnlyACleanTeam) {
    EXPECT_EQ(ok_button_caption(0), u"Your oshi is proud of you");
    EXPECT_EQ(ok_button_caption(1), u"KWAB");
    EXPECT_EQ(ok_button_caption(7), u"KWAB");
}

TEST(AatfReport, DemoLeagueTeamsZeroToFiveAreCleanInEveryVersion) {
    // A new league is built for each game version from 16 to 21, and the streamed version, team
    // and report text show which pair failed.
    for (int version = 16; version <= 21; ++version) {
        const EditorState state = state_of(fixtures::demo_league(version));
        for (int t = 0; t < 6; ++t) {
            const std::optional<TeamReport> report = check_team(state, t);
            // Stops the test before the dereferences below if the index gave no report.
            ASSERT_TRUE(report);
            EXPECT_EQ(report->errors, 0) << "PES" << version << " team " << t << "\n" << utf16_to_utf8(report->text);
        }
    }
}

// The maps are keyed by squad slot, and each team has two errors. In team 6 they are two separate
// player findings. In team 7 one player causes both: slot 12 matches no class, so he is also
// missing from the 185cm count, which drops from 10 to 9.
TEST(AatfReport, DemoLeagueTeamsSixAndSevenReportTheirBreaks) {
    const EditorState state = state_of(fixtures::demo_league(21));
    const std::vector<PlayerEntry>& players = state.Players;
    EXPECT_EQ(utf16_to_utf8(check_team(state, 6)->text),
              utf16_to_utf8(testing::expected_report(
                  state.Teams[6], players, {{3, u"Form is 6, should be 4; "}, {9, u"Dribbling is 90, should be 92; "}},
                  u"", u"", 2)));
    EXPECT_EQ(utf16_to_utf8(check_team(state, 7)->text),
              utf16_to_utf8(testing::expected_report(state.Teams[7], players,
                                                     {{12,
                                                       u"Illegal Ability scores, this player's height and/or swerve "
                                                       u"does not match any available player types; "}},
                                                     u"", u"Number of 185cm players is 9, should be 10; ", 2)));
}

TEST(AatfReport, ChecksSeveralTeamsInTheOrderGiven) {
    fixtures::EditFixture league = fixtures::demo_league(21);
    league.teams[1].squad_ids[0] = 0;  // the loader hides a team whose first slot is empty
    league.teams[1].shown = 0;
    // Built after the edits above, since state_of takes the teams and makes the index from the
    // league as it stands.
    const EditorState state = state_of(league);

    EXPECT_EQ(selectable_teams(state), (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    // One past the last team and a negative index both give an empty result instead of a report.
    EXPECT_FALSE(check_team(state, 8));
    EXPECT_FALSE(check_team(state, -1));

    // Deliberately not ascending: the reports must come back as 7 then 0, and 42 is dropped
    // without leaving an empty entry, so three requests give two reports.
    const std::vector<int> chosen = {7, 42, 0};  // 42 names no team
    const std::vector<TeamReport> reports = check_teams(state, chosen);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text, check_team(state, 7)->text);
    EXPECT_EQ(reports[0].errors, 2);
    EXPECT_EQ(reports[1].text, check_team(state, 0)->text);
    // Every report already ends in a line break, so the extra one between them shows as a blank
    // line; none is added after the last.
    EXPECT_EQ(join_reports(reports), reports[0].text + u"\r\n" + reports[1].text);
}

}  // namespace
}  // namespace fe::aatf
