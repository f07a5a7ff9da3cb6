// One search keystroke's matching on a full-size PES21 file (30000
// players): the "ALL" list filtered by a name's first letter with a fresh
// matcher (the first keystroke after a load), by a longer name part, and by
// a player ID's first digit. The editor's keystroke adds the list's refill
// and repaint to this (bench/ui/editor_timing).
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

#include "session/player_search.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

const EditorState& full_league() {
    static const EditorState state = fixtures::decoded_state(fixtures::full_size_league(21));
    return state;
}

std::vector<int> every_player(const EditorState& state) {
    std::vector<int> players(std::size_t(state.PlayerCount));
    std::iota(players.begin(), players.end(), 0);
    return players;
}

void BM_SearchFirstKeystroke(benchmark::State& bench) {
    const EditorState& state = full_league();
    const std::vector<int> players = every_player(state);
    std::size_t rows = 0;
    for (auto _ : bench) {
        PlayerMatcher matcher;
        matcher.set_text(u"p");
        rows = matcher.filter(state, players).size();
    }
    bench.counters["rows"] = double(rows);
}
BENCHMARK(BM_SearchFirstKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& bench, std::u16string text) {
    const EditorState& state = full_league();
    const std::vector<int> players = every_player(state);
    PlayerMatcher matcher;
    matcher.set_text(text.substr(0, 1));
    (void)matcher.filter(state, players);
    std::size_t rows = 0;
    for (auto _ : bench) {
        matcher.set_text(u"");
        matcher.set_text(text);
        rows = matcher.filter(state, players).size();
    }
    bench.counters["rows"] = double(rows);
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, name_part, std::u16string(u"player 12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, first_digit, std::u16string(u"2"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fe
