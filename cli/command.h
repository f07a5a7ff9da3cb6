// The fedit subcommands: a table of {name, help, setup}. Each setup adds the
// command's options to its CLI11 subcommand and returns the function that
// runs it and yields its result (cli/command_result.h); run_fedit prints it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_result.h"

// The commands' sources include CLI11 themselves: including it costs seconds
// of compiling, which main and the tests need not pay for the table.
namespace CLI {
class App;
}

namespace fe::cli {

using CommandRun = std::function<CommandResult()>;

struct Command {
    const char* name;
    const char* help;
    CommandRun (*setup)(CLI::App& command);
};

std::span<const Command> commands();

// fedit itself: `arguments` (UTF-8, the program's name first) parsed into one
// command, which runs and reports its result. Returns the exit code.
int run_fedit(std::vector<std::string> arguments);

// Commands, each in its own file.
CommandRun setup_info(CLI::App& command);
CommandRun setup_decrypt(CLI::App& command);
CommandRun setup_encrypt(CLI::App& command);
CommandRun setup_dump(CLI::App& command);
CommandRun setup_apply(CLI::App& command);
CommandRun setup_aatf(CLI::App& command);
CommandRun setup_compare(CLI::App& command);
CommandRun setup_squad_export(CLI::App& command);
CommandRun setup_squad_import(CLI::App& command);
CommandRun setup_stat_update(CLI::App& command);
CommandRun setup_export_tsv(CLI::App& command);
CommandRun setup_team_op(CLI::App& command);
CommandRun setup_fix_database(CLI::App& command);
CommandRun setup_copy_stats(CLI::App& command);
CommandRun setup_swap_stats(CLI::App& command);
CommandRun setup_boot_ids(CLI::App& command);
CommandRun setup_check(CLI::App& command);

// Shared pieces.
// A report's text for the terminal: UTF-8, its "\r\n" line ends as "\n"
// (stdout turns them into the platform's own line end).
std::string terminal_text(std::u16string_view report);
// "16 to 21": the supported generations, for help texts.
std::string supported_generations_text();
void add_generation_option(CLI::App& command, int& generation);
void add_file_option(CLI::App& command, std::string& file);  // FILE, the encrypted EDIT file
// -o/--output of the commands that save: where to, FILE itself when empty.
void add_output_option(CLI::App& command, std::string& output);
void add_team_option(CLI::App& command, std::uint32_t& team_id);  // --team ID, required
// --pes N and FILE of a command that changes the file (cli/file_runner.h); its
// -o/--output is added last, after the command's own options.
struct EditOptions;
void add_edit_options(CLI::App& command, EditOptions& options);

}  // namespace fe::cli
