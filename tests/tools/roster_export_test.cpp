/*
 * Checks the tab-separated text that roster_tsv() builds from an editor state, then reads back the
 * file from write_roster_file() and expects the same bytes. The states are made in memory by
 * testing::make_state(), whose generation argument decides how a style code or skill index is
 * named.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/tools/tool_state.h"
#include "tools/roster_export.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

TEST(RosterExport, WritesTeamsPlayersAndColumnsAsUtf8WithCrLf) {
    PlayerEntry keeper = make_player(1, u"J\u00f6rg");
    keeper.reg_pos = 0;
    keeper.finish = 45;
    keeper.height = 190;
    keeper.play_style = 21;
    PlayerEntry striker = make_player(2, u"Ann");
    striker.reg_pos = 12;
    striker.finish = 99;
    striker.height = 185;
    striker.play_style = 1;
    striker.skills[0] = striker.skills[21] = striker.skills[40] = 1;
    striker.com_styles[6] = 1;
    TeamEntry first = make_team(10, u"First", {2, 0, 77, 1});  // an empty slot and an ID without a record
    // Shirt number and captaincy go by squad slot with gaps counted: slot 3 is the keeper's,
    // although his is only the second line written.
    first.shirt_numbers[3] = 12;
    first.captain_slot = 3;
    const EditorState state =
        testing::make_state(21, {keeper, striker}, {first, make_team(11, u"Empty", {})});

    // The byte order mark is a literal of its own because \xBF followed directly by the F of First
    // would be read as one longer hex escape.
    EXPECT_EQ(roster_tsv(state),
              "\xEF\xBB\xBF"
              "First\r\n"
              "1\tAnn\tCF\t99\t\t185\tGoal Poacher\tScissors Feint\tMalicia\tThrough Passing\tLong Ranger\r\n"
              "12\tJ\xC3\xB6rg\tGK\t45\t(C)\t190\tDefensive Goalkeeper\r\n"
              "\r\n"
              "Empty\r\n"
              "\r\n");

    const auto path = std::filesystem::temp_directory_path() / "fe_roster_test.tsv";
    std::string error;
    ASSERT_TRUE(write_roster_file(state, path, &error)) << error;
    std::string written;
    {
        // Binary mode prevents CR LF translation on Windows, and the enclosing block closes the
        // stream before the file is removed.
        std::ifstream in(path, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(written, roster_tsv(state));
    std::filesystem::remove(path);
}

TEST(RosterExport, PlayingStyleNamesFollowTheGeneration) {
    // A code has no meaning without its generation: 13 is Orchestrator in 19 but Target Man in 17.
    // A code past the end of the list gives an empty name.
    const struct {
        int generation, style;
        const char* name;
    } cases[] = {
        {19, 13, "Orchestrator"}, {17, 13, "Target Man"}, {17, 12, "Defensive Fullback"},
        {16, 17, "Offensive Goalkeeper"}, {16, 18, "Defensive Goalkeeper"}, {16, 16, "Offensive Goalkeeper"},
        {18, 17, "Defensive Goalkeeper"}, {20, 15, "Offensive Fullback"}, {19, 15, "Build Up"},
        {21, 18, "Build Up"}, {18, 18, ""}, {21, 22, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(play_style_name(c.generation, c.style), c.name) << c.generation << "/" << c.style;
}

TEST(RosterExport, OnlyTheGenerationsSkillCardsAreListed) {
    PlayerEntry p = make_player(1, u"P");
    // Both cards are set in both states, yet 18 must leave out index 35 while 20 lists it.
    p.skills[27] = p.skills[35] = 1;
    const EditorState pes18 = testing::make_state(18, {p}, {make_team(1, u"T", {1})});
    EXPECT_EQ(roster_tsv(pes18), "\xEF\xBB\xBFT\r\n1\tP\tGK\t0\t(C)\t180\tNone\tFighting Spirit\r\n\r\n");
    const EditorState pes20 = testing::make_state(20, {p}, {make_team(1, u"T", {1})});
    EXPECT_NE(roster_tsv(pes20).find("\tFighting Spirit\tGK High Punt Trajectory\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fe
