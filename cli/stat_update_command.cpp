// stat-update: the team stat update, then save.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/team_stat_update.h"

namespace fe::cli {

namespace {

struct StatUpdateOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_id = 0;
    std::string output;
};

int run_stat_update(const StatUpdateOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    const int team = team_index_for(state, options.team_id, "stat-update");
    if (team < 0) {
        release_file(state, *crypter);
        return kExitUsage;
    }
    const StatUpdateResult result = update_team_stats(state, team);
    if (!result.message.empty()) std::fprintf(stderr, "%s\n", result.message.c_str());
    if (result.outcome == StatUpdateOutcome::MissingMedals) {
        release_file(state, *crypter);
        return kExitFindings;
    }
    std::printf("%zu player(s) updated\n", result.members.size());
    return save_and_release(state, *crypter, options.file, options.output, "stat-update");
}

}  // namespace

CommandRun setup_stat_update(CLI::App& command) {
    auto options = std::make_shared<StatUpdateOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    add_team_option(command, options->team_id);
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_stat_update(*options); };
}

}  // namespace fe::cli
