// fedit: the command-line companion of the editor. Inspect, check, compare,
// export and patch EDIT files from scripts.
#include <exception>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "cli/file_runner.h"

int main(int argc, char** argv) {
    CLI::App app{"fedit: inspect, check, compare, export and patch PES16-PES21 EDIT files"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    fe::cli::CommandRun run;
    const char* command_name = "";
    for (const fe::cli::Command& command : fe::cli::commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.help);
        fe::cli::CommandRun command_run = command.setup(*sub);
        // Parsing only notes which command was chosen; it runs after the parse, apart from the
        // handler for parse errors. command_run is captured by copy because the loop variable is
        // gone by then.
        sub->callback([&run, &command_name, command_run, name = command.name] {
            run = command_run;
            command_name = name;
        });
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error. Help gives 0 and counts as success; the other CLI11
        // codes all become kExitUsage.
        const int code = app.exit(e);
        return code == 0 ? fe::cli::kExitOk : fe::cli::kExitUsage;
    }
    if (!run) return fe::cli::kExitUsage;
    fe::cli::CommandResult result;
    try {
        result = run();
    } catch (...) {
        // Last resort for commands that do not go through run_with_crypter, so their exceptions
        // are still reported with an exit code.
        result = fe::cli::internal_fault_result(std::current_exception());
    }
    return fe::cli::report_result(command_name, result);
}
