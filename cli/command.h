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

// Shared pieces.
void add_generation_option(CLI::App& command, int& generation);
// Binds the crypter beside the executable; prints the failure text and returns null.
std::unique_ptr<CrypterLibrary> bind_crypter();
// Loads FILE into `state`; prints the loader's message and returns false on failure.
bool load_file(EditorState& state, const CrypterLibrary& crypter, int generation, const std::filesystem::path& path);

}  // namespace fe::cli
