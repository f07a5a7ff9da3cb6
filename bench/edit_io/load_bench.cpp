// A full-size PES21 file: 30000 players, as many teams as the squad section
// holds, every player in a squad.
#include <benchmark/benchmark.h>

#include "edit_io/edit_file.h"
#include "session/edit_session.h"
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

namespace fe {
namespace {

// The whole load of an encrypted full-size file, and a save of it with every
// record re-encoded, through the crypter library beside the benchmark.
class FullFile : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        std::string error;
        crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        folder = std::filesystem::temp_directory_path() / "fe-bench-full-file";
        std::filesystem::create_directories(folder);
        path = folder / "EDIT00000000";
        write_file_atomically(path, fixtures::encrypt_payload(*crypter, 21, full_payload()), &error);
    }
    void TearDown(const benchmark::State&) override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::unique_ptr<CrypterLibrary> crypter;
    std::filesystem::path folder;
    std::filesystem::path path;
};

// The floor for the load below: reading the file's bytes into fresh memory.
BENCHMARK_F(FullFile, ReadTheFile)(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        benchmark::DoNotOptimize(read_whole_file(path, bytes));
    }
}

BENCHMARK_F(FullFile, ReadDecryptDecodeLink)(benchmark::State& state) {
    for (auto _ : state) {
        EditorState editor;
        benchmark::DoNotOptimize(load_edit_file(editor, *crypter, path, {.generations = {21}}).code);
        release_file(editor, *crypter);
    }
}

// The editor's load through the session, then the live rule marks of the
// list's first screen: "ALL" shows the first rows, team 0's players, so
// their team is checked (the others wait until they are shown).
BENCHMARK_F(FullFile, SessionLoadWithTheFirstMarks)(benchmark::State& state) {
    for (auto _ : state) {
        EditSession session;
        benchmark::DoNotOptimize(session.load(*crypter, 21, path));
        for (int player = 0; player < 40; ++player) {
            const int team = session.state().Players[std::size_t(player)].team_index;
            benchmark::DoNotOptimize(session.live_check().player_errors(team, player));
        }
        release_file(session.state(), *crypter);
    }
}

// The same load without a look at the marks.
BENCHMARK_F(FullFile, SessionLoad)(benchmark::State& state) {
    for (auto _ : state) {
        EditSession session;
        benchmark::DoNotOptimize(session.load(*crypter, 21, path));
        release_file(session.state(), *crypter);
    }
}

// The load of commands that only read: the records, no payload kept.
BENCHMARK_F(FullFile, ReadTheRecordsOnly)(benchmark::State& state) {
    for (auto _ : state) {
        EditorState editor;
        benchmark::DoNotOptimize(load_edit_file(editor, *crypter, path, {.generations = {21}, .keep_file = false}).code);
    }
}

BENCHMARK_F(FullFile, SaveEveryRecord)(benchmark::State& state) {
    EditorState editor;
    load_edit_file(editor, *crypter, path, {.generations = {21}});
    for (PlayerEntry& p : editor.Players) p.modified = 1;
    for (TeamEntry& t : editor.Teams) t.modified = 1;
    for (auto _ : state) benchmark::DoNotOptimize(save_edit_file(editor, *crypter, folder / "saved").saved);
    release_file(editor, *crypter);
}

}  // namespace
}  // namespace fe
