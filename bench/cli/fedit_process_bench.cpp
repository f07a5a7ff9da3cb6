// What a user pays for a fedit command on a full-size PES21 file (30000
// players), beside the floor of reading the file: each iteration runs the
// program as its own process, and the time reported is that process's cpu
// time (user + system, page faults on fresh memory included). Counters:
// peak_MiB is the process's peak resident memory, peak_per_file that peak
// over the file's size, per_cat the mean cpu time over that of cat reading
// the same file into /dev/null, per_cat_pipe over that of cat writing it into
// a pipe that another process drains. The two floors differ by the copying
// of the file's bytes into the pipe (cat into /dev/null copies nothing
// out), so a ratio is only meaningful with the floor it is against.
//
// BM_FeditInfoOfAFewPlayers is the floor under every command that loads a
// file: start, read into memory and decryption, with almost nothing to
// decode.
//
// Goals: info within 2 times the cpu of cat (per_cat <= 2); peak within 2
// times the file for info and aatf, within 4 times for dump. check against a
// reference is measured with one submission on one thread and with four on
// four: each thread more holds one more submission (its output, while an
// earlier one is still being written, waits in a temporary file beyond its
// first MiB), so its goal is per file checked.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

struct ProcessCost {
    double cpu_seconds = 0;
    double peak_mib = 0;
};

enum class Output { DevNull, Pipe };

// Reads the pipe to its end, so that its writer never waits on it.
void drain(int pipe_end) {
    char buffer[1 << 16];
    while (read(pipe_end, buffer, sizeof buffer) > 0) {
    }
}

// Runs `program` with `arguments`, its output to /dev/null or into a pipe
// this process drains (its reading is not counted), and returns what the
// program cost.
ProcessCost run_process(const std::string& program, const std::vector<std::string>& arguments,
                        Output output = Output::DevNull) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipe_ends[2] = {-1, -1};
    if (output == Output::Pipe && pipe(pipe_ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(output == Output::Pipe ? pipe_ends[1] : null, 1);
        dup2(null, 2);
        if (output == Output::Pipe) {
            close(pipe_ends[0]);
            close(pipe_ends[1]);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (output == Output::Pipe) {
        close(pipe_ends[1]);
        drain(pipe_ends[0]);
        close(pipe_ends[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Writes the league `build` gives into the file `name` of the benchmarks'
// folder. It is built in a child process of its own: a process's peak memory
// counts from what its parent held when it was forked, so the commands run
// later must not inherit the memory that building a full-size league leaves
// with the allocator.
std::filesystem::path write_league(const std::string& name, fixtures::EditFixture (*build)()) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fe-bench-fedit-process";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        const auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        const fixtures::EditFixture league = build();
        const auto payload = fixtures::build_payload(league, 7);
        _exit(write_file_atomically(file, fixtures::encrypt_payload(*crypter, league.generation, payload), &error) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return file;
}

// The full-size file, written once for every benchmark of this file.
const std::filesystem::path& full_size_file() {
    static const std::filesystem::path path =
        write_league("EDIT00000000", [] { return fixtures::full_size_league(21); });
    return path;
}

// The mean cpu time of cat reading the file (into /dev/null or a pipe), the
// floors every command is held to.
double mean_cat_cpu_seconds(Output output) {
    constexpr int kRuns = 20;
    double total = 0;
    for (int k = 0; k < kRuns; ++k) total += run_process("/bin/cat", {full_size_file().string()}, output).cpu_seconds;
    return total / kRuns;
}
double cat_cpu_seconds() {
    static const double mean = mean_cat_cpu_seconds(Output::DevNull);
    return mean;
}
double cat_into_pipe_cpu_seconds() {
    static const double mean = mean_cat_cpu_seconds(Output::Pipe);
    return mean;
}

void measure(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
             Output output = Output::DevNull) {
    const double file_mib = static_cast<double>(std::filesystem::file_size(full_size_file())) / (1 << 20);
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ProcessCost cost = run_process(program, arguments, output);
        state.SetIterationTime(cost.cpu_seconds);
        cpu += cost.cpu_seconds;
        peak = std::max(peak, cost.peak_mib);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["peak_per_file"] = peak / file_mib;
    const double mean_cpu = cpu / static_cast<double>(state.iterations());
    state.counters["per_cat"] = mean_cpu / cat_cpu_seconds();
    state.counters["per_cat_pipe"] = mean_cpu / cat_into_pipe_cpu_seconds();
}

std::string fedit() { return (executable_folder() / "fedit").string(); }

void BM_CatTheFile(benchmark::State& state) { measure(state, "/bin/cat", {full_size_file().string()}); }
void BM_CatTheFileIntoAPipe(benchmark::State& state) {
    measure(state, "/bin/cat", {full_size_file().string()}, Output::Pipe);
}
void BM_FeditInfo(benchmark::State& state) { measure(state, fedit(), {"info", "--pes", "21", full_size_file().string()}); }
// info on a file of the same generation and nearly the same size (10.0 MiB
// against 10.5) that holds a dozen players: what starting, reading the file
// into memory and decrypting it cost before any record is decoded, the floor
// under every command that loads a file.
const std::filesystem::path& few_players_file() {
    static const std::filesystem::path path = [] {
        std::string error;
        const auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        const std::filesystem::path file = full_size_file().parent_path() / "FEW_PLAYERS_EDIT00000000";
        const auto payload = fixtures::build_payload(fixtures::demo_league(21), 7);
        write_file_atomically(file, fixtures::encrypt_payload(*crypter, 21, payload), &error);
        return file;
    }();
    return path;
}
void BM_FeditInfoOfAFewPlayers(benchmark::State& state) {
    measure(state, fedit(), {"info", "--pes", "21", few_players_file().string()});
}
void BM_FeditAatfSummary(benchmark::State& state) {
    measure(state, fedit(), {"aatf", "--pes", "21", full_size_file().string(), "--summary"});
}
void BM_FeditDump(benchmark::State& state) { measure(state, fedit(), {"dump", "--pes", "21", full_size_file().string()}); }

BENCHMARK(BM_CatTheFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CatTheFileIntoAPipe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FeditInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FeditInfoOfAFewPlayers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FeditAatfSummary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FeditDump)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The file checked against itself as the reference, given once per thread.
void BM_FeditCheck(benchmark::State& state) {
    const std::string file = full_size_file().string();
    const auto submissions = static_cast<int>(state.range(0));
    std::vector<std::string> arguments = {"check", "--pes", "21", "--reference", file, "-j", std::to_string(submissions)};
    for (int k = 0; k < submissions; ++k) arguments.push_back(file);
    measure(state, fedit(), arguments);
}
BENCHMARK(BM_FeditCheck)
    ->ArgName("submissions")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A submission that differs from the full-size file in 50 players across the
// league, one of them now breaking the rules (a height of no class): its
// verdict lists their changes, for which the reference is read again.
const std::filesystem::path& changed_full_size_file() {
    static const std::filesystem::path path = write_league("CHANGED_EDIT00000000", [] {
        fixtures::EditFixture league = fixtures::full_size_league(21);
        for (std::size_t k = 0; k < 50; ++k) league.players[k * 599].drib += 1;
        league.players[5 * 599].height = 190;
        return league;
    });
    return path;
}
void BM_FeditCheckChanged(benchmark::State& state) {
    measure(state, fedit(),
            {"check", "--pes", "21", "--reference", full_size_file().string(), "-j", "1", changed_full_size_file().string()});
}
BENCHMARK(BM_FeditCheckChanged)
    ->ArgName("submissions")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace fe
