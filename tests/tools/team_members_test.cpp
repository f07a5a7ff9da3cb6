#include <gtest/gtest.h>

#include "tests/tools/tool_state.h"
#include "tools/team_members.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

// Players 1..6 in array order 5, 1, 4, 2, 6, 3.
EditorState squad_league(const std::vector<std::uint32_t>& squad) {
    std::vector<PlayerEntry> players;
    for (std::uint32_t id : {5u, 1u, 4u, 2u, 6u, 3u}) players.push_back(make_player(id, u"P"));
    return testing::make_state(21, std::move(players), {make_team(90, u"T", squad)});
}

TEST(TeamMembers, FollowPlayerOrderUpToTheFirstEmptySlot) {
    const struct {
        std::vector<std::uint32_t> squad;
        std::vector<int> members;  // indices into the array
    } cases[] = {
        {{1, 2, 3}, {1, 3, 5}},        // array order, not squad order
        {{3, 1, 0, 5, 6}, {1, 5}},     // the gap ends the list
        {{2, 77, 4}, {2, 3}},          // an ID without a record is no member
        {{4, 4, 1}, {1, 2}},           // a repeated ID is one member
        {{}, {}},
    };
    for (const auto& c : cases) {
        const EditorState state = squad_league(c.squad);
        EXPECT_EQ(team_members(state, 0), c.members) << c.squad.size();
    }
    EXPECT_TRUE(team_members(squad_league({1}), 1).empty());
}

TEST(TeamMembers, TwoRecordsWithOneIdAreBothTakenUntilTheSquadCountIsReached) {
    std::vector<PlayerEntry> players;
    for (std::uint32_t id : {2u, 5u, 2u, 1u, 3u}) players.push_back(make_player(id, u"P"));
    const EditorState state = testing::make_state(21, std::move(players),
                                                  {make_team(90, u"T", {1, 2}), make_team(91, u"U", {3, 2, 1})});
    EXPECT_EQ(team_members(state, 0), (std::vector<int>{0, 2}));  // player 1 comes too late
    EXPECT_EQ(team_members(state, 1), (std::vector<int>{0, 2, 3}));
}

TEST(TeamMates, WalkAllSlotsInSquadOrderPastGapsAndSkipTheShownPlayer) {
    const EditorState state = squad_league({3, 1, 0, 5, 77, 6});
    EXPECT_EQ(team_mates(state, 0, 1), (std::vector<int>{5, 0, 4}));
    EXPECT_EQ(team_mates(state, 0, 0), (std::vector<int>{5, 1, 0, 4}));
    EXPECT_TRUE(team_mates(state, -1, 0).empty());
}

}  // namespace
}  // namespace fe
