// The league's rule check kept up to date while editing: each team's AATF
// result (each checked player's errors and the team-level ones), from the
// same check the report runs. A team is checked when its marks are first
// asked for and again only after a change that can alter it, so a load
// costs nothing and an edit re-checks one team or two.
#pragma once

#include <cstdint>
#include <vector>

#include "aatf/aatf_report.h"
#include "model/editor_state.h"
#include "model/record_changes.h"

namespace fe {

class LiveCheck {
public:
    explicit LiveCheck(const EditorState& state) : state_(state) {}

    // Every team is to be checked anew (after a load).
    void all_changed() const;
    // After `changes`, these teams are to be checked again: those whose
    // records changed or that a changed player belongs to, and those whose
    // last check listed a changed player (a player can stand in a second
    // team's squad, a national team's). The checks wait for the next look,
    // since a step is noted before its caller may have stored the records.
    void changed(const RecordChanges& changes);

    // The answers check the team first when its result is not current:
    // const for their callers, the results are a cache of the records.
    // The team's error count as the report gives it; 0 for no such team.
    int team_errors(int team) const;
    // The errors `player` brought to `team`'s check (0 when it did not list him).
    int player_errors(int team, int player) const;
    // Whether `team`'s check listed `player`.
    bool lists(int team, int player) const;
    // The teams checked since the last change was noted (or since the load).
    const std::vector<int>& checked_since_change() const { return checked_; }

private:
    struct TeamResult {
        bool current = false;
        int errors = 0;
        std::vector<aatf::PlayerErrors> players;  // squad order
    };
    // The team's result, checked first when it is not current; null for no such team.
    const TeamResult* result_of(int team) const;
    void forget_team(int team);
    void fit_to_records() const;

    const EditorState& state_;
    mutable std::vector<TeamResult> teams_;               // by team index
    mutable std::vector<std::vector<int>> player_teams_;  // by player index: the current teams that list him
    mutable std::vector<int> checked_;
};

}  // namespace fe
