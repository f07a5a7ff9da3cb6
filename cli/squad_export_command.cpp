// squad-export: writes a team's squad settings file.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/squad_file.h"

namespace fe::cli {

namespace {

struct SquadExportOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_id = 0;
    std::string output;
};

int run_squad_export(const SquadExportOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    const int team = team_index_for(state, options.team_id, "squad-export");
    if (team < 0) {
        release_file(state, *crypter);
        return kExitUsage;
    }
    const std::vector<std::uint8_t> squad = build_squad_file(state, team);
    const std::filesystem::path target =
        options.output.empty() ? std::filesystem::path(default_squad_file_name(state.Teams[static_cast<std::size_t>(team)]))
                               : std::filesystem::path(options.output);
    release_file(state, *crypter);
    std::string error;
    if (!write_file_atomically(target, squad, &error)) {
        std::fprintf(stderr, "fedit squad-export: %s\n", error.c_str());
        return kExitWriteFailed;
    }
    const std::u8string shown = target.u8string();  // the name may hold characters the console code page lacks
    std::printf("%s\n", reinterpret_cast<const char*>(shown.c_str()));
    return kExitOk;
}

}  // namespace

CommandRun setup_squad_export(CLI::App& command) {
    auto options = std::make_shared<SquadExportOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    add_team_option(command, options->team_id);
    command.add_option("-o,--output", options->output, "Squad file to write (default: the team abbreviation + .squad)");
    return [options] { return run_squad_export(*options); };
}

}  // namespace fe::cli
