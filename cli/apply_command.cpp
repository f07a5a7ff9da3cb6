// apply: patch records from JSON (cli/json_patch.h) and save through the
// editor's save pipeline. A refused patch writes nothing.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "cli/json_patch.h"

namespace fe::cli {

namespace {

struct ApplyOptions {
    EditOptions edit;
    std::string patch;
};

CommandResult run_apply(const ApplyOptions& options) {
    nlohmann::json document;
    std::string error;
    if (!read_patch_file(utf8_path(options.patch), document, &error)) return CommandResult::failure(kExitUsage, error);
    return run_edit(options.edit, [&](LoadedFile& file) {
        CommandResult result;
        apply_patches(file.state(), document, *codec_for(file.state().GameVersion), result);
        return result;
    });
}

}  // namespace

CommandRun setup_apply(CLI::App& command) {
    auto options = std::make_shared<ApplyOptions>();
    add_edit_options(command, options->edit);
    command.add_option("PATCH", options->patch, "JSON patch")->required();
    add_output_option(command, options->edit.output);
    return [options] { return run_apply(*options); };
}

}  // namespace fe::cli
