// What one action changed: the changes of a step, the teams they touch, and
// the log the operations report to.
#include <gtest/gtest.h>

#include "model/editor_state.h"
#include "model/record_changes.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

PlayerEntry in_team(std::uint32_t id, int team, std::uint8_t atk) {
    PlayerEntry player = make_player(id, u"P");
    player.team_index = team;
    player.atk = atk;
    return player;
}

// A record changed twice keeps its first state and its last; one changed
// back is no change.
TEST(RecordChanges, KeepTheFirstStateAndTheLastAndDropWhatCameBack) {
    RecordChanges changes;
    changes.add_player(4, in_team(5, 0, 50), in_team(5, 0, 60));
    changes.add_player(4, in_team(5, 0, 60), in_team(5, 0, 70));
    changes.add_player(7, in_team(8, 1, 50), in_team(8, 1, 60));
    RecordChanges later;
    later.add_player(7, in_team(8, 1, 60), in_team(8, 1, 50));
    changes.merge(later);
    ASSERT_EQ(changes.players.size(), 2u);
    EXPECT_EQ(changes.players[0].before.atk, 50);
    EXPECT_EQ(changes.players[0].after.atk, 70);
    changes.drop_unchanged();
    ASSERT_EQ(changes.players.size(), 1u);
    EXPECT_EQ(changes.players[0].index, 4);
}

// The teams to check again: changed team records, and the teams a changed
// player left and joined.
TEST(RecordChanges, TouchTheTeamsOfTheirRecordsAndOfTheirPlayersBeforeAndAfter) {
    RecordChanges changes;
    changes.add_player(0, in_team(1, 3, 50), in_team(1, 1, 50));  // moved from team 3 to team 1
    changes.add_player(1, in_team(2, -1, 50), in_team(2, -1, 60));  // a free agent
    changes.add_team(5, make_team(60, u"T", {}), make_team(60, u"U", {}));
    changes.add_player(2, in_team(3, 1, 50), in_team(3, 1, 51));
    EXPECT_EQ(changes.touched_teams(), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(RecordChanges{}.touched_teams().empty());
}

// The log keeps each record as it was at its first report; records that do
// not exist are not reported.
TEST(ChangeLog, KeepsEachRecordAsAtItsFirstReport) {
    EditorState state;
    state.Players = {in_team(1, -1, 50), in_team(2, -1, 50), in_team(3, -1, 50)};
    state.Teams = {make_team(10, u"A", {})};
    ChangeLog log;
    state.Changes = &log;
    state.player_for_edit(2).atk = 60;
    state.player_for_edit(2).atk = 70;
    state.player_for_edit(0).atk = 50;  // written, not changed
    state.team_for_edit(0).captain_slot = 3;
    log.player_changing(state, 9);
    log.team_changing(state, -1);
    const RecordChanges changes = log.finish(state);
    ASSERT_EQ(changes.players.size(), 1u);
    EXPECT_EQ(changes.players[0].index, 2);
    EXPECT_EQ(changes.players[0].before.atk, 50);
    EXPECT_EQ(changes.players[0].after.atk, 70);
    ASSERT_EQ(changes.teams.size(), 1u);
    EXPECT_EQ(changes.teams[0].after.captain_slot, 3);
    // Finished, the log starts afresh.
    state.player_for_edit(1).atk = 1;
    EXPECT_EQ(log.finish(state).players.size(), 1u);
}

}  // namespace
}  // namespace fe
