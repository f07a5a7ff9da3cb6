#include "cli/command.h"
#include "cli/file_runner.h"

namespace fe::cli {

namespace {

struct InfoOptions {
    int generation = 0;
    std::string file;
};

CommandResult describe(const EditorState& state) {
    int listed = 0;
    for (const PlayerEntry& p : state.Players) listed += p.shown;
    int shown_teams = 0;
    for (const TeamEntry& t : state.Teams) shown_teams += t.shown;
    CommandResult result;
    result.print("generation: PES%d\n", state.GameVersion);
    result.print("players: %d\n", state.PlayerCount);
    result.print("listed players: %d\n", listed);
    result.print("teams: %d\n", state.TeamCount);
    result.print("shown teams: %d\n", shown_teams);
    result.print("payload bytes: %zu\n", state.PayloadLength);
    return result;
}

}  // namespace

CommandRun setup_info(CLI::App& command) {
    auto options = std::make_shared<InfoOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    return [options] {
        return run_on_file({options->generation, options->file, {}},
                           [](LoadedFile& file) { return describe(file.state()); });
    };
}

}  // namespace fe::cli
