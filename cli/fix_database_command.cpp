// fix-database: repairs model IDs and clears visual-settings flags of every player.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/record_operations.h"

namespace fe::cli {

CommandRun setup_fix_database(CLI::App& command) {
    auto options = std::make_shared<EditOptions>();
    add_edit_options(command, *options);
    add_output_option(command, options->output);
    return [options] {
        return run_edit(*options, [](LoadedFile& file) {
            CommandResult result;
            result.print("%d record(s) changed\n", fix_database(file.state()));
            return result;
        });
    };
}

}  // namespace fe::cli
