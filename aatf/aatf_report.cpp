/*
 * Runs the rule check over one team's squad and lays the findings out as text, single messages and
 * error counts. The check functions all come down to one routine, which turns the squad's IDs into
 * player records, checks the players one after another against a shared tally, and then runs the
 * team rules on that tally. Two switches decide whether text and messages are gathered; the error
 * counts come out either way. Small helpers join finished reports and list the teams to choose
 * from.
 */
#include "aatf/aatf_report.h"

#include <string>

#include "aatf/aatf_rules.h"
#include "model/text.h"

namespace fe::aatf {

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

void append_line(std::u16string& text, std::u16string_view line) {
    text += line;
    text += kLineEnd;
}

void append_line(std::u16string& text, std::u16string_view start, std::u16string_view rest) {
    text += start;
    append_line(text, rest);
}

// The players the squad lists, in slot order. Every non-zero slot counts,
// not only the first squad_size ones: squad_size counts the listed players,
// so after a gap it would leave the last players of the squad unchecked.
std::vector<const PlayerEntry*> squad_players(const TeamEntry& team, std::span<const PlayerEntry> players,
                                              const RecordIndex& index) {
    std::vector<const PlayerEntry*> squad;
    for (std::uint32_t id : team.squad_ids) {
        if (id == 0) continue;
        // A position past the end of `players` is dropped like an unknown ID, so an index built
        // over a longer array cannot cause a read outside the span. An ID held by two slots is
        // listed, and checked, twice.
        const int found = index.player_by_id(id);
        if (found < 0 || static_cast<std::size_t>(found) >= players.size()) continue;
        squad.push_back(&players[static_cast<std::size_t>(found)]);
    }
    return squad;
}

// Moves the tally's messages from `first` on into the report, each about `player`.
void take_messages(AatfTally& tally, std::size_t first, int player, TeamReport& report) {
    // The moved-from strings stay in the tally, so its size keeps growing and the size taken
    // before the next player still marks where his messages begin.
    for (std::size_t m = first; m < tally.messages.size(); ++m) {
        report.messages.push_back({player, std::move(tally.messages[m])});
    }
}

// The check, writing the report's text only when `with_text`.
TeamReport run_team_check(const TeamEntry& team, std::span<const PlayerEntry> players, const RecordIndex& index,
                          int game_version, bool with_messages, bool with_text) {
    const std::vector<const PlayerEntry*> squad = squad_players(team, players, index);
    AatfTally tally;
    tally.keep_messages = with_messages;
    tally.keep_text = with_text;
    TeamReport report;
    std::uint32_t line_player = 0;  // whom the next lines are about
    // Text and line_players grow together here, one entry per line. Text added past this lambda
    // must bring its own entry, or the later lines point at the wrong player.
    const auto line = [&](auto... parts) {
        if (!with_text) return;
        append_line(report.text, parts...);
        report.line_players.push_back(line_player);
    };
    line(u"Team: ", text16_view(team.team_name, std::size(team.team_name)));
    for (const PlayerEntry* player : squad) {
        const std::u16string_view name = text16_view(player->name, std::size(player->name));
        line_player = player->player_id;
        line(u"\u2022 Checking ", name);
        const std::size_t first_message = tally.messages.size();
        // The tally runs on across the team, so a player's share is a difference: 3 errors before
        // and 5 after book 2 to him.
        const int errors_before = tally.errors;
        const std::u16string messages = check_player(*player, team, game_version, tally);
        if (!messages.empty()) line(u"\t", messages);
        report.player_errors.push_back({static_cast<int>(player - players.data()), tally.errors - errors_before});
        if (with_messages) {
            // The player goes in before his messages, which carry the index of the last entry.
            report.players.push_back({player->player_id, std::u16string(name)});
            take_messages(tally, first_message, static_cast<int>(report.players.size()) - 1, report);
        }
    }
    line_player = 0;
    line(u"Checking for team-level errors.");
    const std::size_t first_team_message = tally.messages.size();
    const int errors_before_team = tally.errors;
    // Has to follow the loop, since the tally carries the goalkeeper and class counts gathered
    // player by player.
    const TeamFindings team_findings = check_team_level(team, squad, game_version, tally);
    report.team_level_errors = tally.errors - errors_before_team;
    take_messages(tally, first_team_message, -1, report);
    if (!team_findings.goalkeeper_message.empty()) line(team_findings.goalkeeper_message);
    if (!team_findings.messages.empty()) line(team_findings.messages);
    // append_line needs at least one part, so the empty line before the count is written by hand,
    // with its own 0 entry.
    if (with_text) {
        report.text += kLineEnd;
        report.line_players.push_back(0);
    }
    line(u"Errors: ", decimal_text(tally.errors));
    report.errors = tally.errors;
    return report;
}

}  // namespace

TeamReport check_team(const TeamEntry& team, std::span<const PlayerEntry> players, const RecordIndex& index,
                      int game_version, bool with_messages) {
    return run_team_check(team, players, index, game_version, with_messages, true);
}

int count_team_errors(const TeamEntry& team, std::span<const PlayerEntry> players, const RecordIndex& index,
                      int game_version) {
    return run_team_check(team, players, index, game_version, false, false).errors;
}

TeamReport count_team_errors_by_player(const TeamEntry& team, std::span<const PlayerEntry> players,
                                       const RecordIndex& index, int game_version) {
    return run_team_check(team, players, index, game_version, false, false);
}

std::optional<TeamReport> check_team(const EditorState& state, int team_index, bool with_messages) {
    if (team_index < 0 || static_cast<std::size_t>(team_index) >= state.Teams.size()) return std::nullopt;
    return check_team(state.Teams[static_cast<std::size_t>(team_index)], state.Players, state.Index, state.GameVersion,
                      with_messages);
}

std::vector<TeamReport> check_teams(const EditorState& state, std::span<const int> team_indices) {
    std::vector<TeamReport> reports;
    for (int team_index : team_indices) {
        if (std::optional<TeamReport> report = check_team(state, team_index)) reports.push_back(std::move(*report));
    }
    return reports;
}

std::u16string join_reports(std::span<const TeamReport> reports) {
    std::u16string text;
    for (const TeamReport& report : reports) {
        // A report's text already ends its last line, so one more line end makes the empty line.
        // No report's line_players has an entry for it; mapping lines of the joined text means
        // counting it in.
        if (!text.empty()) text += kLineEnd;
        text += report.text;
    }
    return text;
}

std::vector<int> selectable_teams(const std::vector<TeamEntry>& teams) {
    std::vector<int> shown;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        // Keeps the place in `teams`, as check_team expects it: with only teams 0 and 2 shown the
        // result is {0, 2}.
        if (teams[t].shown) shown.push_back(static_cast<int>(t));
    }
    return shown;
}

std::vector<int> selectable_teams(const EditorState& state) { return selectable_teams(state.Teams); }

std::u16string_view ok_button_caption(int errors) { return errors != 0 ? u"KWAB" : u"Your oshi is proud of you"; }

}  // namespace fe::aatf
