// team-op: the team bulk operations on every player of a team's squad (there
// is no shown player here), and the squad trim. Also the pieces the other
// record tools share: the team option and saving.
#include <array>
#include <cstdio>
#include <string_view>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/record_operations.h"

namespace fe::cli {

void add_team_option(CLI::App& command, std::uint32_t& team_id) {
    command.add_option("--team", team_id, "Team ID")->required();
}

int team_index_for(const EditorState& state, std::uint32_t team_id, const char* command) {
    const int index = state.Index.team_by_id(team_id);
    if (index < 0) std::fprintf(stderr, "fedit %s: no team with ID %u\n", command, team_id);
    return index;
}

int save_and_release(EditorState& state, const CrypterLibrary& crypter, const std::string& file,
                     const std::string& output, const char* command) {
    const SaveOutcome outcome = save_edit_file(state, crypter, output.empty() ? file : output);
    release_file(state, crypter);
    if (!outcome.saved) {
        std::fprintf(stderr, "fedit %s: nothing saved: %s\n", command, outcome.error.c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

namespace {

struct TeamOperation {
    std::string_view name;
    int (*run)(EditorState&, int team_index);
};

const std::array kOperations = {
    TeamOperation{"clear-visual-flags", [](EditorState& s, int t) { return clear_visual_flags(s, t, 0); }},
    TeamOperation{"set-edited-flag", [](EditorState& s, int t) { return set_edited_flag(s, t, 0); }},
    TeamOperation{"set-fpc-invisibility", [](EditorState& s, int t) { return set_fpc_invisibility(s, t, 0); }},
    TeamOperation{"remove-fpc-invisibility", [](EditorState& s, int t) { return remove_fpc_invisibility(s, t, 0); }},
    TeamOperation{"trim-squad", [](EditorState& s, int t) { return trim_squad(s, t) ? 1 : 0; }},
};

struct TeamOpOptions {
    int generation = 0;
    std::string file;
    std::uint32_t team_id = 0;
    std::string operation;
    std::string output;
};

int run_team_op(const TeamOpOptions& options) {
    const TeamOperation* operation = nullptr;
    for (const TeamOperation& candidate : kOperations) {
        if (candidate.name == options.operation) operation = &candidate;
    }
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    const int team = team_index_for(state, options.team_id, "team-op");
    if (team < 0 || !operation) {
        release_file(state, *crypter);
        return kExitUsage;
    }
    const int changed = operation->run(state, team);
    std::printf("%d record(s) changed\n", changed);
    return save_and_release(state, *crypter, options.file, options.output, "team-op");
}

std::vector<std::string> operation_names() {
    std::vector<std::string> names;
    for (const TeamOperation& operation : kOperations) names.emplace_back(operation.name);
    return names;
}

}  // namespace

CommandRun setup_team_op(CLI::App& command) {
    auto options = std::make_shared<TeamOpOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    add_team_option(command, options->team_id);
    command.add_option("OPERATION", options->operation, "The operation")
        ->required()
        ->check(CLI::IsMember(operation_names()));
    command.add_option("-o,--output", options->output, "Where to save (default: FILE itself, after a .BACKUP copy)");
    return [options] { return run_team_op(*options); };
}

}  // namespace fe::cli
