/*
 * Turns a command line into the run of one command and its exit code. run_fedit lets each table
 * entry add its options to a CLI11 subcommand, parses, then calls the function that the chosen
 * subcommand's callback left behind and has report_result print what it returns. Parsing and
 * running are separate phases: parsing fills the options a setup has bound, so a command's
 * function must not be called before it. The add_*_option helpers give commands that share an
 * option the same spelling and checks.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "cli/file_runner.h"
#include "model/generation.h"
#include "model/text.h"
#include "tools/file_reports.h"

namespace fe::cli {

std::span<const Command> commands() {
    // Static because the returned span points into this array and would dangle if it were an
    // ordinary local.
    static const std::array kCommands = {
        Command{"info", "Show the generation, record counts and payload size of an EDIT file", setup_info},
        Command{"decrypt", "Write the decrypted payload of an EDIT file", setup_decrypt},
        Command{"encrypt", "Encrypt a raw payload into an EDIT file", setup_encrypt},
        Command{"dump", "Print players and teams as JSON", setup_dump},
        Command{"apply", "Patch players and teams from a JSON file and save", setup_apply},
        Command{"aatf", "Check teams against the league's AATF rules", setup_aatf},
        Command{"check", "Check submissions against the rules and a reference file, with their SHA-256", setup_check},
        Command{"compare", "Report the players that differ between two EDIT files", setup_compare},
        Command{"squad-export", "Write a team's squad settings file", setup_squad_export},
        Command{"squad-import", "Load a squad settings file into a team and save", setup_squad_import},
        Command{"stat-update", "Give a team's players the stats of their class and save", setup_stat_update},
        Command{"export-tsv", "Write every roster as tab-separated text", setup_export_tsv},
        Command{"team-op", "Run a team bulk operation or the squad trim and save", setup_team_op},
        Command{"fix-database", "Repair model IDs and clear visual-settings flags, and save", setup_fix_database},
        Command{"copy-stats", "Copy one player's gameplay data onto another and save", setup_copy_stats},
        Command{"swap-stats", "Exchange two players' gameplay data and save", setup_swap_stats},
        Command{"boot-ids", "Set boots and GK gloves IDs for a team's players and save", setup_boot_ids},
    };
    return kCommands;
}

int run_fedit(std::vector<std::string> arguments) {
    std::vector<char*> utf8_argv;
    // These pointers lead into `arguments`, which must not be resized or changed until parse has
    // returned.
    for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
    CLI::App app{"fedit: inspect, check, compare, export and patch PES16-PES21 EDIT files"};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every command");
    CommandRun run;
    const char* command_name = "";
    for (const Command& command : commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.help);
        CommandRun command_run = command.setup(*sub);
        // The callback only notes the choice; the command itself starts after parse, outside the
        // ParseError handler. `run` and `command_name` can be captured by reference because parse
        // is called within this function, while command_run is copied because it ends with this
        // pass of the loop.
        sub->callback([&run, &command_name, command_run, name = command.name] {
            run = command_run;
            command_name = name;
        });
    }
    try {
        app.parse(static_cast<int>(utf8_argv.size()), utf8_argv.data());
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error and returns 0 for a help request. CLI11's other codes
        // are not fedit's, so each of them becomes kExitUsage.
        const int code = app.exit(e);
        return code == 0 ? kExitOk : kExitUsage;
    }
    if (!run) return kExitUsage;
    CommandResult result;
    try {
        result = run();
    } catch (...) {
        // An exception that leaves the command becomes a result as well, and is reported under the
        // command's name.
        result = internal_fault_result(std::current_exception());
    }
    return report_result(command_name, result);
}

std::string terminal_text(std::u16string_view report) { return plain_text(report); }

std::string supported_generations_text() {
    return std::to_string(kFirstGeneration) + " to " + std::to_string(kLastGeneration);
}

void add_generation_option(CLI::App& command, int& generation) {
    // The range is checked only on a value that was given: an initial 0 survives when --pes is
    // omitted, while typing --pes 0 is refused.
    command.add_option("--pes", generation,
                       "Game generation of the file (" + supported_generations_text() + "); detected when omitted")
        ->check(CLI::Range(kFirstGeneration, kLastGeneration));
}

void add_file_option(CLI::App& command, std::string& file) {
    command.add_option("FILE", file, "Encrypted EDIT file")->required();
}

void add_output_option(CLI::App& command, std::string& output) {
    command.add_option("-o,--output", output, "Where to save (default: FILE itself, after a .BACKUP copy)");
}

void add_team_option(CLI::App& command, std::uint32_t& team_id) {
    command.add_option("--team", team_id, "Team ID")->required();
}

void add_edit_options(CLI::App& command, EditOptions& options) {
    add_generation_option(command, options.generation);
    add_file_option(command, options.file);
}

}  // namespace fe::cli
