/*
 * Records edits as before and after copies of whole player and team records, and plays them back
 * through undo and redo. A step comes either from a RecordSnapshot taken before an edit and
 * compared with the state after it, or from add_player calls that name the record's index and both
 * versions. The snapshot has to be taken before the state changes, and the edit itself is made by
 * the test: record only stores the step.
 */
#include <gtest/gtest.h>

#include "tests/tools/tool_state.h"
#include "tools/edit_history.h"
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

// One step per action: a command seen through a snapshot, then undone and redone.
TEST(EditHistory, UndoAndRedoPutBackWholeRecordsWithTheirFlagsAndSquads) {
    EditorState state = two_player_state();
    EditHistory history;

    RecordSnapshot before_swap(state);
    ASSERT_TRUE(swap_gameplay(state, 1, 2));
    history.record(before_swap.changes_since(state));

    RecordSnapshot before_trim(state);
    state.Teams[0].squad_ids[1] = 0;  // a squad edit: player 2 leaves the team
    state.Teams[0].modified = 1;
    state.Players[1].shown = 0;
    // The squad was edited directly, so the index must be rebuilt to match it before the step is
    // recorded.
    state.Index.rebuild(state.Players, state.Teams);
    history.record(before_trim.changes_since(state));
    ASSERT_EQ(history.size(), 2u);

    const HistoryStep* undone = history.undo(state);
    ASSERT_NE(undone, nullptr);
    // The step tells the caller which player index to show. Player index 1 is the only player
    // record this step changed.
    EXPECT_EQ(undone->focus_player, 1);
    EXPECT_EQ(state.Teams[0].squad_ids[1], 2u);
    EXPECT_EQ(state.Teams[0].modified, 0);
    EXPECT_EQ(state.Players[1].shown, 1);
    EXPECT_EQ(state.Index.squad_place(2).team_index, 0);  // the look-ups follow the squads

    // The second undo takes back the swap. The steps come off in reverse order, so this one finds
    // the records as the swap left them.
    ASSERT_NE(history.undo(state), nullptr);
    EXPECT_EQ(state.Players[0].atk, 90);
    EXPECT_EQ(state.Players[1].atk, 50);
    EXPECT_EQ(state.Players[0].modified, 0);
    EXPECT_EQ(state.Players[1].modified, 0);
    // Compared with a freshly built state, so a field that was not put back would show even if no
    // line here names it.
    EXPECT_TRUE(state.Players[0].equals(two_player_state().Players[0]));
    EXPECT_EQ(history.undo(state), nullptr);  // nothing left
    EXPECT_FALSE(history.can_undo());

    ASSERT_NE(history.redo(state), nullptr);
    EXPECT_EQ(state.Players[0].atk, 50);
    EXPECT_EQ(state.Players[0].modified, 1);
    // A new step after an undo: the undone one can no longer be redone.
    HistoryStep edit;
    PlayerEntry changed = state.Players[0];
    changed.age = 30;
    edit.add_player(0, state.Players[0], changed);
    state.Players[0] = changed;
    history.record(edit);
    EXPECT_FALSE(history.can_redo());
    // Two steps were recorded and both undone, then one was redone. Recording now drops the trim
    // step that was still undone, which leaves the swap and the new edit.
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
    // The second call for index 0 updates the existing entry. A single undo then goes straight
    // back to the first height, with no stop at 180.
    ASSERT_EQ(step.players.size(), 1u);
    EXPECT_EQ(step.players[0].before.height, first.height);
    EXPECT_EQ(step.players[0].after.height, 190);

    EditHistory history;
    // There and back again: the record ends as it began, so the step holds no change and record
    // drops it.
    HistoryStep back_and_forth;
    back_and_forth.add_player(0, first, second);
    back_and_forth.add_player(0, second, first);
    history.record(back_and_forth);
    // A snapshot compared with an untouched state gives an empty step, which is dropped as well.
    // Commands that change nothing therefore leave nothing to undo.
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

TEST(EditHistory, KeepsTheLastTwoHundredSteps) {
    EditorState state = two_player_state();
    EditHistory history;
    // Each pass changes the age and records its own step, five more than the history keeps.
    for (int age = 1; age <= 205; ++age) {
        HistoryStep step;
        PlayerEntry changed = state.Players[0];
        changed.age = std::uint8_t(age);
        step.add_player(0, state.Players[0], changed);
        state.Players[0] = changed;
        history.record(step);
    }
    EXPECT_EQ(history.size(), 200u);
    int undone = 0;
    while (history.undo(state)) ++undone;
    EXPECT_EQ(undone, 200);
    // Of 205 steps the first 5 were dropped. Undoing step 6 restores the age that step 5 had set.
    EXPECT_EQ(state.Players[0].age, 5);  // the state before step 6, the oldest one kept
}

TEST(EditHistory, AStepThatNoLongerFitsTheRecordsIsNotApplied) {
    EditorState state = two_player_state();
    EditHistory history;
    HistoryStep step;
    PlayerEntry changed = state.Players[1];
    changed.age = 40;
    step.add_player(1, state.Players[1], changed);
    history.record(step);
    // The step refers to player index 1, which no longer exists. Undo must refuse without touching
    // the records, and the step stays in the history.
    state.Players.resize(1);
    EXPECT_EQ(history.undo(state), nullptr);
    EXPECT_TRUE(history.can_undo());
}

}  // namespace
}  // namespace fe
