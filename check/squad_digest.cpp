#include "check/squad_digest.h"

#include <algorithm>
#include <array>

namespace fe {

namespace {

// Whether the players of a common slot differ, as players_differ of the
// records would tell.
bool slot_differs(const RecordSet& a, const TeamEntry& team_a, const SquadDigest& b, const DigestTeam& team_b,
                  int slot) {
    const DigestSlot& slot_b = b.squad(team_b)[static_cast<std::size_t>(slot)];
    const PlayerEntry* pa = slot_player(a, team_a, slot);
    return pa && slot_b.has_player && player_digest(*pa, b.key) != slot_b.digest;
}

// The first slot from `from` on whose players differ, or -1.
int next_changed_slot(const RecordSet& a, const TeamEntry& team_a, const SquadDigest& b, const DigestTeam& team_b,
                      int from) {
    return next_differing_slot(team_a.squad_size, team_b.squad_size, from,
                               [&](int slot) { return slot_differs(a, team_a, b, team_b, slot); });
}

// The compared bytes of a player in registry order: runs of neighbouring
// fields compared whole, and each text on its own (up to its terminator).
struct ComparedRun {
    std::size_t offset = 0;
    std::size_t size = 0;
    const FieldInfo* text = nullptr;
};

const std::vector<ComparedRun>& compared_runs() {
    static const std::vector<ComparedRun> runs = [] {
        std::vector<ComparedRun> out;
        const PlayerEntry sample;
        for (const FieldInfo& field : player_fields()) {
            if (!field.compared) continue;
            if (field.is_text()) {
                out.push_back({field.offset, 0, &field});
                continue;
            }
            const std::size_t size = compared_bytes(&sample, field).size();
            if (!out.empty() && !out.back().text && out.back().offset + out.back().size == field.offset) {
                out.back().size += size;
            } else {
                out.push_back({field.offset, size, nullptr});
            }
        }
        return out;
    }();
    return runs;
}

void sort_unique(std::vector<std::uint32_t>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace

std::uint64_t player_digest(const PlayerEntry& player, const SipKey& key) {
    // Most fields are a byte long and the hash takes whole words best: the
    // bytes are gathered first, neighbouring fields in one copy.
    SipHash24 hash(key);
    std::array<std::uint8_t, 512> gathered;
    std::size_t used = 0;
    const auto add = [&](std::span<const std::uint8_t> bytes) {
        if (used + bytes.size() > gathered.size()) {
            hash.update({gathered.data(), used});
            used = 0;
        }
        if (bytes.size() > gathered.size()) return hash.update(bytes);
        std::copy(bytes.begin(), bytes.end(), gathered.begin() + static_cast<std::ptrdiff_t>(used));
        used += bytes.size();
    };
    const auto* record = reinterpret_cast<const std::uint8_t*>(&player);
    for (const ComparedRun& run : compared_runs()) {
        if (!run.text) {
            add({record + run.offset, run.size});
            continue;
        }
        const std::span<const unsigned char> bytes = compared_bytes(&player, *run.text);
        // A text's length goes first, so that where one field ends and the
        // next begins cannot shift between two players.
        const std::uint8_t length[2] = {static_cast<std::uint8_t>(bytes.size()),
                                        static_cast<std::uint8_t>(bytes.size() >> 8)};
        add(length);
        add(bytes);
    }
    hash.update({gathered.data(), used});
    return hash.finish();
}

SquadDigest digest_squads(const RecordSet& records, const SipKey& key) {
    SquadDigest digest;
    digest.key = key;
    digest.teams.reserve(records.teams.size());
    for (const TeamEntry& team : records.teams) {
        DigestTeam entry{team.team_id, team.squad_size, digest.slots.size(),
                         static_cast<std::size_t>(std::clamp(team.squad_size, 0, kSquadSlots))};
        for (std::size_t slot = 0; slot < entry.slot_count; ++slot) {
            const PlayerEntry* player = slot_player(records, team, static_cast<int>(slot));
            digest.slots.push_back({team.squad_ids[slot], player != nullptr, player ? player_digest(*player, key) : 0});
        }
        digest.teams.push_back(entry);
    }
    return digest;
}

ComparisonOutline outline_comparison(const RecordSet& a, const SquadDigest& b) {
    return outline_team_pairs(a.teams, b.teams, [&](std::size_t t, int slot) {
        return slot_differs(a, a.teams[t], b, b.teams[t], slot);
    });
}

ChangedPlayers changed_players(const RecordSet& a, const SquadDigest& b, const ComparisonOutline& outline) {
    ChangedPlayers players;
    for (std::size_t t : outline.teams) {
        const TeamEntry& team_a = a.teams[t];
        const DigestTeam& team_b = b.teams[t];
        for (int slot = next_changed_slot(a, team_a, b, team_b, 0); slot >= 0;
             slot = next_changed_slot(a, team_a, b, team_b, slot + 1)) {
            players.a_ids.push_back(team_a.squad_ids[slot]);
            players.b_ids.push_back(b.squad(team_b)[static_cast<std::size_t>(slot)].player_id);
        }
    }
    sort_unique(players.a_ids);
    sort_unique(players.b_ids);
    return players;
}

}  // namespace fe
