// team-op: the team bulk operations on every player of a team's squad (there
// is no shown player here), and the squad trim.
#include <CLI/CLI.hpp>
#include <array>
#include <string_view>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

// `run` is a plain function pointer, so a lambda in the table must not capture anything. Its
// return value is the count that run_team_op prints.
struct TeamOperation {
    std::string_view name;
    int (*run)(EditorState&, int team_index);
};

// The one list of operations: the parser's accepted names and the lookup at run time both come
// from it, so a new entry needs no other change here. trim_squad's bool becomes 1 or 0 to fit the
// count, so a trim that returns true prints "1 record(s) changed".
const std::array kOperations = {
    TeamOperation{"clear-visual-flags", [](EditorState& s, int t) { return clear_visual_flags(s, t, 0); }},
    TeamOperation{"set-edited-flag", [](EditorState& s, int t) { return set_edited_flag(s, t, 0); }},
    TeamOperation{"set-fpc-invisibility", [](EditorState& s, int t) { return set_fpc_invisibility(s, t, 0); }},
    TeamOperation{"remove-fpc-invisibility", [](EditorState& s, int t) { return remove_fpc_invisibility(s, t, 0); }},
    TeamOperation{"trim-squad", [](EditorState& s, int t) { return trim_squad(s, t) ? 1 : 0; }},
};

struct TeamOpOptions {
    EditOptions edit;
    std::uint32_t team_id = 0;
    std::string operation;
};

// The match is exact, including case. The pointer leads into kOperations, which lasts as long as
// the program, so callers neither free nor copy it; an unknown name gives null.
const TeamOperation* find_operation(std::string_view name) {
    for (const TeamOperation& operation : kOperations) {
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

// The team is looked up first, so an unknown team is reported ahead of an unknown operation. The
// null test keeps `operation->run` valid even for a name that did not pass the parser's check.
CommandResult run_team_op(LoadedFile& file, const TeamOpOptions& options) {
    CommandResult result;
    const int team = file.team_index(options.team_id, &result);
    if (team < 0) return result;
    const TeamOperation* operation = find_operation(options.operation);
    if (!operation) return CommandResult::failure(kExitUsage, "no operation " + options.operation);
    result.print("%d record(s) changed\n", operation->run(file.state(), team));
    return result;
}

// Copies the names into strings; emplace_back is needed because a string_view does not convert to
// std::string implicitly.
std::vector<std::string> operation_names() {
    std::vector<std::string> names;
    for (const TeamOperation& operation : kOperations) names.emplace_back(operation.name);
    return names;
}

}  // namespace

CommandRun setup_team_op(CLI::App& command) {
    auto options = std::make_shared<TeamOpOptions>();
    add_edit_options(command, options->edit);
    add_team_option(command, options->team_id);
    // The check runs during parsing, so a name outside the table is rejected before the closure
    // below is run.
    command.add_option("OPERATION", options->operation, "The operation")
        ->required()
        ->check(CLI::IsMember(operation_names()));
    add_output_option(command, options->edit.output);
    return [options] {
        return run_edit(options->edit, [&](LoadedFile& file) { return run_team_op(file, *options); });
    };
}

}  // namespace fe::cli
