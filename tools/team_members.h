// Who belongs to a team, in the two orders the editor uses.
#pragma once

#include <cstdint>
#include <vector>

#include "model/editor_state.h"

namespace fe {

// The records a team operation reads: a loaded file's or a second file's.
struct RecordSet {
    const std::vector<PlayerEntry>& players;
    const std::vector<TeamEntry>& teams;
    const RecordIndex& index;
};

inline RecordSet records_of(const EditorState& state) { return {state.Players, state.Teams, state.Index}; }

// Squad entries before the first empty slot (at most 40).
int leading_squad_count(const TeamEntry& team);

// Team members in list order: walking PlayerEntry in index order, every
// record whose ID is among the team's n leading squad IDs, until n are found
// (the order of the team's player list, the squad settings file and the team
// stat update). Two records with one ID can both be members.
std::vector<int> team_members(const RecordSet& records, const TeamEntry& team);
std::vector<int> team_members(const EditorState& state, int team_index);

// Team-mates of a shown player: the first record of every non-empty squad
// entry of all 40 slots (gaps do not stop the walk), except entries equal to
// `shown_player_id`; 0 excludes nobody, since empty slots are skipped anyway.
// Squad order; entries with no record are skipped.
std::vector<int> team_mates(const EditorState& state, int team_index, std::uint32_t shown_player_id);

}  // namespace fe
