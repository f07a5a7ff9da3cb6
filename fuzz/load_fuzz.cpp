// The loader on raw payloads of every generation, bypassing the cipher.
//
// The input describes a payload rather than being one (a real payload is
// megabytes of mostly section space): byte 0 picks the generation, bytes 1-4
// the two header counts, bytes 5-6 how much to cut off the end, and the rest
// is spread over the starts of the sections. Bytes past the payload's length
// are poisoned, so any read beyond it is reported.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "edit_io/bit_stream.h"
#include "edit_io/edit_file.h"
#include "edit_io/generation_codec.h"

namespace {

constexpr std::size_t kMaxTeams = 64;

std::uint16_t pick_count(const std::uint8_t* p, std::size_t small_limit) {
    const std::uint16_t raw = fe::read_u16le(p);
    return (raw & 0x8000) ? raw : static_cast<std::uint16_t>(raw % small_limit);  // mostly small, sometimes anything
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return 0;
    const int generation = 16 + data[0] % 6;
    const fe::GenerationCodec* codec = fe::codec_for(generation);
    if (!codec) return 0;
    const fe::GenerationFormat& f = codec->format();

    static std::vector<std::uint8_t> buffer(40'000'000);
    const std::uint16_t players = pick_count(data + 1, 200);
    const std::uint16_t teams = pick_count(data + 3, kMaxTeams);
    const std::size_t full = codec->payload_end(std::min<std::size_t>(teams, kMaxTeams));
    const std::size_t cut = fe::read_u16le(data + 5) % 1024 * ((data[5] & 1) ? 1u : 0u);
    const std::size_t length = std::min(full > cut ? full - cut : 0, buffer.size());

    ASAN_UNPOISON_MEMORY_REGION(buffer.data(), buffer.size());
    std::memset(buffer.data(), 0, length);
    const std::size_t starts[] = {f.players_start, f.appearance_start, f.teams_start, f.squads_start, f.tactics_start};
    const std::uint8_t* rest = data + 7;
    const std::size_t rest_size = size - 7;
    const std::size_t chunk = rest_size / 5 + 1;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t from = std::min(rest_size, k * chunk);
        const std::size_t n = std::min(rest_size - from, chunk);
        if (starts[k] == 0 || starts[k] >= length) continue;
        std::memcpy(buffer.data() + starts[k], rest + from, std::min(n, length - starts[k]));
    }
    if (length >= f.team_count_at + 2) {
        fe::write_u16le(buffer.data() + f.player_count_at, players);
        fe::write_u16le(buffer.data() + f.team_count_at, teams);
    }
    ASAN_POISON_MEMORY_REGION(buffer.data() + length, buffer.size() - length);

    fe::DecodedRecords records;
    const int code = fe::decode_payload(generation, {buffer.data(), length}, records);
    if (code == 0) {
        // A decoded file must encode back into the same payload without faults.
        fe::EditorState state;
        state.GameVersion = generation;
        state.Players = std::move(records.players);
        state.Teams = std::move(records.teams);
        for (fe::PlayerEntry& p : state.Players) p.modified = 1;
        for (fe::TeamEntry& t : state.Teams) t.modified = 1;
        fe::encode_records(state, {buffer.data(), length});
    }
    return 0;
}
