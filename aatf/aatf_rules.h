// The league's player and team rules. A check only reads the records: each
// finding is a message (most ending in "; ") and adds to the error count.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "aatf/league_recipe.h"
#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe::aatf {

// What one team check gathers from player to player.
struct AatfTally {
    int goalkeepers = 0;                          // players registered GK
    std::array<int, kClassCount> class_counts{};  // by kClasses index
    std::vector<std::uint8_t>
        reserved_positions;  // registered positions of reserves_positions players, first met first
    int errors = 0;
    // Every message so far, one entry each, in the order the report shows
    // them; gathered only when keep_messages is set.
    bool keep_messages = true;
    std::vector<std::u16string> messages;
    // Without keep_text only the error count is kept: the messages' text is
    // not written (check_player then returns an empty text).
    bool keep_text = true;
};

// The messages of one player, concatenated (empty when he is clean); updates
// the tally.
std::u16string check_player(const PlayerEntry& player, const TeamEntry& team, int game_version, AatfTally& tally);

struct TeamFindings {
    std::u16string goalkeeper_message;  // reported on a line of its own
    std::u16string messages;            // every other team-level message, concatenated
};

// The team-level messages after the last player; `squad` holds the checked
// players in squad order.
TeamFindings check_team_level(const TeamEntry& team, std::span<const PlayerEntry* const> squad, int game_version,
                              AatfTally& tally);

// `value` as plain decimal digits, as every message writes numbers.
std::u16string decimal_text(int value);

// Whether `player` is the team's captain (the player listed in the captain slot).
bool is_captain(const PlayerEntry& player, const TeamEntry& team);

}  // namespace fe::aatf
