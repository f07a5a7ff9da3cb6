// Builds decrypted EDIT payloads of any supported generation from records,
// and encrypts them with the crypter library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"
#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe::fixtures {

struct EditFixture {
    int generation = 21;
    std::vector<PlayerEntry> players;
    std::vector<TeamEntry> teams;
};

// The payload of `fixture`: header counts, then every record written by the
// generation's codec. Bytes no record sets are zero, or pseudo-random from
// `filler_seed` when it is non-zero (to show that unknown bytes survive).
std::vector<std::uint8_t> build_payload(const EditFixture& fixture, std::uint32_t filler_seed = 0);

// Whether encrypt_payload can make images with this library: ours (it has
// setPayload) or the strict test library (whose format the tests know).
bool can_encrypt_payloads(const CrypterLibrary& crypter);

// Encrypts a payload into a file image; empty when the library cannot.
std::vector<std::uint8_t> encrypt_payload(const CrypterLibrary& crypter, int generation,
                                          const std::vector<std::uint8_t>& payload);

// A player and a team with readable defaults.
PlayerEntry make_player(std::uint32_t id, const std::u16string& name);
TeamEntry make_team(std::uint32_t id, const std::u16string& name, const std::vector<std::uint32_t>& squad);

// A full database: `players` players (30000 by default) in as many teams of
// up to 40 as the generation's squad section holds.
EditFixture full_size_league(int generation, std::size_t players = 30000);

// The records of `fixture` as a load decodes and links them (no file, no
// payload kept): for tests and benchmarks of what works on records alone.
EditorState decoded_state(const EditFixture& fixture);

void set_name(PlayerEntry& player, const std::u16string& name);
void set_team_name(TeamEntry& team, const std::u16string& name);

}  // namespace fe::fixtures
