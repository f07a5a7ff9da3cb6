#include <array>
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "edit_io/generation_codec.h"
#include "edit_io/load_errors.h"

namespace fe::cli {

std::span<const Command> commands() {
    static const std::array kCommands = {
        Command{"info", "Show the generation, record counts and payload size of an EDIT file", setup_info},
        Command{"decrypt", "Write the decrypted payload of an EDIT file", setup_decrypt},
        Command{"encrypt", "Encrypt a raw payload into an EDIT file", setup_encrypt},
        Command{"dump", "Print players and teams as JSON", setup_dump},
        Command{"apply", "Patch players and teams from a JSON file and save", setup_apply},
        Command{"aatf", "Check teams against the league's AATF rules", setup_aatf},
    };
    return kCommands;
}

void add_generation_option(CLI::App& command, int& generation) {
    command.add_option("--pes", generation, "Game generation of the file (16 to 21)")
        ->required()
        ->check(CLI::Range(16, 21));
}

std::unique_ptr<CrypterLibrary> bind_crypter() {
    std::string error;
    auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
    if (!crypter) std::fprintf(stderr, "%s\n", error.c_str());
    return crypter;
}

bool load_file(EditorState& state, const CrypterLibrary& crypter, int generation, const std::filesystem::path& path) {
    if (!codec_for(generation)) {
        std::fprintf(stderr, "fedit: PES%d EDIT files are not supported yet\n", generation);
        return false;
    }
    const int code = load_edit_file(state, crypter, generation, path);
    if (code != 0) std::fprintf(stderr, "%s\n", load_failure_message(code).c_str());
    return code == 0;
}

}  // namespace fe::cli
