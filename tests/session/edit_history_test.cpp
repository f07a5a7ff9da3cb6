#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/tool_state.h"
#include "session/edit_history.h"
#include "tools/record_operations.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

EditorState two_player_state() {
    PlayerEntry a = make_player(1, u"A");
    a.atk = 90;
    PlayerEntry b = make_player(2, u"B");
    b.atk = 50;
    return testing::make_state(21, {a, b}, {make_team(7, u"T", {1, 2})});
}

// Player `index` changed by `change` as a form commit stores it: the state
// takes the change, the step holds it.
HistoryStep commit_change(EditorState& state, int index, const std::function<void(PlayerEntry&)>& change) {
    PlayerEntry& stored = state.Players[std::size_t(index)];
    PlayerEntry changed = stored;
    change(changed);
    HistoryStep step;
    step.add_player(index, stored, changed);
    stored = changed;
    return step;
}

// A command whose reach is unknown, seen through a snapshot: one step.
void record_swap(EditorState& state, EditHistory& history) {
    RecordSnapshot before(state);
    ASSERT_TRUE(swap_gameplay(state, 1, 2));
    history.record(before.changes_since(state));
}

// Two steps, undone and redone.
TEST(EditHistory, UndoAndRedoPutBackWholeRecordsWithTheirFlagsAndSquads) {
    EditorState state = two_player_state();
    EditHistory history;
    record_swap(state, history);

    RecordSnapshot before_trim(state);
    state.Teams[0].squad_ids[1] = 0;  // a squad edit: player 2 leaves the team
    state.Teams[0].modified = 1;
    state.Players[1].shown = 0;
    state.Index.rebuild(state.Players, state.Teams);
    history.record(before_trim.changes_since(state));
    ASSERT_EQ(history.size(), 2u);

    const HistoryStep* undone = history.undo(state);
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->focus_player, 1);
    EXPECT_EQ(state.Teams[0].squad_ids[1], 2u);
    EXPECT_EQ(state.Teams[0].modified, 0);
    EXPECT_EQ(state.Players[1].shown, 1);
    EXPECT_EQ(state.Index.squad_place(2).team_index, 0);  // the look-ups follow the squads

    ASSERT_NE(history.undo(state), nullptr);
    EXPECT_EQ(state.Players[0].atk, 90);
    EXPECT_EQ(state.Players[1].atk, 50);
    EXPECT_EQ(state.Players[0].modified, 0);
    EXPECT_EQ(state.Players[1].modified, 0);
    EXPECT_TRUE(state.Players[0].equals(two_player_state().Players[0]));
    EXPECT_EQ(history.undo(state), nullptr);  // nothing left
    EXPECT_FALSE(history.can_undo());

    ASSERT_NE(history.redo(state), nullptr);
    EXPECT_EQ(state.Players[0].atk, 50);
    EXPECT_EQ(state.Players[0].modified, 1);
    // A new step after an undo: the undone one can no longer be redone.
    history.record(commit_change(state, 0, [](PlayerEntry& player) { player.age = 30; }));
    EXPECT_FALSE(history.can_redo());
    EXPECT_EQ(history.size(), 2u);
}

TEST(EditHistory, ARecordChangedTwiceInOneStepKeepsItsFirstStateAndUnchangedStepsAreDropped) {
    EditorState state = two_player_state();
    PlayerEntry first = state.Players[0];
    PlayerEntry second = first;
    second.height = 180;
    PlayerEntry third = second;
    third.height = 190;
    HistoryStep step;
    step.add_player(0, first, second);
    step.add_player(0, second, third);
    ASSERT_EQ(step.players.size(), 1u);
    EXPECT_EQ(step.players[0].before.height, first.height);
    EXPECT_EQ(step.players[0].after.height, 190);

    EditHistory history;
    HistoryStep back_and_forth;
    back_and_forth.add_player(0, first, second);
    back_and_forth.add_player(0, second, first);
    history.record(back_and_forth);
    history.record(RecordSnapshot(state).changes_since(state));
    EXPECT_EQ(history.size(), 0u);

    // A change only of `modified` is a change: undo must take it back too.
    PlayerEntry marked = first;
    marked.modified = 1;
    HistoryStep mark;
    mark.add_player(0, first, marked);
    history.record(mark);
    EXPECT_EQ(history.size(), 1u);
}

// After a save the file's payload holds the saved records: what undo puts
// back must be written at the next save, even a record unmodified before.
TEST(EditHistory, RecordsPutBackAfterASaveAreMarkedForWriting) {
    EditorState state = two_player_state();
    EditHistory history;
    record_swap(state, history);
    history.file_written();
    ASSERT_NE(history.undo(state), nullptr);
    EXPECT_EQ(state.Players[0].atk, 90);
    EXPECT_EQ(state.Players[0].modified, 1);
    EXPECT_EQ(state.Players[1].modified, 1);
}

// A command that changes the records of a team and the form of its shown
// player: the form's later commit is the rest of the same step.
TEST(EditHistory, AMergedStepIsUndoneWithTheStepBeforeIt) {
    EditorState state = two_player_state();
    EditHistory history;
    RecordSnapshot before(state);
    state.Players[1].edited_flag = 1;
    history.record(before.changes_since(state));
    history.merge_into_last(commit_change(state, 0, [](PlayerEntry& player) { player.edited_flag = 1; }));
    ASSERT_EQ(history.size(), 1u);
    ASSERT_NE(history.undo(state), nullptr);
    EXPECT_EQ(state.Players[0].edited_flag, 0);
    EXPECT_EQ(state.Players[1].edited_flag, 0);
    EXPECT_FALSE(history.can_undo());
}

TEST(EditHistory, KeepsTheLastTwoHundredSteps) {
    EditorState state = two_player_state();
    EditHistory history;
    for (int age = 1; age <= 205; ++age) {
        history.record(commit_change(state, 0, [age](PlayerEntry& player) { player.age = std::uint8_t(age); }));
    }
    EXPECT_EQ(history.size(), 200u);
    int undone = 0;
    while (history.undo(state)) ++undone;
    EXPECT_EQ(undone, 200);
    EXPECT_EQ(state.Players[0].age, 5);  // the state before step 6, the oldest one kept
}

TEST(EditHistory, AStepThatNoLongerFitsTheRecordsIsNotApplied) {
    EditorState state = two_player_state();
    EditHistory history;
    history.record(commit_change(state, 1, [](PlayerEntry& player) { player.age = 40; }));
    state.Players.resize(1);
    EXPECT_EQ(history.undo(state), nullptr);
    EXPECT_TRUE(history.can_undo());
}

}  // namespace
}  // namespace fe
