// The roster tools over a full-size PES21 file: 30000 players in squads of 40.
#include <benchmark/benchmark.h>

#include "edit_io/edit_file.h"
#include "tests/support/fixture_builder.h"
#include "tools/edit_comparison.h"
#include "tools/roster_export.h"
#include "tools/team_members.h"

namespace fe {
namespace {

// Builds one generation-21 league in memory and times three roster functions on it: the comparison
// of two record sets, the roster text and the member list of one team. full_league encodes the
// players and squads to a payload and decodes it again, once per process, and full_state copies
// the result into an EditorState for the tools that take one. This is done before each timed loop.
const DecodedRecords& full_league() {
    static const DecodedRecords records = [] {
        fixtures::EditFixture f;
        f.generation = 21;
        constexpr std::uint32_t kPlayers = 30000;
        for (std::uint32_t i = 0; i < kPlayers; ++i) f.players.push_back(fixtures::make_player(1 + i, u"Player"));
        // Squads take consecutive player IDs: team t = 2 gets 81 to 120. 30000 / 40 allows 750
        // squads, but a smaller team capacity ends the loop sooner and leaves the remaining
        // players without a squad.
        for (std::uint32_t t = 0; t * 40 < kPlayers && t < codec_for(21)->team_capacity(); ++t) {
            std::vector<std::uint32_t> squad;
            for (std::uint32_t s = 0; s < 40 && t * 40 + s < kPlayers; ++s) squad.push_back(1 + t * 40 + s);
            f.teams.push_back(fixtures::make_team(10 + t, u"Team", squad));
        }
        DecodedRecords out;
        decode_payload(21, fixtures::build_payload(f), out);
        return out;
    }();
    return records;
}

EditorState full_state() {
    const DecodedRecords& r = full_league();
    EditorState state;
    state.Players = r.players;
    state.Teams = r.teams;
    state.PlayerCount = static_cast<int>(r.players.size());
    state.TeamCount = static_cast<int>(r.teams.size());
    state.Index = r.index;
    return state;
}

void BM_CompareFullFiles(benchmark::State& state) {
    const DecodedRecords& r = full_league();
    // The same set serves as both sides, so the figure is for a comparison that meets no
    // differences.
    const RecordSet set{r.players, r.teams, r.index};
    for (auto _ : state) benchmark::DoNotOptimize(comparison_report(21, set, set));
}
BENCHMARK(BM_CompareFullFiles)->Unit(benchmark::kMillisecond);

void BM_RosterTsv(benchmark::State& state) {
    const EditorState s = full_state();
    for (auto _ : state) benchmark::DoNotOptimize(roster_tsv(s));
}
BENCHMARK(BM_RosterTsv)->Unit(benchmark::kMillisecond);

void BM_TeamMembersOfLastTeam(benchmark::State& state) {
    const EditorState s = full_state();
    for (auto _ : state) benchmark::DoNotOptimize(team_members(s, s.TeamCount - 1));
}
BENCHMARK(BM_TeamMembersOfLastTeam)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fe
