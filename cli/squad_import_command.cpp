// squad-import: lays a squad settings file over a team and saves.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/squad_file.h"
#include "tools/team_members.h"

namespace fe::cli {

namespace {

struct SquadImportOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_id = 0;
    std::string squad_file;
    bool gameplay = false;
    bool aesthetic = false;
    std::string output;
};

int run_squad_import(const SquadImportOptions& options) {
    std::vector<std::uint8_t> squad;
    if (!read_whole_file(options.squad_file, squad) || !squad_file_well_formed(squad)) {
        std::fprintf(stderr, "%s\n", squad_version_message().c_str());
        return kExitLoadFailed;
    }
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    const int team = team_index_for(state, options.team_id, "squad-import");
    if (team < 0) {
        release_file(state, *crypter);
        return kExitUsage;
    }
    // Neither choice named: both, as the import dialog starts.
    const bool both = !options.gameplay && !options.aesthetic;
    const SquadImportResult result =
        import_squad_file(state, team, squad, options.gameplay || both, options.aesthetic || both);
    const std::size_t members = team_members(state, team).size();
    std::printf("%d of %zu member(s) imported from a PES%d squad file\n", result.blocks_applied, members,
                result.file_generation);
    return save_and_release(state, *crypter, options.file, options.output, "squad-import");
}

}  // namespace

CommandRun setup_squad_import(CLI::App& command) {
    auto options = std::make_shared<SquadImportOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    add_team_option(command, options->team_id);
    command.add_option("SQUADFILE", options->squad_file, "Squad settings file")->required();
    command.add_flag("--gameplay", options->gameplay, "Take the player gameplay settings");
    command.add_flag("--aesthetic", options->aesthetic, "Take the player aesthetic settings and shirt numbers");
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_squad_import(*options); };
}

}  // namespace fe::cli
