// The fedit subcommands: a table of {name, help, setup}. Each setup adds the
// command's options to its CLI11 subcommand and returns the function that
// runs it and yields the exit code.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"

namespace fe::cli {

using CommandRun = std::function<int()>;

struct Command {
    const char* name;
    const char* help;
    CommandRun (*setup)(CLI::App& command);
};

std::span<const Command> commands();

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

// Shared pieces.
// A report's text for the terminal: UTF-8, its "\r\n" line ends as "\n"
// (stdout turns them into the platform's own line end).
std::string terminal_text(std::u16string_view report);
void add_generation_option(CLI::App& command, int& generation);
// Binds the crypter beside the executable; prints the failure text and returns null.
std::unique_ptr<CrypterLibrary> bind_crypter();
// Loads FILE into `state`; prints the loader's message and returns false on failure.
bool load_file(EditorState& state, const CrypterLibrary& crypter, int generation, const std::filesystem::path& path);
// The record tools' pieces (cli/team_op_command.cpp): "--team ID"; the team's index or -1 with a message;
// saving to OUTPUT (FILE when empty) through the save pipeline, then releasing the file: the exit code.
void add_team_option(CLI::App& command, std::uint32_t& team_id);
int team_index_for(const EditorState& state, std::uint32_t team_id, const char* command);
int save_and_release(EditorState& state, const CrypterLibrary& crypter, const std::string& file, const std::string& output, const char* command);

}  // namespace fe::cli
