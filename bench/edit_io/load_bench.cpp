// A full-size PES21 file: 30000 players, as many teams as the squad section
// holds, every player in a squad.
#include <benchmark/benchmark.h>

#include "edit_io/edit_file.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

fixtures::EditFixture full_size_pes21(std::size_t players) {
    fixtures::EditFixture f;
    f.generation = 21;
    const std::size_t teams = codec_for(21)->team_capacity();
    for (std::uint32_t i = 0; i < players; ++i) {
        f.players.push_back(fixtures::make_player(1 + i, u"Player " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26))));
    }
    for (std::uint32_t t = 0; t < teams; ++t) {
        std::vector<std::uint32_t> squad;
        for (std::uint32_t s = 0; s < 40; ++s) {
            const std::uint32_t k = t * 40 + s;
            if (k < players) squad.push_back(1 + k);
        }
        f.teams.push_back(fixtures::make_team(10 + t, u"Team", squad));
    }
    return f;
}

const std::vector<std::uint8_t>& full_payload() {
    static const std::vector<std::uint8_t> payload = fixtures::build_payload(full_size_pes21(30000), 7);
    return payload;
}

void BM_DecodeAndLink(benchmark::State& state) {
    const std::size_t players = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> payload = fixtures::build_payload(full_size_pes21(players), 7);
    for (auto _ : state) {
        DecodedRecords records;
        benchmark::DoNotOptimize(decode_payload(21, payload, records));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeAndLink)->Arg(7500)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_EncodeEveryRecord(benchmark::State& state) {
    std::vector<std::uint8_t> payload = full_payload();
    EditorState editor;
    DecodedRecords records;
    decode_payload(21, payload, records);
    editor.Players = records.players;
    editor.Teams = records.teams;
    for (PlayerEntry& p : editor.Players) p.modified = 1;
    for (TeamEntry& t : editor.Teams) t.modified = 1;
    for (auto _ : state) {
        encode_records(editor, payload);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeEveryRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fe
