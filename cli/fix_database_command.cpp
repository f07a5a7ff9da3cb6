// fix-database: repairs model IDs and clears visual-settings flags of every player.
#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct FixOptions {
    int generation = 0;
    std::string file;
    std::string output;
};

}  // namespace

CommandRun setup_fix_database(CLI::App& command) {
    auto options = std::make_shared<FixOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    add_output_option(command, options->output);
    return [options] {
        return run_edit(options->generation, options->file, options->output, [](LoadedFile& file) {
            CommandResult result;
            result.print("%d record(s) changed\n", fix_database(file.state()));
            return result;
        });
    };
}

}  // namespace fe::cli
