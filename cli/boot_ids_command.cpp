// boot-ids: boots and GK gloves IDs for the players t x 100 + 1 .. t x 100 + 23.
#include <CLI/CLI.hpp>
#include <optional>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct BootIdsOptions {
    EditOptions edit;
    std::uint32_t team_number = 0;
    // Unset means the option was not given, which keeps 0 distinguishable as an ID the user typed.
    std::optional<std::uint32_t> boots_base;
    bool gloves_like_boots = false;
    std::optional<std::uint32_t> gloves_id;
};

// Sets only what the command line named; everything else keeps the default of BootGloveRequest.
// With --team 12 --boots 500, the request carries team 12, Incremental and base 500, so by the
// option's rule player 1203 gets boots 502.
BootGloveRequest request_of(const BootIdsOptions& options) {
    BootGloveRequest request;
    request.team_number = options.team_number;
    if (options.boots_base) {
        request.boots = BootChoice::Incremental;
        request.boots_base = *options.boots_base;
    }
    // Does not depend on --boots: given alone, it leaves the boots choice at its default.
    if (options.gloves_like_boots) request.gloves = GloveChoice::LikeBoots;
    if (options.gloves_id) {
        request.gloves = GloveChoice::SameId;
        request.gloves_id = *options.gloves_id;
    }
    return request;
}

}  // namespace

CommandRun setup_boot_ids(CLI::App& command) {
    // Shared because parsing fills these fields after this function has returned; the returned
    // closure keeps them alive until the run.
    auto options = std::make_shared<BootIdsOptions>();
    add_edit_options(command, options->edit);
    command.add_option("--team", options->team_number, "Team ID t: the players are t x 100 + 1 to t x 100 + 23")
        ->required();
    command.add_option("--boots", options->boots_base, "Boots ID of player 1; each next player one more");
    // Kept so that --gloves can exclude it: the parser rejects both together, so request_of never
    // has one glove choice overwrite the other.
    auto* like = command.add_flag("--gloves-like-boots", options->gloves_like_boots, "GK gloves ID = boots ID");
    command.add_option("--gloves", options->gloves_id, "GK gloves ID for every player")->excludes(like);
    add_output_option(command, options->edit.output);
    return [options] {
        return run_edit(options->edit, [&](LoadedFile& file) {
            CommandResult result;
            result.print("%zu player(s) found\n", set_boot_glove_ids(file.state(), request_of(*options)).size());
            return result;
        });
    };
}

}  // namespace fe::cli
