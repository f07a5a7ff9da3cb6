// What the organiser's commands report about each file, as data and as JSON
// documents for scripts. Field names are stable; "format" versions them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "aatf/aatf_report.h"
#include "model/editor_state.h"
#include "tools/edit_comparison.h"

namespace fe {

// Raised when a member is renamed, removed or changes its meaning; new
// members may appear within a format.
inline constexpr int kJsonFormat = 1;

// What a run knows of one file it was given.
struct FileFacts {
    std::string file;      // the path as given
    std::string sha256;    // of the file's bytes; empty when they cannot be read
    int generation = 0;    // of the loaded file; 0 when it was not loaded
    int load_error = 0;    // 0, or the load failure code
    bool loaded() const { return load_error == 0; }
};

// The facts of a file loaded into `state` (load_error 0) or that failed to load.
// The hash is taken from the bytes the load read, else from the file itself.
FileFacts facts_of_load(const std::string& file, const EditorState& state, int load_error);
// The facts of a file read by other means, hashed from the file itself.
FileFacts facts_of_file(const std::string& file, int generation, int load_error);

// The record counts of a loaded file.
struct RecordCounts {
    int players = 0;
    int listed_players = 0;  // players in some squad
    int teams = 0;
    int shown_teams = 0;
    std::size_t payload_bytes = 0;
};
RecordCounts count_records(const EditorState& state);

using Json = nlohmann::ordered_json;

// {"format": 1, "command": command}; the command adds its members.
Json json_document(std::string_view command);

// {"file", "sha256", "generation", "error"}: null for what is not known;
// "error" is null or {"code", "message"}.
Json file_json(const FileFacts& facts);

// file_json and the record counts ("players", "listed_players", "teams",
// "shown_teams", "payload_bytes"; null when the file was not loaded).
Json info_json(const FileFacts& facts, const EditorState& state);

// One team's check: {"id", "name", "errors", "messages", "report"}. Each
// message is {"player_id", "player", "text"}, the player fields null for a
// team-level message, the text without its closing "; ". "report" is the
// full report text ("\n" line ends).
Json team_report_json(const TeamEntry& team, const aatf::TeamReport& report);

// `object` serialized with one more member `name` whose value is the array
// of the already serialized `items`: for documents too large to build whole.
std::string json_with_array(const Json& object, std::string_view name, const std::vector<std::string>& items);
// The same up to the array's opening bracket, with room for `item_bytes`
// more: the caller appends the items and closes with "]}".
std::string open_json_array(const Json& object, std::string_view name, std::size_t item_bytes = 0);

// {"identical", "team_count_a", "team_count_b", "teams", "report"}; each team
// {"index", "id", "name", "squad_size_a", "squad_size_b", "players"}, each
// player {"slot" (0-based), "player_id", "fields"}, each field {"field",
// "element" (0-based, null for a field of one value), "a", "b"} with the
// values as the report shows them.
Json comparison_json(const Comparison& comparison);
// One team of comparison_json's "teams".
Json team_changes_json(const TeamChanges& team);

// A report's text as UTF-8 with "\n" line ends.
std::string plain_text(std::u16string_view report);
// `text` with each "\r\n" as "\n".
std::string unix_line_ends(std::string_view text);
// `utf8` (valid UTF-8) as a JSON string, quotes included, as the JSON
// library writes it, appended to `out`: for long texts, much faster.
void append_json_string(std::string& out, std::string_view utf8);
// The same without the quotes: a JSON string written in several pieces.
void append_json_escaped(std::string& out, std::string_view utf8);

}  // namespace fe
