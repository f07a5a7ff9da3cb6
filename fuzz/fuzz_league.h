// A loaded league for the fuzz targets and their seeds: the demo league of a
// generation, decoded by the real loader, built once per generation.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "edit_io/edit_file.h"
#include "tests/support/demo_league.h"

namespace fe::fuzz {

// Accepts generations 16 to 21, which map to slots 0 to 5; the index is not checked. The reference
// stays valid for the rest of the run, and later calls return the same object.
inline const EditorState& league(int generation) {
    static std::array<EditorState, 6> states;
    static std::array<bool, 6> built{};
    const std::size_t slot = static_cast<std::size_t>(generation - 16);
    if (!built[slot]) {
        const std::vector<std::uint8_t> payload = fixtures::build_payload(fixtures::demo_league(generation), 7);
        DecodedRecords records;
        if (decode_payload(generation, payload, records) != 0) std::abort();
        states[slot].GameVersion = generation;
        states[slot].Players = std::move(records.players);
        states[slot].Teams = std::move(records.teams);
        states[slot].Index = std::move(records.index);
        // Counted from the vectors in the state, as those in records have been moved from.
        states[slot].PlayerCount = static_cast<int>(states[slot].Players.size());
        states[slot].TeamCount = static_cast<int>(states[slot].Teams.size());
        built[slot] = true;
    }
    return states[slot];
}

// Compares players and teams by position, so the same records in another order count as different.
// The sizes come first, which keeps the index valid in both; GameVersion and Index are not
// compared.
inline bool same_records(const EditorState& a, const EditorState& b) {
    if (a.Players.size() != b.Players.size() || a.Teams.size() != b.Teams.size()) return false;
    for (std::size_t i = 0; i < a.Players.size(); ++i) {
        if (!a.Players[i].equals(b.Players[i])) return false;
    }
    for (std::size_t i = 0; i < a.Teams.size(); ++i) {
        if (!a.Teams[i].equals(b.Teams[i])) return false;
    }
    return true;
}

}  // namespace fe::fuzz
