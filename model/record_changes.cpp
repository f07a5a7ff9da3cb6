/*
 * Collects before and after copies of records around an edit, so that a step can be undone from
 * just the records it wrote. While an operation runs, player_changing and team_changing save a
 * record's state at its first report, which must therefore come before the write. finish then
 * reads the current state from the same arrays, discards what ended up equal and hands the result
 * over. RecordChanges can also be built directly and merged, with one entry per record index.
 */
#include "model/record_changes.h"

#include <algorithm>
#include <span>

#include "model/editor_state.h"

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

// The pointer leads into the vector, so it holds only until the next insertion or erasure; null
// means the index has no entry yet.
template <typename Record>
RecordChange<Record>* change_of(std::vector<RecordChange<Record>>& changes, int index) {
    const auto found = std::find_if(changes.begin(), changes.end(),
                                    [index](const RecordChange<Record>& change) { return change.index == index; });
    return found == changes.end() ? nullptr : &*found;
}

template <typename Record>
void add_change(std::vector<RecordChange<Record>>& changes, int index, const Record& before, const Record& after) {
    // A record going from A to B and then from B to C ends as one entry, A to C. If it returns to
    // A, the entry stays as A to A until drop_unchanged removes it.
    if (RecordChange<Record>* earlier = change_of(changes, index)) {
        earlier->after = after;
        return;
    }
    changes.push_back({index, before, after});
}

template <typename Record>
void drop_same(std::vector<RecordChange<Record>>& changes) {
    std::erase_if(changes, [](const RecordChange<Record>& change) { return same_record(change.before, change.after); });
}

// Reports are looked up by a mark per record, so that an operation over
// every player (the database fix) costs one pass, not a search per record.
template <typename Record>
void report(std::vector<RecordChange<Record>>& changes, std::vector<bool>& reported, const std::vector<Record>& records,
            int index) {
    // This precedes the mark look-up because an index outside the array has neither a mark nor a
    // record to copy.
    if (index < 0 || std::size_t(index) >= records.size()) return;
    // Records may have been added since the last report; the new marks start false and the earlier
    // ones keep their value.
    if (reported.size() < records.size()) reported.resize(records.size());
    if (reported[std::size_t(index)]) return;
    reported[std::size_t(index)] = true;
    // `after` stays default-constructed until take_afters fills it in.
    changes.push_back({index, records[std::size_t(index)], {}});
}

template <typename Record>
void take_afters(std::vector<RecordChange<Record>>& changes, const std::vector<Record>& records) {
    // A record that no longer exists cannot have changed in place.
    std::erase_if(changes, [&](const RecordChange<Record>& change) { return std::size_t(change.index) >= records.size(); });
    for (auto& change : changes) change.after = records[std::size_t(change.index)];
    drop_same(changes);
}

}  // namespace

bool same_record(const PlayerEntry& a, const PlayerEntry& b) { return all_fields_equal(&a, &b, player_fields()); }
bool same_record(const TeamEntry& a, const TeamEntry& b) { return all_fields_equal(&a, &b, team_fields()); }

void RecordChanges::add_player(int index, const PlayerEntry& before, const PlayerEntry& after) {
    add_change(players, index, before, after);
}

void RecordChanges::add_team(int index, const TeamEntry& before, const TeamEntry& after) {
    add_change(teams, index, before, after);
}

void RecordChanges::merge(const RecordChanges& later) {
    for (const auto& change : later.players) add_player(change.index, change.before, change.after);
    for (const auto& change : later.teams) add_team(change.index, change.before, change.after);
}

void RecordChanges::drop_unchanged() {
    drop_same(players);
    drop_same(teams);
}

std::vector<int> RecordChanges::touched_teams() const {
    std::vector<int> touched;
    for (const auto& change : teams) touched.push_back(change.index);
    for (const auto& change : players) {
        // A player moved from team 3 to team 7 adds both; -1 means no team and is skipped.
        for (int team : {change.before.team_index, change.after.team_index}) {
            if (team >= 0) touched.push_back(team);
        }
    }
    // unique removes only adjacent repeats, so the sort has to come first: 7, 3, 3 becomes 3, 7.
    std::ranges::sort(touched);
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

void ChangeLog::player_changing(const EditorState& state, int index) {
    report(changes_.players, players_reported_, state.Players, index);
}

void ChangeLog::team_changing(const EditorState& state, int index) {
    report(changes_.teams, teams_reported_, state.Teams, index);
}

RecordChanges ChangeLog::finish(const EditorState& state) {
    take_afters(changes_.players, state.Players);
    take_afters(changes_.teams, state.Teams);
    RecordChanges done = std::move(changes_);
    changes_ = RecordChanges{};
    // With old marks left in place, report would take these records as already saved and the next
    // step would miss them.
    players_reported_.clear();
    teams_reported_.clear();
    return done;
}

}  // namespace fe
