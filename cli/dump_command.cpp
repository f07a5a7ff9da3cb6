#include "cli/command.h"
#include "cli/file_runner.h"
#include "model/record_json.h"

namespace fe::cli {

namespace {

struct DumpOptions {
    int generation = 0;
    std::string file;
    std::vector<std::uint32_t> player_ids;
    std::vector<std::uint32_t> team_ids;
};

bool wanted(const std::vector<std::uint32_t>& ids, std::uint32_t id, bool no_filter) {
    if (no_filter) return true;
    for (std::uint32_t wanted_id : ids) {
        if (wanted_id == id) return true;
    }
    return false;
}

CommandResult dump(const EditorState& state, const DumpOptions& options) {
    // Without filters everything is dumped; with filters, only what they name.
    const bool no_filter = options.player_ids.empty() && options.team_ids.empty();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["game_version"] = state.GameVersion;
    out["players"] = nlohmann::ordered_json::array();
    out["teams"] = nlohmann::ordered_json::array();
    for (const PlayerEntry& p : state.Players) {
        if (wanted(options.player_ids, p.player_id, no_filter)) out["players"].push_back(player_to_json(p));
    }
    for (const TeamEntry& t : state.Teams) {
        if (wanted(options.team_ids, t.team_id, no_filter)) out["teams"].push_back(team_to_json(t));
    }
    CommandResult result;
    result.out = out.dump(1);
    result.out += '\n';
    return result;
}

}  // namespace

CommandRun setup_dump(CLI::App& command) {
    auto options = std::make_shared<DumpOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    command.add_option("--player", options->player_ids, "Dump only this player (repeatable)");
    command.add_option("--team", options->team_ids, "Dump only this team (repeatable)");
    return [options] {
        return run_on_file({options->generation, options->file, {}},
                           [&](LoadedFile& file) { return dump(file.state(), *options); });
    };
}

}  // namespace fe::cli
