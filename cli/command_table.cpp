/*
 * Holds the table of subcommands and the option helpers that several of them share. Each table
 * entry pairs a name and help text with a setup function; calling that function registers the
 * options and yields the closure that runs the command. The helpers bind a CLI11 option to a
 * variable of the caller, which is filled only when the command line is parsed, so that variable
 * has to outlive the setup call.
 */
#include <array>
#include "cli/command.h"
#include "cli/file_runner.h"
#include "model/generation.h"
#include "model/text.h"
#include "tools/file_reports.h"

namespace fe::cli {

std::span<const Command> commands() {
    // Static storage keeps the returned span valid after the call. The array deduces its length
    // from the entries, so a new command needs only its line here and its setup declared in the
    // header.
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

std::string terminal_text(std::u16string_view report) { return plain_text(report); }

std::string supported_generations_text() {
    return std::to_string(kFirstGeneration) + " to " + std::to_string(kLastGeneration);
}

void add_generation_option(CLI::App& command, int& generation) {
    // The range check rejects a bad number while parsing, before any file is opened. Without --pes
    // the variable keeps its initial value, so callers start it at 0, the value that asks for
    // detection.
    command.add_option("--pes", generation,
                       "Game generation of the file (" + supported_generations_text() + "); detected when omitted")
        ->check(CLI::Range(kFirstGeneration, kLastGeneration));
}

void add_file_option(CLI::App& command, std::string& file) {
    command.add_option("FILE", file, "Encrypted EDIT file")->required();
}

void add_output_option(CLI::App& command, std::string& output) {
    // The help text promises saving over FILE, but nothing is filled in here: without -o the
    // string stays as the caller set it, normally empty, and the saving code has to read empty as
    // FILE itself.
    command.add_option("-o,--output", output, "Where to save (default: FILE itself, after a .BACKUP copy)");
}

void add_team_option(CLI::App& command, std::uint32_t& team_id) {
    command.add_option("--team", team_id, "Team ID")->required();
}

void add_edit_options(CLI::App& command, EditOptions& options) {
    // The option is bound to the fields of `options` by reference, so the caller keeps that object
    // alive until the command has run.
    add_generation_option(command, options.generation);
    add_file_option(command, options.file);
}

}  // namespace fe::cli
