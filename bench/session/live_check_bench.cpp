// The live rule check on a full-size PES21 file (30000 players in squads of
// 40): a form commit of one player and the re-check of his team it causes
// (the goal: under 5 ms), the undo and redo of it, and the check of every
// team at once, which the editor never needs: it checks a team when its
// marks are first shown (the load with that: bench/edit_io/load_bench.cpp).
#include <benchmark/benchmark.h>

#include "session/edit_session.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

// A session on the full league whose marks are up to date.
void start(EditSession& session) {
    static const EditorState league = fixtures::decoded_state(fixtures::full_size_league(21));
    session.state() = league;
    session.recheck_all();
    benchmark::DoNotOptimize(session.live_check().team_errors(0));
}

void BM_CommitOfOnePlayerWithItsTeamRechecked(benchmark::State& bench) {
    EditSession session;
    start(session);
    int iteration = 0;
    for (auto _ : bench) {
        PlayerEntry& stored = session.state().Players[100];
        PlayerEntry edited = stored;
        edited.height = std::uint8_t(180 + iteration++ % 10);
        session.note_player(100, stored, edited);
        stored = edited;
        benchmark::DoNotOptimize(session.live_check().team_errors(stored.team_index));
    }
    bench.counters["teams_rechecked"] = double(session.live_check().checked_since_change().size());
}
BENCHMARK(BM_CommitOfOnePlayerWithItsTeamRechecked)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoWithTheTeamRechecked(benchmark::State& bench) {
    EditSession session;
    start(session);
    PlayerEntry& stored = session.state().Players[100];
    PlayerEntry edited = stored;
    edited.height = 199;
    session.note_player(100, stored, edited);
    stored = edited;
    for (auto _ : bench) {
        session.undo();
        benchmark::DoNotOptimize(session.live_check().team_errors(0));
        session.redo();
        benchmark::DoNotOptimize(session.live_check().team_errors(0));
    }
}
BENCHMARK(BM_UndoAndRedoWithTheTeamRechecked)->Unit(benchmark::kMicrosecond);

void BM_CheckOfEveryTeam(benchmark::State& bench) {
    EditSession session;
    start(session);
    const int teams = session.state().TeamCount;
    for (auto _ : bench) {
        session.recheck_all();
        for (int team = 0; team < teams; ++team) benchmark::DoNotOptimize(session.live_check().team_errors(team));
    }
    bench.counters["teams"] = double(session.state().Teams.size());
}
BENCHMARK(BM_CheckOfEveryTeam)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fe
