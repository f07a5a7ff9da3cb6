/*
 * Keeps a bounded line of record changes that can be stepped backwards and forwards. A caller
 * gathers before and after copies in a step, one by one or by comparing a snapshot with the
 * current state, and hands it over to be recorded or merged into the last one. Steps below `done_`
 * are applied and the rest wait for redo, so undo and redo just move that mark after writing one
 * side of a step into the state. Records are found by index, so each step is checked against the
 * record counts before anything is written.
 */
#include "tools/edit_history.h"

#include <algorithm>

namespace fe {
namespace {

// Every element of every field, bookkeeping and text tails included: what
// undo puts back is the whole record.
bool all_fields_equal(const void* a, const void* b, std::span<const FieldInfo> fields) {
    for (const FieldInfo& field : fields) {
        for (int element = 0; element < int(field.count); ++element) {
            if (get_element(a, field, element) != get_element(b, field, element)) return false;
        }
    }
    return true;
}

template <typename Record>
void add_change(std::vector<RecordChange<Record>>& changes, int index, const Record& before, const Record& after) {
    // One entry per record index keeps undo exact: A to B followed by B to C on record 5 becomes A
    // to C, and undo goes straight back to A.
    const auto earlier = std::find_if(changes.begin(), changes.end(),
                                      [index](const RecordChange<Record>& change) { return change.index == index; });
    if (earlier != changes.end()) {
        earlier->after = after;
        return;
    }
    changes.push_back({index, before, after});
}

template <typename Record>
void drop_unchanged(std::vector<RecordChange<Record>>& changes) {
    std::erase_if(changes, [](const RecordChange<Record>& change) { return same_record(change.before, change.after); });
}

template <typename Record>
void list_changes(const std::vector<Record>& then, const std::vector<Record>& now,
                  std::vector<RecordChange<Record>>& changes) {
    // Only indices present in both lists are compared; records beyond the shorter list are not
    // reported as changes.
    const std::size_t count = std::min(then.size(), now.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (!same_record(then[index], now[index])) changes.push_back({int(index), then[index], now[index]});
    }
}

template <typename Record>
bool fits(const std::vector<RecordChange<Record>>& changes, const std::vector<Record>& records) {
    return std::all_of(changes.begin(), changes.end(), [&](const RecordChange<Record>& change) {
        return change.index >= 0 && std::size_t(change.index) < records.size();
    });
}

// Puts every changed record of `step` into the state, in its `before` or `after` form.
void apply(const HistoryStep& step, EditorState& state, bool forward) {
    // The indices are used unchecked, so callers run `fits` on both lists first.
    for (const auto& change : step.players) {
        state.Players[std::size_t(change.index)] = forward ? change.after : change.before;
    }
    for (const auto& change : step.teams) {
        state.Teams[std::size_t(change.index)] = forward ? change.after : change.before;
    }
    // Squad lists are part of the records just replaced, so the look-ups are rebuilt after both
    // loops.
    state.Index.rebuild(state.Players, state.Teams);
}

}  // namespace

bool same_record(const PlayerEntry& a, const PlayerEntry& b) { return all_fields_equal(&a, &b, player_fields()); }
bool same_record(const TeamEntry& a, const TeamEntry& b) { return all_fields_equal(&a, &b, team_fields()); }

void HistoryStep::add_player(int index, const PlayerEntry& before, const PlayerEntry& after) {
    add_change(players, index, before, after);
}

void HistoryStep::add_team(int index, const TeamEntry& before, const TeamEntry& after) {
    add_change(teams, index, before, after);
}

void HistoryStep::merge(const HistoryStep& later) {
    for (const auto& change : later.players) add_player(change.index, change.before, change.after);
    for (const auto& change : later.teams) add_team(change.index, change.before, change.after);
    if (later.focus_player >= 0) focus_player = later.focus_player;
}

HistoryStep RecordSnapshot::changes_since(const EditorState& state) const {
    HistoryStep step;
    list_changes(players_, state.Players, step.players);
    list_changes(teams_, state.Teams, step.teams);
    return step;
}

void EditHistory::record(HistoryStep step) {
    // Pruning comes before the redo steps are erased, so an action that changed nothing leaves
    // redo available.
    drop_unchanged(step.players);
    drop_unchanged(step.teams);
    if (step.empty() || limit_ == 0) return;
    if (step.focus_player < 0 && !step.players.empty()) step.focus_player = step.players.front().index;
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
    steps_.push_back(std::move(step));
    // With a limit of 3 and three applied steps, a fourth pushes out the oldest, and `done_` is 3
    // again.
    if (steps_.size() > limit_) steps_.pop_front();
    done_ = steps_.size();
}

void EditHistory::merge_into_last(HistoryStep step) {
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
    if (steps_.empty()) return record(std::move(step));
    HistoryStep& last = steps_.back();
    // `merge` takes over the later focus, but the extended step keeps the player it showed first.
    const int focus = last.focus_player;
    last.merge(step);
    last.focus_player = focus;
    drop_unchanged(last.players);
    drop_unchanged(last.teams);
    // The later part may cancel the earlier one, as A to B then B to A; such a step would undo
    // nothing, so it goes.
    if (last.empty()) steps_.pop_back();
    done_ = steps_.size();
}

const HistoryStep* EditHistory::undo(EditorState& state) {
    if (!can_undo()) return nullptr;
    const HistoryStep& step = steps_[done_ - 1];
    // Both lists are checked before the first write, so a refused undo leaves the state and
    // `done_` untouched.
    if (!fits(step.players, state.Players) || !fits(step.teams, state.Teams)) return nullptr;
    apply(step, state, false);
    --done_;
    // The pointer leads into `steps_` and holds only until that step is dropped, which the next
    // recorded action does to an undone step.
    return &step;
}

const HistoryStep* EditHistory::redo(EditorState& state) {
    if (!can_redo()) return nullptr;
    const HistoryStep& step = steps_[done_];
    if (!fits(step.players, state.Players) || !fits(step.teams, state.Teams)) return nullptr;
    apply(step, state, true);
    ++done_;
    return &step;
}

void EditHistory::file_written() {
    for (HistoryStep& step : steps_) {
        // Both sides are marked because undo writes back `before` and redo `after`.
        for (auto& change : step.players) change.before.modified = change.after.modified = 1;
        for (auto& change : step.teams) change.before.modified = change.after.modified = 1;
    }
}

void EditHistory::clear() {
    steps_.clear();
    done_ = 0;
}

}  // namespace fe
