// Look-ups by ID, built once per load. Every answer is the one the linear
// scan in array order would give (first match wins), without the scan.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe {

struct SquadPlace {
    int team_index = -1;  // -1: in no squad
    int slot = 0;
};

class RecordIndex {
public:
    // Rebuilds every map from the arrays.
    void rebuild(const std::vector<PlayerEntry>& players, const std::vector<TeamEntry>& teams);
    // Rebuilds the team-ID and squad maps only: call after squads or team IDs change.
    void rebuild_teams(const std::vector<TeamEntry>& teams);
    // Rebuilds the team-ID map only (while the squad lists are still being read).
    void rebuild_team_ids(const std::vector<TeamEntry>& teams);
    void clear();

    // Index of the first player with this ID, or -1.
    int player_by_id(std::uint32_t player_id) const;
    // Index of the first team with this ID, or -1.
    int team_by_id(std::uint32_t team_id) const;
    // First team (array order) and slot (0..39) whose squad lists this ID.
    SquadPlace squad_place(std::uint32_t player_id) const;

private:
    std::unordered_map<std::uint32_t, int> player_by_id_;
    std::unordered_map<std::uint32_t, int> team_by_id_;
    std::unordered_map<std::uint32_t, SquadPlace> squad_place_;
};

// Team look-up for readers that run while the team array is still filling
// (squad lists and tactics at load): first match in array order.
int find_team_by_id(const std::vector<TeamEntry>& teams, const RecordIndex* index, std::uint32_t team_id);

}  // namespace fe
