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
// the look-ups). The first value given for an ID stays. Which slots are
// taken is kept in a bit set beside the array, so that a slot is no larger
// than its ID and value and a probe of a free slot reads only the bit set.
template <typename Value>
class IdMap {
public:
    // Empties the map, with room for `expected` IDs before it grows.
    void reset(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2) capacity *= 2;
        std::vector<Slot>(capacity).swap(slots_);
        std::vector<std::uint64_t>((capacity + 63) / 64).swap(used_);
        size_ = 0;
    }
    void clear() {
        std::vector<Slot>().swap(slots_);
        std::vector<std::uint64_t>().swap(used_);
        size_ = 0;
    }
    void insert_first(std::uint32_t id, const Value& value) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        const std::size_t at = probe(id);
        if (used(at)) return;
        slots_[at] = {id, value};
        used_[at / 64] |= std::uint64_t{1} << (at % 64);
        ++size_;
    }
    const Value* find(std::uint32_t id) const {
        if (slots_.empty()) return nullptr;
        const std::size_t at = probe(id);
        return used(at) ? &slots_[at].value : nullptr;
    }
    // Asks for the slot where a look-up or insertion of `id` begins to be
    // brought into the cache: a loop over many IDs that knows its next ones
    // overlaps their cache misses instead of waiting for each in turn.
    void prefetch(std::uint32_t id) const {
#if defined(__GNUC__)
        if (!slots_.empty()) __builtin_prefetch(&slots_[home(id)]);
#else
        (void)id;
#endif
    }

private:
    struct Slot {
        std::uint32_t id = 0;
        Value value{};
    };
    bool used(std::size_t at) const { return (used_[at / 64] >> (at % 64)) & 1; }
    std::size_t home(std::uint32_t id) const {
        return static_cast<std::size_t>((std::uint64_t{id} * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }
    // The slot that holds `id`, or the free slot where it would go.
    std::size_t probe(std::uint32_t id) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = home(id);
        while (used(at) && slots_[at].id != id) at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old;
        std::vector<std::uint64_t> old_used;
        old.swap(slots_);
        old_used.swap(used_);
        reset(old.size() + 1);
        for (std::size_t at = 0; at < old.size(); ++at) {
            if ((old_used[at / 64] >> (at % 64)) & 1) insert_first(old[at].id, old[at].value);
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::uint64_t> used_;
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
    // squad_place of every player in array order, given to each(i, place):
    // the look-ups of a whole array, overlapped.
    template <typename Each>
    void for_each_squad_place(const std::vector<PlayerEntry>& players, Each each) const {
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (i + kLookAhead < players.size()) squad_place_.prefetch(players[i + kLookAhead].player_id);
            each(i, squad_place(players[i].player_id));
        }
    }

private:
    // How many IDs ahead a loop over many of them asks for their slots.
    static constexpr std::size_t kLookAhead = 16;

    IdMap<int> player_by_id_;
    IdMap<int> team_by_id_;
    // A squad place kept as team index * kSquadSlots + slot: half the slot
    // size of SquadPlace itself.
    IdMap<std::uint32_t> squad_place_;
};

// Team look-up for readers that run while the team array is still filling
// (squad lists and tactics at load): first match in array order.
int find_team_by_id(const std::vector<TeamEntry>& teams, const RecordIndex* index, std::uint32_t team_id);

}  // namespace fe
