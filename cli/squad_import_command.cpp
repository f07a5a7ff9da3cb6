// squad-import: lays a squad settings file over a team and saves.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "tools/squad_file.h"
#include "tools/team_members.h"

namespace fe::cli {

namespace {

// Both flags false is a valid state and not an error; import_squad turns it into a full import.
struct SquadImportOptions {
    EditOptions edit;
    std::uint32_t team_id = 0;
    std::string squad_file;
    bool gameplay = false;
    bool aesthetic = false;
};

CommandResult import_squad(EditorState& state, int team, const std::vector<std::uint8_t>& squad,
                           const SquadImportOptions& options) {
    // Neither choice named: both, as the import dialog starts.
    const bool both = !options.gameplay && !options.aesthetic;
    // `--aesthetic` alone leaves `both` false, so the call gets (false, true). Naming both flags
    // gives (true, true), the same as naming neither.
    const SquadImportResult imported =
        import_squad_file(state, team, squad, options.gameplay || both, options.aesthetic || both);
    CommandResult result;
    // The second number is the size of the team in the loaded file, not a count taken from the
    // squad file.
    result.print("%d of %zu member(s) imported from a PES%d squad file\n", imported.blocks_applied,
                 team_members(state, team).size(), imported.file_generation);
    return result;
}

// The squad file is read and checked before run_edit is called, so a bad one ends the command
// without any edit being started. The order of the two tests matters: the format check sees
// `squad` only after a successful read. Either failure gives the same message and exit code.
CommandResult run_squad_import(const SquadImportOptions& options) {
    std::vector<std::uint8_t> squad;
    // Sized before it is read: a file larger than the largest squad file is refused unread.
    if (!read_whole_file(utf8_path(options.squad_file), squad, kSquadMaxFileSize) || !squad_file_well_formed(squad)) {
        return CommandResult::editor_failure(kExitLoadFailed, squad_version_message());
    }
    return run_edit(options.edit, [&](LoadedFile& file) {
        CommandResult missing;
        // `missing` is handed to the lookup and returned only when the index is negative.
        const int team = file.team_index(options.team_id, &missing);
        return team < 0 ? missing : import_squad(file.state(), team, squad, options);
    });
}

}  // namespace

CommandRun setup_squad_import(CLI::App& command) {
    auto options = std::make_shared<SquadImportOptions>();
    add_edit_options(command, options->edit);
    add_team_option(command, options->team_id);
    // A name without dashes makes this a positional argument. CLI11 fills positionals in the order
    // they are added, so moving this call can change which argument lands here.
    command.add_option("SQUADFILE", options->squad_file, "Squad settings file")->required();
    command.add_flag("--gameplay", options->gameplay, "Take the player gameplay settings");
    command.add_flag("--aesthetic", options->aesthetic, "Take the player aesthetic settings and shirt numbers");
    add_output_option(command, options->edit.output);
    return [options] { return run_squad_import(*options); };
}

}  // namespace fe::cli
