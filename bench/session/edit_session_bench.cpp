// Undo steps on a full-size PES21 file (30000 players in squads of 40): a
// step taken by copying and comparing every record (RecordSnapshot, as the
// editor once did for every command) against one gathered from the records
// the operation reports (EditSession::run_command). Counters: the bytes the
// step keeps, and the bytes the taking of the step copies besides.
#include <benchmark/benchmark.h>

#include "session/edit_session.h"
#include "tests/support/fixture_builder.h"
#include "tools/record_operations.h"

namespace fe {
namespace {

const EditorState& full_league() {
    static const EditorState state = fixtures::decoded_state(fixtures::full_size_league(21));
    return state;
}

std::size_t kept_bytes(const HistoryStep& step) {
    return 2 * (step.players.size() * sizeof(PlayerEntry) + step.teams.size() * sizeof(TeamEntry));
}

// The team command of each iteration: FPC on for team 0's 40 players, then
// off again, so that every iteration changes records.
void toggle_fpc(EditorState& state, int iteration) {
    if (iteration % 2 == 0) {
        set_fpc_invisibility(state, 0, 0);
    } else {
        remove_fpc_invisibility(state, 0, 0);
    }
}

void BM_UndoStepOfATeamCommand_WholeRecordCompare(benchmark::State& bench) {
    EditorState state = full_league();
    EditHistory history;
    int iteration = 0;
    std::size_t kept = 0;
    for (auto _ : bench) {
        RecordSnapshot before(state);
        toggle_fpc(state, iteration++);
        HistoryStep step = before.changes_since(state);
        kept = kept_bytes(step);
        history.record(std::move(step));
    }
    bench.counters["step_bytes"] = double(kept);
    bench.counters["copied_bytes"] =
        double(state.Players.size() * sizeof(PlayerEntry) + state.Teams.size() * sizeof(TeamEntry));
}
BENCHMARK(BM_UndoStepOfATeamCommand_WholeRecordCompare)->Unit(benchmark::kMillisecond);

void BM_UndoStepOfATeamCommand_Reported(benchmark::State& bench) {
    EditSession session;
    session.state() = full_league();
    int iteration = 0;
    for (auto _ : bench) {
        session.run_command(0, [&](EditorState& state) {
            toggle_fpc(state, iteration++);
            return 0;
        });
    }
    const HistoryStep* step = session.last_step();
    bench.counters["step_bytes"] = double(step ? kept_bytes(*step) : 0);
    // The log's copies before the writes, and its marks of the reported records.
    bench.counters["copied_bytes"] =
        double((step ? step->players.size() * sizeof(PlayerEntry) : 0) + session.state().Players.size() / 8);
}
BENCHMARK(BM_UndoStepOfATeamCommand_Reported)->Unit(benchmark::kMillisecond);

// A form commit of one player (noted) and its undo: the same either way.
void BM_UndoAndRedoOfOneCommit(benchmark::State& bench) {
    EditSession session;
    session.state() = full_league();
    PlayerEntry& stored = session.state().Players[100];
    PlayerEntry edited = stored;
    edited.atk = 77;
    session.note_player(100, stored, edited);
    stored = edited;
    for (auto _ : bench) {
        session.undo();
        session.redo();
    }
}
BENCHMARK(BM_UndoAndRedoOfOneCommit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fe
