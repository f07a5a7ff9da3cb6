// Look-ups by ID, built once per load. Every answer is the one the linear
// scan in array order would give (first match wins), without the scan.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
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
// The array is kept at most three quarters full and sized to that, not to a
// power of two: for 30000 IDs it takes 40000 slots instead of 65536, and each
// page of fresh memory costs its first touch.
template <typename Value>
class IdMap {
public:
    // Empties the map, with room for `expected` IDs before it grows.
    void reset(std::size_t expected) {
        const std::size_t capacity = std::max<std::size_t>(16, expected + expected / 3 + 1);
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
        if ((size_ + 1) * 4 > slots_.size() * 3) grow();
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
    // The ID's hash (its product with a 64-bit odd constant, high half)
    // scaled to the array's size.
    std::size_t home(std::uint32_t id) const {
        const std::uint64_t hash = (std::uint64_t{id} * 0x9E3779B97F4A7C15ull) >> 32;
        return static_cast<std::size_t>((hash * slots_.size()) >> 32);
    }
    // The slot that holds `id`, or the free slot where it would go.
    std::size_t probe(std::uint32_t id) const {
        std::size_t at = home(id);
        while (used(at) && slots_[at].id != id) {
            if (++at == slots_.size()) at = 0;
        }
        return at;
    }
    void grow() {
        std::vector<Slot> old;
        std::vector<std::uint64_t> old_used;
        old.swap(slots_);
        old_used.swap(used_);
        reset(old.size() * 2);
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
    // The same, telling each(i, place) the squad place of player i as its ID
    // is indexed: one pass over the players for both (the team maps are
    // built first).
    template <typename Each>
    void rebuild(const std::vector<PlayerEntry>& players, const std::vector<TeamEntry>& teams, Each each) {
        constexpr bool kTells = !std::is_same_v<Each, std::nullptr_t>;  // rebuild without `each` passes nullptr
        rebuild_teams(teams);
        player_by_id_.reset(players.size());
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (i + kLookAhead < players.size()) {
                const std::uint32_t ahead = players[i + kLookAhead].player_id;
                player_by_id_.prefetch(ahead);
                if constexpr (kTells) squad_place_.prefetch(ahead);
            }
            const std::uint32_t id = players[i].player_id;
            player_by_id_.insert_first(id, static_cast<int>(i));
            if constexpr (kTells) each(i, squad_place(id));
        }
    }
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
