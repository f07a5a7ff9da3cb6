#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"

namespace fe::cli {

namespace {

struct InfoOptions {
    int generation = 0;
    std::string file;
};

int run_info(const InfoOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    int listed = 0;
    for (const PlayerEntry& p : state.Players) listed += p.shown;
    int shown_teams = 0;
    for (const TeamEntry& t : state.Teams) shown_teams += t.shown;
    std::printf("generation: PES%d\n", state.GameVersion);
    std::printf("players: %d\n", state.PlayerCount);
    std::printf("listed players: %d\n", listed);
    std::printf("teams: %d\n", state.TeamCount);
    std::printf("shown teams: %d\n", shown_teams);
    std::printf("payload bytes: %zu\n", state.PayloadLength);
    release_file(state, *crypter);
    return kExitOk;
}

}  // namespace

CommandRun setup_info(CLI::App& command) {
    auto options = std::make_shared<InfoOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    return [options] { return run_info(*options); };
}

}  // namespace fe::cli
