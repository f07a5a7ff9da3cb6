#include <CLI/CLI.hpp>
#include <cstdio>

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

// Writes the chosen records of `records` as the value of the document's
// member `name`, one record at a time.
template <typename Record, typename ToJson>
void write_member(const char* name, const std::vector<Record>& records, const std::vector<std::uint32_t>& ids,
                  bool no_filter, std::uint32_t Record::*id, ToJson to_json) {
    std::string text = std::string(" \"") + name + "\": [";
    bool first = true;
    for (const Record& record : records) {
        if (!wanted(ids, record.*id, no_filter)) continue;
        text += first ? "\n  " : ",\n  ";
        first = false;
        append_json_at_depth(text, to_json(record), 2);
        std::fwrite(text.data(), 1, text.size(), stdout);
        text.clear();
    }
    text += first ? "]" : "\n ]";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The document is {"game_version": N, "players": [...], "teams": [...]},
// laid out as one dump(1) of it would be, but written record by record: the
// whole document of a full-size file would take many times the file's memory.
CommandResult dump(const EditorState& state, const DumpOptions& options) {
    // Without filters everything is dumped; with filters, only what they name.
    const bool no_filter = options.player_ids.empty() && options.team_ids.empty();
    std::printf("{\n \"game_version\": %d,\n", state.GameVersion);
    write_member("players", state.Players, options.player_ids, no_filter, &PlayerEntry::player_id, player_to_json);
    std::fputs(",\n", stdout);
    write_member("teams", state.Teams, options.team_ids, no_filter, &TeamEntry::team_id, team_to_json);
    std::fputs("\n}\n", stdout);
    return {};
}

}  // namespace

CommandRun setup_dump(CLI::App& command) {
    auto options = std::make_shared<DumpOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    command.add_option("--player", options->player_ids, "Dump only this player (repeatable)");
    command.add_option("--team", options->team_ids, "Dump only this team (repeatable)");
    return [options] {
        return run_on_file({options->generation, utf8_path(options->file), {}, LoadPurpose::Reading},
                           [&](LoadedFile& file) { return dump(file.state(), *options); });
    };
}

}  // namespace fe::cli
