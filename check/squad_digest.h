// A file's squads reduced to what a comparison with it decides on, in a
// small part of its records' memory: per team its ID and squad size, per
// squad slot the player's ID and a keyed digest of that player's compared
// fields. Players digest alike where PlayerEntry::equals holds between them;
// unequal players digest alike by chance once in 2^64, and never by design,
// since the key is drawn afresh for each digest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/edit_comparison.h"
#include "support/keyed_hash.h"

namespace fe {

// The digest of what PlayerEntry::equals compares: the compared fields, each
// text up to its terminator.
std::uint64_t player_digest(const PlayerEntry& player, const SipKey& key);

struct DigestSlot {
    std::uint32_t player_id = 0;  // the squad entry
    bool has_player = false;      // some record carries the ID
    std::uint64_t digest = 0;     // of that record, when there is one
};

struct DigestTeam {
    std::uint32_t team_id = 0;
    int squad_size = 0;
    std::size_t first_slot = 0;  // in SquadDigest::slots
    std::size_t slot_count = 0;  // the slots a pairing can compare: squad_size, at most 40
};

struct SquadDigest {
    SipKey key;
    std::vector<DigestTeam> teams;  // in record order
    std::vector<DigestSlot> slots;

    std::span<const DigestSlot> squad(const DigestTeam& team) const { return {slots.data() + team.first_slot, team.slot_count}; }
};

SquadDigest digest_squads(const RecordSet& records, const SipKey& key);

// outline_comparison of `a` with the records `b` was digested from.
ComparisonOutline outline_comparison(const RecordSet& a, const SquadDigest& b);

// The players the details of the outline's teams are written from: of every
// slot whose players differ, A's player ID and B's (each sorted, no repeats).
struct ChangedPlayers {
    std::vector<std::uint32_t> a_ids;
    std::vector<std::uint32_t> b_ids;
};
ChangedPlayers changed_players(const RecordSet& a, const SquadDigest& b, const ComparisonOutline& outline);

}  // namespace fe
