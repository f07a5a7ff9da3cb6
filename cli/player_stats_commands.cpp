// copy-stats and swap-stats: the gameplay data of one player laid onto
// another, or exchanged between two.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

using StatsOperation = bool (*)(EditorState&, std::uint32_t, std::uint32_t);

// Filled in two stages: setup stores `operation`, which is all that tells copy-stats from
// swap-stats, and the parser later writes the other fields.
struct StatsOptions {
    StatsOperation operation = nullptr;
    EditOptions edit;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

// The operation reports failure only as false, so the ID to name is worked out afterwards from the
// player index. With 7 known and 9 unknown the message names 9; with both unknown it names `first`
// and leaves `second` unmentioned.
CommandResult run_stats_operation(EditorState& state, const StatsOptions& options) {
    if (options.operation(state, options.first, options.second)) return {};
    const std::uint32_t missing = state.Index.player_by_id(options.first) < 0 ? options.first : options.second;
    return CommandResult::failure(kExitUsage, "no player with ID " + std::to_string(missing));
}

// The parser keeps references to the option fields and writes them after this function has
// returned, so they live in a shared block that the returned closure keeps alive.
CommandRun setup_stats_operation(CLI::App& command, StatsOperation operation, const char* from_help,
                                 const char* to_help) {
    auto options = std::make_shared<StatsOptions>();
    options->operation = operation;
    add_edit_options(command, options->edit);
    command.add_option("--from", options->first, from_help)->required();
    command.add_option("--to", options->second, to_help)->required();
    add_output_option(command, options->edit.output);
    return [options] {
        return run_edit(options->edit, [&](LoadedFile& file) { return run_stats_operation(file.state(), *options); });
    };
}

}  // namespace

CommandRun setup_copy_stats(CLI::App& command) {
    return setup_stats_operation(command, copy_gameplay, "Source player ID", "Destination player ID");
}

CommandRun setup_swap_stats(CLI::App& command) {
    return setup_stats_operation(command, swap_gameplay, "One player ID", "The other player ID");
}

}  // namespace fe::cli
