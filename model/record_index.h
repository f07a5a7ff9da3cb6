// Look-ups by ID, built once per load. Every answer is the one the linear
// scan in array order would give (first match wins), without the scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe {

struct SquadPlace {
    int team_index = -1;  // -1: in no squad
    int slot = 0;
};

// A map from 32-bit IDs that is filled and then read: open addressing in one
// array (no allocation per entry, which for 30000 players cost more than
// the look-ups). The first value given for an ID stays.
template <typename Value>
class IdMap {
public:
    // Empties the map, with room for `expected` IDs before it grows.
    void reset(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2) capacity *= 2;
        std::vector<Slot>(capacity).swap(slots_);
        size_ = 0;
    }
    void clear() {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }
    void insert_first(std::uint32_t id, const Value& value) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        Slot& slot = slots_[probe(id)];
        if (slot.used) return;
        slot = {id, true, value};
        ++size_;
    }
    const Value* find(std::uint32_t id) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = slots_[probe(id)];
        return slot.used ? &slot.value : nullptr;
    }

private:
    struct Slot {
        std::uint32_t id = 0;
        bool used = false;
        Value value{};
    };
    // The slot that holds `id`, or the free slot where it would go.
    std::size_t probe(std::uint32_t id) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>((std::uint64_t{id} * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (slots_[at].used && slots_[at].id != id) at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        reset(old.size() + 1);
        for (const Slot& slot : old) {
            if (slot.used) insert_first(slot.id, slot.value);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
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
    IdMap<int> player_by_id_;
    IdMap<int> team_by_id_;
    IdMap<SquadPlace> squad_place_;
};

// Team look-up for readers that run while the team array is still filling
// (squad lists and tactics at load): first match in array order.
int find_team_by_id(const std::vector<TeamEntry>& teams, const RecordIndex* index, std::uint32_t team_id);

}  // namespace fe
