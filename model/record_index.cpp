/*
 * Fills the ID maps from the player and team arrays and answers look-ups from them. The maps hold
 * positions, not pointers, and do not follow later edits, so a rebuild is due after IDs, order or
 * squads change. Arrays are walked in ascending order because insert_first keeps the earliest
 * entry for a duplicate ID.
 */
#include "model/record_index.h"

namespace fe {

void RecordIndex::rebuild(const std::vector<PlayerEntry>& players, const std::vector<TeamEntry>& teams) {
    // The nullptr selects the template overload and switches off its squad place reports.
    rebuild(players, teams, nullptr);
}

void RecordIndex::rebuild_team_ids(const std::vector<TeamEntry>& teams) {
    team_by_id_.reset(teams.size());
    for (int t = 0; t < static_cast<int>(teams.size()); ++t) {
        team_by_id_.insert_first(teams[static_cast<std::size_t>(t)].team_id, t);
    }
}

void RecordIndex::rebuild_teams(const std::vector<TeamEntry>& teams) {
    rebuild_team_ids(teams);
    squad_place_.reset(teams.size() * kSquadSlots);  // as many IDs as slots at most
    for (int t = 0; t < static_cast<int>(teams.size()); ++t) {
        const TeamEntry& team = teams[static_cast<std::size_t>(t)];
        const TeamEntry* next = t + 1 < static_cast<int>(teams.size()) ? &team + 1 : nullptr;
        // Empty slots (ID 0) are indexed too: the scan would match them for a
        // player whose ID is 0.
        for (int slot = 0; slot < kSquadSlots; ++slot) {
            // Hints the same slot of the next team, one whole squad ahead of its insertion.
            if (next) squad_place_.prefetch(next->squad_ids[slot]);
            // With 40 slots, team 2 slot 5 is stored as 85; squad_place gets back 85 / 40 = 2 and
            // 85 % 40 = 5.
            squad_place_.insert_first(team.squad_ids[slot], static_cast<std::uint32_t>(t * kSquadSlots + slot));
        }
    }
}

void RecordIndex::clear() {
    player_by_id_.clear();
    team_by_id_.clear();
    squad_place_.clear();
}

int RecordIndex::player_by_id(std::uint32_t player_id) const {
    const int* index = player_by_id_.find(player_id);
    return index ? *index : -1;
}

int RecordIndex::team_by_id(std::uint32_t team_id) const {
    const int* index = team_by_id_.find(team_id);
    return index ? *index : -1;
}

SquadPlace RecordIndex::squad_place(std::uint32_t player_id) const {
    const std::uint32_t* place = squad_place_.find(player_id);
    if (!place) return SquadPlace{};
    return {static_cast<int>(*place / kSquadSlots), static_cast<int>(*place % kSquadSlots)};
}

// A given index must already hold the current team IDs; with null the array itself is scanned,
// which needs no preparation.
int find_team_by_id(const std::vector<TeamEntry>& teams, const RecordIndex* index, std::uint32_t team_id) {
    if (index) return index->team_by_id(team_id);
    for (int t = 0; t < static_cast<int>(teams.size()); ++t) {
        if (teams[static_cast<std::size_t>(t)].team_id == team_id) return t;
    }
    return -1;
}

}  // namespace fe
