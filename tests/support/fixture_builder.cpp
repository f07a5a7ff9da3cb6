/*
 * Turns in-memory player and team records into payload bytes, and those bytes into an encrypted
 * image or back into decoded records. build_payload takes offsets and sizes from the generation's
 * codec, lays down filler, then writes counts and records over it. decoded_state sends that
 * payload through the decoder, while encrypt_payload passes a finished payload to the bound
 * library or to the strict format. The filler cache is the only state kept between calls, and a
 * mutex guards it.
 */
#include "tests/support/fixture_builder.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "edit_io/bit_stream.h"
#include "edit_io/edit_file.h"
#include "edit_io/generation_codec.h"
#include "model/text.h"
#include "tests/crypter/strict/strict_format.h"

namespace fe::fixtures {

namespace {

// The payload's whole words get seed's mt19937 words, little-endian. Each
// seed's filler is made once per process (again when a longer one is asked
// for): the tests fill payloads of up to 10 MB many times, which was slow in
// the sanitizers' unoptimised builds.
void fill(std::vector<std::uint8_t>& payload, std::uint32_t seed) {
    // Seed 0 leaves the payload as it was allocated, all zero.
    if (seed == 0) return;
    static std::mutex guard;
    static std::map<std::uint32_t, std::vector<std::uint8_t>> fillers;
    // Rounds down to whole words: a payload of 10 bytes gets 8 filler bytes and its last 2 stay
    // zero.
    const std::size_t words = payload.size() / 4 * 4;
    // Held until the copy below is done, because another thread asking for a longer filler of the
    // same seed would reassign the vector being read.
    const std::lock_guard<std::mutex> lock(guard);
    std::vector<std::uint8_t>& filler = fillers[seed];
    // The generator restarts from the seed, so a longer filler begins with the same bytes as the
    // shorter one it replaces.
    if (filler.size() < words) {
        filler.assign(words, 0);
        std::mt19937 random(seed);
        for (std::size_t i = 0; i < words; i += 4) write_u32le(filler.data() + i, random());
    }
    std::copy_n(filler.begin(), words, payload.begin());
}

}  // namespace

std::vector<std::uint8_t> build_payload(const EditFixture& fixture, std::uint32_t filler_seed) {
    const GenerationCodec* codec = codec_for(fixture.generation);
    if (!codec) return {};
    const GenerationFormat& f = codec->format();
    std::vector<std::uint8_t> payload(codec->payload_end(fixture.teams.size()), 0);
    // Has to come before every other write, since it covers the payload from its first byte and
    // would wipe out counts and records.
    fill(payload, filler_seed);
    // Both counts are stored in 16 bits, so a fixture must stay within 65535 players and 65535
    // teams.
    write_u16le(payload.data() + f.player_count_at, static_cast<std::uint16_t>(fixture.players.size()));
    write_u16le(payload.data() + f.team_count_at, static_cast<std::uint16_t>(fixture.teams.size()));

    // Every record is written whatever its flags say.
    std::vector<PlayerEntry> players = fixture.players;
    for (PlayerEntry& p : players) { p.modified = 1; p.shown = 1; }
    // A zero offset means the generation gets no owner IDs here. Otherwise record i starts at i
    // times the record size and opens with the ID of player i, so both sections share one order.
    if (f.appearance_start) {  // appearance records name their owner
        for (std::size_t i = 0; i < players.size(); ++i) {
            write_u32le(payload.data() + f.appearance_start + i * f.appearance.size, players[i].player_id);
        }
    }
    MutablePayload span(payload);
    codec->write_player_section(span, players);
    // Each section has its own cursor, set once before the loop. The loop never moves them itself
    // and relies on the codec calls to advance them from team to team.
    std::size_t teams_cursor = f.teams_start;
    std::size_t squads_cursor = f.squads_start;
    std::size_t tactics_cursor = f.tactics_start;
    for (TeamEntry team : fixture.teams) {
        team.modified = 1;
        team.shown = 1;
        codec->write_team(span, teams_cursor, team);
        codec->write_squad_list(span, squads_cursor, team);
        codec->build_tactics(span, tactics_cursor, team);
    }
    return payload;
}

bool can_encrypt_payloads(const CrypterLibrary& crypter) {
    return crypter.set_for(21).set_payload || strict_crypter::is_strict_key(crypter.key_for(21));
}

std::vector<std::uint8_t> encrypt_payload(const CrypterLibrary& crypter, int generation,
                                          const std::vector<std::uint8_t>& payload) {
    const CrypterSet& set = crypter.set_for(generation);
    // The strict test library has only the contract's exports: its images are
    // made from its format, which the tests know.
    if (!set.set_payload && strict_crypter::is_strict_key(crypter.key_for(generation)))
        return strict_crypter::image_of(crypter.key_for(generation), payload);
    if (!set.set_payload) return {};
    // A created descriptor is destroyed whether or not the later steps succeed, and the encrypted
    // bytes are copied into the image before that happens.
    void* descriptor = set.create();
    std::vector<std::uint8_t> image;
    if (descriptor && set.set_payload(descriptor, payload.data(), static_cast<std::uint32_t>(payload.size())) == 0) {
        std::uint32_t length = 0;
        const std::uint8_t* bytes = set.encrypt(descriptor, &length, crypter.key_for(generation));
        if (bytes) image.assign(bytes, bytes + length);
    }
    if (descriptor) set.destroy(descriptor);
    return image;
}

EditFixture full_size_league(int generation, std::size_t players) {
    EditFixture f;
    f.generation = generation;
    const GenerationCodec* codec = codec_for(generation);
    if (!codec) return f;
    // A request above the generation's capacity is cut down to it without notice, so callers
    // should count the returned players.
    players = std::min(players, codec->player_capacity());
    const std::size_t teams = codec->team_capacity();
    for (std::uint32_t i = 0; i < players; ++i) {
        f.players.push_back(make_player(1 + i, u"Player " + utf8_to_utf16(std::to_string(1 + i))));
    }
    for (std::uint32_t t = 0; t < teams; ++t) {
        std::vector<std::uint32_t> squad;
        // IDs run on from team to team: with 40 slots, team 2 gets 81 to 120. When the players run
        // out, that squad stays short and later teams are still added with empty squads.
        for (std::uint32_t s = 0; s < kSquadSlots && t * kSquadSlots + s < players; ++s) squad.push_back(1 + t * kSquadSlots + s);
        f.teams.push_back(make_team(10 + t, u"Team " + utf8_to_utf16(std::to_string(t)), squad));
    }
    return f;
}

EditorState decoded_state(const EditFixture& fixture) {
    DecodedRecords records;
    decode_payload(fixture.generation, build_payload(fixture), records);
    EditorState state;
    state.GameVersion = fixture.generation;
    state.Players = std::move(records.players);
    state.Teams = std::move(records.teams);
    // Counted from the state's own vectors, as the decoded ones have just been moved from.
    state.PlayerCount = int(state.Players.size());
    state.TeamCount = int(state.Teams.size());
    state.Index = std::move(records.index);
    return state;
}

void set_name(PlayerEntry& player, const std::u16string& name) { store_text16(player.name, 61, name); }

void set_team_name(TeamEntry& team, const std::u16string& name) { store_text16(team.team_name, 70, name); }

PlayerEntry make_player(std::uint32_t id, const std::u16string& name) {
    PlayerEntry p;
    p.player_id = id;
    set_name(p, name);
    p.height = 180;
    p.weight = 75;
    p.age = 25;
    p.nationality = 1;
    return p;
}

TeamEntry make_team(std::uint32_t id, const std::u16string& name, const std::vector<std::uint32_t>& squad) {
    TeamEntry t;
    t.team_id = id;
    set_team_name(t, name);
    // IDs past the 40th are dropped. Shirt numbers follow the slot, so slot 0 wears 1, and unused
    // slots keep the entry's defaults.
    for (std::size_t i = 0; i < squad.size() && i < 40; ++i) {
        t.squad_ids[i] = squad[i];
        t.shirt_numbers[i] = static_cast<std::uint16_t>(i + 1);
    }
    return t;
}

}  // namespace fe::fixtures
