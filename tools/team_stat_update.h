// The team stat update: every member of a team gets the template values of
// its class (gold, silver, goalkeeper, buffed, regular).
#pragma once

#include <string>
#include <vector>

#include "model/editor_state.h"

namespace fe {

enum class StatClass { Gold, Silver, Goalkeeper, Buffed, Regular };

enum class StatUpdateOutcome {
    NoTeam,          // the team index names no team: nothing changed
    MissingMedals,   // no gold or no silver member: nothing changed
    NoBuffedHeight,  // updated, every non-medal outfield player as regular
    Updated,
};

struct StatUpdateResult {
    StatUpdateOutcome outcome = StatUpdateOutcome::NoTeam;
    std::string message;  // for the caller to show; empty when there is none
    std::string caption;  // the message box caption ("" = the system's default)
    std::vector<int> members;
};

inline constexpr char kMissingMedalsMessage[] =
    "Missing gold and/or silver colored names. Set medals manually with the make gold/make silver buttons, then try "
    "again.";
inline constexpr char kNoBuffedHeightMessage[] =
    "Could not determine buffed players. All nonmedals defaulted to nonbuffed nonmedals.";

// The buffed height: the larger of exactly two distinct heights among the
// non-medal outfield members (member order, stopping at a third); 0 = none.
int buffed_height(const EditorState& state, const std::vector<int>& members);

StatUpdateResult update_team_stats(EditorState& state, int team_index);

}  // namespace fe
