// A full-size PES21 file: 30000 players, as many teams as the squad section
// holds, every player in a squad.
#include <benchmark/benchmark.h>

#include "edit_io/edit_file.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

const std::vector<std::uint8_t>& full_payload() {
    static const std::vector<std::uint8_t> payload = fixtures::build_payload(fixtures::full_size_league(21), 7);
    return payload;
}

void BM_DecodeAndLink(benchmark::State& state) {
    const std::size_t players = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> payload = fixtures::build_payload(fixtures::full_size_league(21, players), 7);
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
