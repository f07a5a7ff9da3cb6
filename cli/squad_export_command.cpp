// squad-export: writes a team's squad settings file.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "tools/squad_file.h"

namespace fe::cli {

namespace {

// An empty `output` is a value of its own: it selects the default file name.
struct SquadExportOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_id = 0;
    std::string output;
};

// Writes the squad file and prints its name.
CommandResult export_squad(const LoadedFile& file, const SquadExportOptions& options) {
    CommandResult result;
    // The lookup also gets `result`, which is returned as it stands when the index is negative;
    // past that check the cast of `team` to size_t cannot wrap.
    const int team = file.team_index(options.team_id, &result);
    if (team < 0) return result;
    const std::vector<std::uint8_t> squad = build_squad_file(file.state(), team);
    const std::filesystem::path target =
        options.output.empty()
            ? std::filesystem::path(default_squad_file_name(file.state().Teams[static_cast<std::size_t>(team)]))
            : utf8_path(options.output);
    std::string error;
    // A failed write returns before anything is printed, so a printed name means that the file was
    // written.
    if (!write_file_atomically(target, squad, &error)) return CommandResult::failure(kExitWriteFailed, error);
    const std::u8string shown = target.u8string();  // the name may hold characters the console code page lacks
    // The cast only gives %s the char pointer it takes; the UTF-8 bytes stay the same.
    result.print("%s\n", reinterpret_cast<const char*>(shown.c_str()));
    return result;
}

}  // namespace

// The options are shared because parsing fills them after this function returns and the closure
// reads them later still.
CommandRun setup_squad_export(CLI::App& command) {
    auto options = std::make_shared<SquadExportOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    add_team_option(command, options->team_id);
    command.add_option("-o,--output", options->output, "Squad file to write (default: the team abbreviation + .squad)");
    return [options] {
        return run_on_file({options->generation, utf8_path(options->file), {}},
                           [&](LoadedFile& file) { return export_squad(file, *options); });
    };
}

}  // namespace fe::cli
