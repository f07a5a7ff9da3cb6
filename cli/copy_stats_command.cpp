// copy-stats: copies the gameplay data of one player onto another.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct StatsOptions {
    int generation = 0;
    std::string file;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::string output;
};

int run_copy_stats(const StatsOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    if (!copy_gameplay(state, options.first, options.second)) {
        // Names the ID that is missing: a negative index means the first player was not found,
        // otherwise the second is reported. With --from 10 and --to 20, the message says 10 if
        // player 10 is absent, even when 20 is absent too, and 20 if only that one is.
        std::fprintf(stderr, "fedit copy-stats: no player with ID %u\n",
                     state.Index.player_by_id(options.first) < 0 ? options.first : options.second);
        // Nothing is saved on this path, so the state is released here; the path below leaves that
        // to save_and_release.
        release_file(state, *crypter);
        return kExitUsage;
    }
    return save_and_release(state, *crypter, options.file, options.output, "copy-stats");
}

}  // namespace

CommandRun setup_copy_stats(CLI::App& command) {
    auto options = std::make_shared<StatsOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("--from", options->first, "Source player ID")->required();
    command.add_option("--to", options->second, "Destination player ID")->required();
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_copy_stats(*options); };
}

}  // namespace fe::cli
