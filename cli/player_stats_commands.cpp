// copy-stats and swap-stats: the gameplay data of one player laid onto
// another, or exchanged between two.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

using StatsOperation = bool (*)(EditorState&, std::uint32_t, std::uint32_t);

struct StatsOptions {
    const char* command = "";
    StatsOperation operation = nullptr;
    int generation = 0;
    std::string file;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::string output;
};

int run_stats_operation(const StatsOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    if (!options.operation(state, options.first, options.second)) {
        std::fprintf(stderr, "fedit %s: no player with ID %u\n", options.command,
                     state.Index.player_by_id(options.first) < 0 ? options.first : options.second);
        release_file(state, *crypter);
        return kExitUsage;
    }
    return save_and_release(state, *crypter, options.file, options.output, options.command);
}

CommandRun setup_stats_operation(CLI::App& command, const char* name, StatsOperation operation,
                                 const char* from_help, const char* to_help) {
    auto options = std::make_shared<StatsOptions>();
    options->command = name;
    options->operation = operation;
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("--from", options->first, from_help)->required();
    command.add_option("--to", options->second, to_help)->required();
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_stats_operation(*options); };
}

}  // namespace

CommandRun setup_copy_stats(CLI::App& command) {
    return setup_stats_operation(command, "copy-stats", copy_gameplay, "Source player ID", "Destination player ID");
}

CommandRun setup_swap_stats(CLI::App& command) {
    return setup_stats_operation(command, "swap-stats", swap_gameplay, "One player ID", "The other player ID");
}

}  // namespace fe::cli
