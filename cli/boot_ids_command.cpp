// boot-ids: boots and GK gloves IDs for the players t x 100 + 1 .. t x 100 + 23.
#include <cstdio>
#include <optional>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct BootIdsOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_number = 0;
    std::optional<std::uint32_t> boots_base;
    bool gloves_like_boots = false;
    std::optional<std::uint32_t> gloves_id;
    std::string output;
};

int run_boot_ids(const BootIdsOptions& options) {
    BootGloveRequest request;
    request.team_number = options.team_number;
    if (options.boots_base) {
        request.boots = BootChoice::Incremental;
        request.boots_base = *options.boots_base;
    }
    if (options.gloves_like_boots) request.gloves = GloveChoice::LikeBoots;
    if (options.gloves_id) {
        request.gloves = GloveChoice::SameId;
        request.gloves_id = *options.gloves_id;
    }
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    std::printf("%zu player(s) found\n", set_boot_glove_ids(state, request).size());
    return save_and_release(state, *crypter, options.file, options.output, "boot-ids");
}

}  // namespace

CommandRun setup_boot_ids(CLI::App& command) {
    auto options = std::make_shared<BootIdsOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("--team", options->team_number, "Team ID t: the players are t x 100 + 1 to t x 100 + 23")
        ->required();
    command.add_option("--boots", options->boots_base, "Boots ID of player 1; each next player one more");
    auto* like = command.add_flag("--gloves-like-boots", options->gloves_like_boots, "GK gloves ID = boots ID");
    command.add_option("--gloves", options->gloves_id, "GK gloves ID for every player")->excludes(like);
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_boot_ids(*options); };
}

}  // namespace fe::cli
