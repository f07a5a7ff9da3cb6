// fix-database: repairs model IDs and clears visual-settings flags of every player.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct FixOptions {
    int generation = 0;
    std::string file;
    std::string output;
};

int run_fix_database(const FixOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    std::printf("%d record(s) changed\n", fix_database(state));
    return save_and_release(state, *crypter, options.file, options.output, "fix-database");
}

}  // namespace

CommandRun setup_fix_database(CLI::App& command) {
    auto options = std::make_shared<FixOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_fix_database(*options); };
}

}  // namespace fe::cli
