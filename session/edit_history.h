// Undo and redo over the records: each step holds the player and team
// records one action changed, as they were before and after it (squad lists,
// `modified` and `shown` included, since they live in the records), and the
// history knows which step the file was last saved at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/editor_state.h"
#include "model/record_changes.h"

namespace fe {

struct HistoryStep : RecordChanges {
    int focus_player = -1;  // the player to show once the step is undone or redone

    // Takes the changes of `later` as happening after this step's.
    void merge(const HistoryStep& later);
};

// All records as they are now; `changes_since` lists those that differ later.
// Costs a copy of every record: the operations report what they change to
// the state's ChangeLog instead; kept for comparing whole states.
class RecordSnapshot {
public:
    explicit RecordSnapshot(const EditorState& state) : players_(state.Players), teams_(state.Teams) {}
    HistoryStep changes_since(const EditorState& state) const;

private:
    std::vector<PlayerEntry> players_;
    std::vector<TeamEntry> teams_;
};

class EditHistory {
public:
    static constexpr std::size_t kDefaultLimit = 200;
    explicit EditHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

    // Adds a step (an empty one is ignored); the undone steps cannot be redone
    // any more and the oldest step goes beyond the limit.
    void record(HistoryStep step);
    // Adds the changes of `step` to the last step, as the later part of the
    // same action (the undone steps are dropped as by `record`); a step of
    // its own when there is no last step.
    void merge_into_last(HistoryStep step);
    // Puts the records of the last step back as they were before it (undo)
    // or after it (redo) and rebuilds the squad look-ups. Null when there is
    // nothing to undo or redo, or when the records no longer fit the step.
    const HistoryStep* undo(EditorState& state);
    const HistoryStep* redo(EditorState& state);
    // A save writes only the records marked modified into the loaded file's
    // payload, which then holds the saved state: a record put back by a
    // later undo or redo must be written again, so every kept record is
    // marked modified from now on. The records as they are now become the
    // saved point.
    void file_written();
    // True while the records are as at the last save (or the load): undo or
    // redo back to that point answers true again.
    bool at_saved_point() const { return state_id() == saved_id_; }
    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < steps_.size(); }
    std::size_t size() const { return steps_.size(); }
    // The step the next undo takes back (null when there is none).
    const HistoryStep* last_step() const { return can_undo() ? &steps_[done_ - 1].step : nullptr; }
    // Empties the history; the records as they are become the saved point.
    void clear();

private:
    // Each recorded step has an ID of its own; the records' state is named by
    // the ID of the last applied step (0 before any).
    struct Entry {
        HistoryStep step;
        std::uint64_t id = 0;
    };
    std::uint64_t state_id() const { return done_ > 0 ? steps_[done_ - 1].id : base_id_; }
    void drop_undone();

    std::deque<Entry> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are applied
    std::size_t limit_;
    std::uint64_t next_id_ = 1;
    std::uint64_t base_id_ = 0;   // the state before steps_[0]
    std::uint64_t saved_id_ = 0;  // the state the file was saved or loaded in
};

}  // namespace fe
