// fedit: the command-line companion of the editor. Inspect, check, compare,
// export and patch EDIT files from scripts.
#include <cstdio>
#include <exception>

#include "cli/command.h"
#include "cli/exit_codes.h"

int main(int argc, char** argv) {
    CLI::App app{"fedit: inspect, check, compare, export and patch PES16-PES21 EDIT files"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    fe::cli::CommandRun run;
    for (const fe::cli::Command& command : fe::cli::commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.help);
        fe::cli::CommandRun command_run = command.setup(*sub);
        sub->callback([&run, command_run] { run = command_run; });
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? fe::cli::kExitOk : fe::cli::kExitUsage;
    }
    try {
        return run ? run() : fe::cli::kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fedit: %s\n", e.what());
        return fe::cli::kExitWriteFailed;
    }
}
