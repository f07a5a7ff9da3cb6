// A loaded-looking EditorState built straight from records, as loading
// leaves it: counts, squad sizes, the ID look-ups and the player-to-team links.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/editor_state.h"
#include "model/text.h"
#include "tests/support/fixture_builder.h"

namespace fe::testing {

// Works in two passes, since the player links are read back from the index and the index is built
// from the squads.
inline void finish_records(std::vector<PlayerEntry>& players, std::vector<TeamEntry>& teams, RecordIndex& index) {
    for (TeamEntry& team : teams) {
        // Counts nonzero IDs over the whole array, so a gap lowers the count without ending it:
        // squad 3, 1, 0, 5, 6 gives 4.
        team.squad_size = static_cast<std::int32_t>(
            std::count_if(std::begin(team.squad_ids), std::end(team.squad_ids), [](std::uint32_t id) { return id; }));
    }
    // Must come before the player loop, which asks this index for each player's place.
    index.rebuild(players, teams);
    for (PlayerEntry& player : players) {
        const SquadPlace place = index.squad_place(player.player_id);
        player.team_index = place.team_index;
        // A negative team index means no squad; the slot is then set to 0.
        player.squad_slot = place.team_index < 0 ? 0 : place.slot;
        player.shown = place.team_index >= 0;
    }
}

inline EditorState make_state(int generation, std::vector<PlayerEntry> players, std::vector<TeamEntry> teams) {
    EditorState state;
    state.GameVersion = generation;
    state.Players = std::move(players);
    state.Teams = std::move(teams);
    // Read from the state's own vector, because the parameter has been moved from.
    state.PlayerCount = static_cast<int>(state.Players.size());
    state.TeamCount = static_cast<int>(state.Teams.size());
    finish_records(state.Players, state.Teams, state.Index);
    return state;
}

inline std::u16string name_of(const PlayerEntry& player) {
    // Copies the characters, so the result doesn't point into the record.
    return std::u16string(text16_view(player.name, std::size(player.name)));
}

// Indices of the records marked modified.
inline std::vector<int> modified_players(const EditorState& state) {
    std::vector<int> out;
    for (int i = 0; i < state.PlayerCount; ++i) {
        if (state.Players[static_cast<std::size_t>(i)].modified) out.push_back(i);
    }
    return out;
}

}  // namespace fe::testing
