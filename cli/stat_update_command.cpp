// stat-update: the team stat update, then save.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/team_stat_update.h"

namespace fe::cli {

namespace {

struct StatUpdateOptions {
    EditOptions edit;
    std::uint32_t team_id = 0;
};

// The update's message is the editor's own text; missing medals stop it (exit 1).
CommandResult update_stats(LoadedFile& file, std::uint32_t team_id) {
    CommandResult result;
    const int team = file.team_index(team_id, &result);
    if (team < 0) return result;
    const StatUpdateResult update = update_team_stats(file.state(), team);
    // Added before the outcome is tested, so the message is reported whether the update went
    // through or stopped for missing medals.
    if (!update.message.empty()) result.messages.push_back({update.message, true});
    if (update.outcome == StatUpdateOutcome::MissingMedals) {
        // Only the code is set on the existing result; returning a fresh failure here would drop
        // the message added above.
        result.code = kExitFindings;
        return result;
    }
    // Reached for every outcome except missing medals, so the count can be zero without the exit
    // code changing.
    result.print("%zu player(s) updated\n", update.members.size());
    return result;
}

}  // namespace

// The closure holds the shared options, whose fields the parser fills only after this function has
// returned.
CommandRun setup_stat_update(CLI::App& command) {
    auto options = std::make_shared<StatUpdateOptions>();
    add_edit_options(command, options->edit);
    add_team_option(command, options->team_id);
    add_output_option(command, options->edit.output);
    return [options] {
        return run_edit(options->edit, [&](LoadedFile& file) { return update_stats(file, options->team_id); });
    };
}

}  // namespace fe::cli
