/*
 * Keeps a row of record changes with a mark, done_, between the applied steps and the undone ones;
 * undo and redo move the mark by one and write the before or after records into the state. A new
 * step first cuts off the undone ones. State IDs come from one rising counter and are not reused,
 * so comparing two IDs tells whether the records are back at the saved point.
 */
#include "session/edit_history.h"

#include <algorithm>

namespace fe {
namespace {

template <typename Record>
void list_changes(const std::vector<Record>& then, const std::vector<Record>& now,
                  std::vector<RecordChange<Record>>& changes) {
    // Records past the shorter list are left out, since a step can only replace records in place.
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

bool fits(const HistoryStep& step, const EditorState& state) {
    return fits(step.players, state.Players) && fits(step.teams, state.Teams);
}

// Puts every changed record of `step` into the state, in its `before` or `after` form.
void apply(const HistoryStep& step, EditorState& state, bool forward) {
    for (const auto& change : step.players) {
        state.Players[std::size_t(change.index)] = forward ? change.after : change.before;
    }
    for (const auto& change : step.teams) {
        state.Teams[std::size_t(change.index)] = forward ? change.after : change.before;
    }
    state.Index.rebuild(state.Players, state.Teams);
}

}  // namespace

void HistoryStep::merge(const HistoryStep& later) {
    RecordChanges::merge(later);
    if (later.focus_player >= 0) focus_player = later.focus_player;
}

HistoryStep RecordSnapshot::changes_since(const EditorState& state) const {
    HistoryStep step;
    list_changes(players_, state.Players, step.players);
    list_changes(teams_, state.Teams, step.teams);
    return step;
}

void EditHistory::drop_undone() { steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end()); }

void EditHistory::record(HistoryStep step) {
    step.drop_unchanged();
    if (step.empty()) return;
    if (limit_ == 0) {
        base_id_ = next_id_++;  // changed, with no step to go back by
        return;
    }
    if (step.focus_player < 0 && !step.players.empty()) step.focus_player = step.players.front().index;
    drop_undone();
    steps_.push_back({std::move(step), next_id_++});
    if (steps_.size() > limit_) {
        // The oldest step's result becomes the state before the history: with a limit of 2 and IDs
        // 1, 2, 3, step 1 goes and base_id_ becomes 1, so undoing the other two still reaches a
        // save made at 1.
        base_id_ = steps_.front().id;
        steps_.pop_front();
    }
    done_ = steps_.size();
}

void EditHistory::merge_into_last(HistoryStep step) {
    drop_undone();
    if (steps_.empty()) return record(std::move(step));
    Entry& last = steps_.back();
    const int focus = last.step.focus_player;
    last.step.merge(step);
    // merge would take the later step's focus; the one set first stays.
    last.step.focus_player = focus;
    last.step.drop_unchanged();
    // The records now differ from what the last step left: a state of its own.
    last.id = next_id_++;
    // Changes that cancel out leave the records as before this step, a state that state_id then
    // names by the previous entry's ID or base_id_.
    if (last.step.empty()) steps_.pop_back();
    done_ = steps_.size();
}

const HistoryStep* EditHistory::undo(EditorState& state) {
    if (!can_undo()) return nullptr;
    const HistoryStep& step = steps_[done_ - 1].step;
    // The whole step is checked before any record is written, so a mismatch leaves both the state
    // and done_ untouched.
    if (!fits(step, state)) return nullptr;
    apply(step, state, false);
    --done_;
    return &step;
}

const HistoryStep* EditHistory::redo(EditorState& state) {
    if (!can_redo()) return nullptr;
    const HistoryStep& step = steps_[done_].step;
    if (!fits(step, state)) return nullptr;
    apply(step, state, true);
    ++done_;
    return &step;
}

void EditHistory::file_written() {
    // Undone steps are marked too, since a redo can bring their records back after the save.
    for (Entry& entry : steps_) {
        for (auto& change : entry.step.players) change.before.modified = change.after.modified = 1;
        for (auto& change : entry.step.teams) change.before.modified = change.after.modified = 1;
    }
    saved_id_ = state_id();
}

void EditHistory::clear() {
    steps_.clear();
    done_ = 0;
    base_id_ = saved_id_ = next_id_++;
}

}  // namespace fe
