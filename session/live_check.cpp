/*
 * Keeps a lazy cache of each team's check and a reverse index from players to the teams whose
 * cached result lists them. result_of is the one place that runs the check and fills both; the
 * three public questions all go through it. A noted change only forgets results, using the reverse
 * index to find further teams, and the next question recomputes them. The two structures must
 * change together, or a later change would miss a team.
 */
#include "session/live_check.h"

#include <algorithm>

namespace fe {

// Leaves the tables empty; the next fit_to_records sizes them again, with every result not
// current.
void LiveCheck::all_changed() const {
    teams_.clear();
    player_teams_.clear();
    checked_.clear();
}

// The look-ups follow the number of records (a load changes it).
void LiveCheck::fit_to_records() const {
    if (teams_.size() != state_.Teams.size() || player_teams_.size() != state_.Players.size()) {
        all_changed();
        teams_.resize(state_.Teams.size());
        player_teams_.resize(state_.Players.size());
    }
}

void LiveCheck::changed(const RecordChanges& changes) {
    fit_to_records();
    checked_.clear();
    // A separate list, because forget_team edits the player_teams_ entries read here. If player 7
    // is listed by teams 3 and 40, both are forgotten. A team gathered twice is harmless: the
    // second pass finds no players.
    std::vector<int> teams = changes.touched_teams();
    for (const auto& change : changes.players) {
        if (change.index < 0 || std::size_t(change.index) >= player_teams_.size()) continue;
        const std::vector<int>& listed_in = player_teams_[std::size_t(change.index)];
        teams.insert(teams.end(), listed_in.begin(), listed_in.end());
    }
    for (int team : teams) {
        if (team >= 0 && std::size_t(team) < teams_.size()) forget_team(team);
    }
}

void LiveCheck::forget_team(int team) {
    TeamResult& result = teams_[std::size_t(team)];
    for (const aatf::PlayerErrors& player : result.players) {
        std::erase(player_teams_[std::size_t(player.player_index)], team);
    }
    result = {};
}

const LiveCheck::TeamResult* LiveCheck::result_of(int team) const {
    fit_to_records();
    if (team < 0 || std::size_t(team) >= teams_.size()) return nullptr;
    TeamResult& result = teams_[std::size_t(team)];
    if (result.current) return &result;
    aatf::TeamReport report = aatf::count_team_errors_by_player(state_.Teams[std::size_t(team)], state_.Players,
                                                                state_.Index, state_.GameVersion);
    result.current = true;
    result.errors = report.errors;
    result.players = std::move(report.player_errors);
    for (const aatf::PlayerErrors& player : result.players) {
        std::vector<int>& listed_in = player_teams_[std::size_t(player.player_index)];
        // A check may list one player more than once; the index holds the team once.
        if (std::ranges::find(listed_in, team) == listed_in.end()) listed_in.push_back(team);
    }
    checked_.push_back(team);
    return &result;
}

int LiveCheck::team_errors(int team) const {
    const TeamResult* result = result_of(team);
    return result ? result->errors : 0;
}

int LiveCheck::player_errors(int team, int player) const {
    const TeamResult* result = result_of(team);
    if (!result) return 0;
    int errors = 0;
    for (const aatf::PlayerErrors& checked : result->players) {
        if (checked.player_index == player) errors += checked.errors;
    }
    return errors;
}

bool LiveCheck::lists(int team, int player) const {
    const TeamResult* result = result_of(team);
    return result && std::ranges::any_of(result->players,
                                         [player](const aatf::PlayerErrors& p) { return p.player_index == player; });
}

}  // namespace fe
