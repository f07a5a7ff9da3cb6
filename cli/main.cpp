// fedit: the command-line companion of the editor. Inspect, check, compare,
// export and patch EDIT files from scripts.
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#endif

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "cli/file_runner.h"

namespace {

// The arguments as UTF-8, the one encoding fedit works in. On Windows they
// are taken from the UTF-16 command line: argv holds them in the ANSI code
// page, which cannot hold every file name.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
#if defined(_WIN32)
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) {
            const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string argument(bytes > 0 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
            arguments.push_back(std::move(argument));
        }
        LocalFree(wide);
        // A console shows what fedit writes, UTF-8, as UTF-8, and gets its
        // own code page back when fedit ends.
        static const UINT console_code_page = GetConsoleOutputCP();
        if (console_code_page != 0 && SetConsoleOutputCP(CP_UTF8)) {
            std::atexit([] { SetConsoleOutputCP(console_code_page); });
        }
        return arguments;
    }
#endif
    return {argv, argv + argc};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments = utf8_arguments(argc, argv);
    std::vector<char*> utf8_argv;
    for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
    CLI::App app{"fedit: inspect, check, compare, export and patch PES16-PES21 EDIT files"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    fe::cli::CommandRun run;
    const char* command_name = "";
    for (const fe::cli::Command& command : fe::cli::commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.help);
        fe::cli::CommandRun command_run = command.setup(*sub);
        sub->callback([&run, &command_name, command_run, name = command.name] {
            run = command_run;
            command_name = name;
        });
    }
    try {
        app.parse(static_cast<int>(utf8_argv.size()), utf8_argv.data());
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? fe::cli::kExitOk : fe::cli::kExitUsage;
    }
    if (!run) return fe::cli::kExitUsage;
    fe::cli::CommandResult result;
    try {
        result = run();
    } catch (...) {
        result = fe::cli::internal_fault_result(std::current_exception());
    }
    return fe::cli::report_result(command_name, result);
}
