#include "tools/team_members.h"

#include <algorithm>

namespace fe {

int leading_squad_count(const TeamEntry& team) {
    int n = 0;
    while (n < kSquadSlots && team.squad_ids[n] != 0) ++n;
    return n;
}

std::vector<int> team_members(const RecordSet& records, const TeamEntry& team) {
    const std::size_t n = static_cast<std::size_t>(leading_squad_count(team));
    std::vector<std::uint32_t> ids(team.squad_ids, team.squad_ids + n);
    std::sort(ids.begin(), ids.end());
    std::vector<int> members;
    members.reserve(n);
    // Every record whose ID is listed counts, a second record with the same
    // ID too, until there are as many members as listed IDs: stored squad
    // files depend on exactly this order.
    for (std::size_t index = 0; index < records.players.size() && members.size() < n; ++index) {
        if (std::binary_search(ids.begin(), ids.end(), records.players[index].player_id)) {
            members.push_back(static_cast<int>(index));
        }
    }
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
