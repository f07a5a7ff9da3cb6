// The AATF report: the rule findings of one team laid out as the text the
// report window shows (UTF-16, "\r\n" line ends), and the caption of its OK
// button.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"
#include "model/player_entry.h"
#include "model/record_index.h"
#include "model/team_entry.h"

namespace fe::aatf {

// A player the report checked.
struct CheckedPlayer {
    std::uint32_t player_id = 0;
    std::u16string name;  // as stored
};

// One message of a report and whom it is about.
struct ReportMessage {
    int player = -1;      // index into TeamReport::players; -1 for a team-level message
    std::u16string text;  // as the report writes it, closing "; " included
};

// The errors one checked player brought to his team's count.
struct PlayerErrors {
    int player_index = -1;  // into the checked players' array
    int errors = 0;
};

struct TeamReport {
    std::u16string text;
    int errors = 0;
    std::vector<CheckedPlayer> players;   // in squad order
    std::vector<ReportMessage> messages;  // in report order
    // Always filled: each checked player's errors in squad order, and the
    // errors of the team-level rules; together they make `errors`.
    std::vector<PlayerErrors> player_errors;
    int team_level_errors = 0;
    // With the text: whom each line of it is about, by line, the player's
    // ID or 0 for the team (its heading, team-level findings and the count).
    std::vector<std::uint32_t> line_players;
};

// Checks every listed player of `team` in squad order (every non-zero slot
// of the 40; an ID without a record is skipped), then the team rules.
// `index` looks players up by ID in `players`.
// Without `with_messages` the report's players and messages stay empty.
TeamReport check_team(const TeamEntry& team, std::span<const PlayerEntry> players, const RecordIndex& index,
                      int game_version, bool with_messages = true);

// The error count of the same check, without the report's text.
int count_team_errors(const TeamEntry& team, std::span<const PlayerEntry> players, const RecordIndex& index,
                      int game_version);

// The error counts of the same check (errors, player_errors,
// team_level_errors), without text or messages.
TeamReport count_team_errors_by_player(const TeamEntry& team, std::span<const PlayerEntry> players,
                                       const RecordIndex& index, int game_version);

// The same for team `team_index` of the loaded file; nullopt when there is no such team.
std::optional<TeamReport> check_team(const EditorState& state, int team_index, bool with_messages = true);

// One report per team, in the order given (the report window shows them one
// after another); indices that name no team are left out.
std::vector<TeamReport> check_teams(const EditorState& state, std::span<const int> team_indices);

// Several reports as one text, an empty line between two reports.
std::u16string join_reports(std::span<const TeamReport> reports);

// The teams a manager may pick for a check: every shown team, in record order.
std::vector<int> selectable_teams(const std::vector<TeamEntry>& teams);
std::vector<int> selectable_teams(const EditorState& state);

// Caption of the report's OK button.
std::u16string_view ok_button_caption(int errors);

}  // namespace fe::aatf
