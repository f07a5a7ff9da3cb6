// Undo and redo over the records: each step holds the player and team
// records one action changed, as they were before and after it (squad lists,
// `modified` and `shown` included, since they live in the records).
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "model/editor_state.h"

namespace fe {

template <typename Record>
struct RecordChange {
    int index = -1;
    Record before;
    Record after;
};

struct HistoryStep {
    std::vector<RecordChange<PlayerEntry>> players;
    std::vector<RecordChange<TeamEntry>> teams;
    int focus_player = -1;  // the player to show once the step is undone or redone

    bool empty() const { return players.empty() && teams.empty(); }
    // Adds a change of one record; a record changed twice keeps its first
    // `before` and its last `after`.
    void add_player(int index, const PlayerEntry& before, const PlayerEntry& after);
    void add_team(int index, const TeamEntry& before, const TeamEntry& after);
    // Takes the changes of `later` as happening after this step's.
    void merge(const HistoryStep& later);
};

// Every field and every bookkeeping flag is the same.
bool same_record(const PlayerEntry& a, const PlayerEntry& b);
bool same_record(const TeamEntry& a, const TeamEntry& b);

// All records as they are now; `changes_since` lists those that differ later.
// For actions whose reach is not known beforehand (team and database commands).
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
    // marked modified from now on.
    void file_written();
    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < steps_.size(); }
    std::size_t size() const { return steps_.size(); }
    void clear();

private:
    std::deque<HistoryStep> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are applied
    std::size_t limit_;
};

}  // namespace fe
