#include "tools/team_members.h"

#include <algorithm>

namespace fe {

int leading_squad_count(const TeamEntry& team) {
    int n = 0;
    while (n < kSquadSlots && team.squad_ids[n] != 0) ++n;
    return n;
}

std::vector<int> team_members(const RecordSet& records, const TeamEntry& team) {
    const int n = leading_squad_count(team);
    std::vector<int> members;
    members.reserve(static_cast<std::size_t>(n));
    for (int slot = 0; slot < n; ++slot) {
        const int index = records.index.player_by_id(team.squad_ids[slot]);
        if (index >= 0) members.push_back(index);
    }
    // A squad may list an ID twice; the record is still one member.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    return members;
}

std::vector<int> team_members(const EditorState& state, int team_index) {
    if (!state.valid_team(team_index)) return {};
    return team_members(records_of(state), state.Teams[static_cast<std::size_t>(team_index)]);
}

std::vector<int> team_mates(const EditorState& state, int team_index, std::uint32_t shown_player_id) {
    std::vector<int> mates;
    if (!state.valid_team(team_index)) return mates;
    const TeamEntry& team = state.Teams[static_cast<std::size_t>(team_index)];
    for (std::uint32_t id : team.squad_ids) {
        if (id == 0 || id == shown_player_id) continue;
        const int index = state.Index.player_by_id(id);
        if (index >= 0) mates.push_back(index);
    }
    return mates;
}

}  // namespace fe
