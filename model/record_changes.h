// What one action changed in the records: each changed player and team
// record as it was before and after (squad lists, `modified` and `shown`
// included, since they live in the records). Operations report the records
// they are about to write to the ChangeLog the state carries, so that an
// undo step holds only the records it touched, never a copy of all of them.
#pragma once

#include <vector>

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe {

template <typename Record>
struct RecordChange {
    int index = -1;
    Record before;
    Record after;
};

// Every field and every bookkeeping flag is the same.
bool same_record(const PlayerEntry& a, const PlayerEntry& b);
bool same_record(const TeamEntry& a, const TeamEntry& b);

struct RecordChanges {
    std::vector<RecordChange<PlayerEntry>> players;
    std::vector<RecordChange<TeamEntry>> teams;

    bool empty() const { return players.empty() && teams.empty(); }
    // Adds a change of one record; a record changed twice keeps its first
    // `before` and its last `after`.
    void add_player(int index, const PlayerEntry& before, const PlayerEntry& after);
    void add_team(int index, const TeamEntry& before, const TeamEntry& after);
    // Takes the changes of `later` as happening after these.
    void merge(const RecordChanges& later);
    // Drops the records that are the same before and after.
    void drop_unchanged();
    // The teams whose rule check these changes can alter: every changed team
    // record and every team a changed player belonged to before or after, in
    // ascending order without repeats.
    std::vector<int> touched_teams() const;
};

struct EditorState;

// Gathers the records an operation writes: the first report of a record
// keeps it as it was; `finish` takes each reported record as it is now.
class ChangeLog {
public:
    void player_changing(const EditorState& state, int index);
    void team_changing(const EditorState& state, int index);
    // The reported records before and after, unchanged ones dropped; the log
    // is empty afterwards.
    RecordChanges finish(const EditorState& state);

private:
    RecordChanges changes_;
    std::vector<bool> players_reported_;  // by record index
    std::vector<bool> teams_reported_;
};

}  // namespace fe
