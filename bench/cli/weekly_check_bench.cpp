// The organiser's weekly run end to end: `fedit check --json` of 100
// full-size PES21 submissions (30000 players, every team checked and
// compared) against a full-size reference, on 1 and 4 threads and on every
// core. The submissions are five files (an unchanged copy, two with edits, a
// rule break, another copy) named 20 times each; the file cache makes a name
// given twice cost what a copy would.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "edit_io/edit_file.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

namespace fs = std::filesystem;

constexpr int kSubmissions = 100;

class WeeklyCheck : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        if (!arguments_.empty()) return;  // the files are written once for every run
        std::string error;
        auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        if (!crypter) return;
        folder_ = fs::temp_directory_path() / "fe-bench-weekly-check";
        fs::create_directories(folder_);
        fixtures::EditFixture league = fixtures::full_size_league(21);
        const auto write = [&](const std::string& name) {
            const fs::path path = folder_ / name;
            write_file_atomically(path, fixtures::encrypt_payload(*crypter, 21, fixtures::build_payload(league, 7)),
                                  &error);
            return fixtures::shell_quote(path.string());
        };
        const std::string reference = write("reference");
        std::vector<std::string> variants = {write("copy1")};
        league.players[100].drib = 41;
        variants.push_back(write("edited1"));
        league.players[2000].height = 190;
        variants.push_back(write("broken"));
        league.players[29000].atk = 12;
        variants.push_back(write("edited2"));
        variants.push_back(write("copy2"));
        arguments_ = " check --json --reference " + reference;
        for (int k = 0; k < kSubmissions; ++k) arguments_ += " " + variants[static_cast<std::size_t>(k) % variants.size()];
    }

    // Runs fedit with `jobs` threads (0: its default, one per core); its exit code.
    static int run(int jobs) {
        const std::string command = fixtures::shell_quote((executable_folder() / "fedit").string()) + arguments_ +
                                    (jobs > 0 ? " -j " + std::to_string(jobs) : "") + " >/dev/null 2>&1";
        return std::system(command.c_str());
    }

    static inline fs::path folder_;
    static inline std::string arguments_;
    // The files go when the benchmark program ends.
    static inline struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            if (!folder_.empty()) fs::remove_all(folder_, ec);
        }
    } cleanup_;
};

BENCHMARK_DEFINE_F(WeeklyCheck, HundredFullSizeSubmissions)(benchmark::State& state) {
    for (auto _ : state) {
        if (run(static_cast<int>(state.range(0))) == -1) state.SkipWithError("fedit did not run");
    }
    state.counters["submissions"] = kSubmissions;
}
BENCHMARK_REGISTER_F(WeeklyCheck, HundredFullSizeSubmissions)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Iterations(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace fe
