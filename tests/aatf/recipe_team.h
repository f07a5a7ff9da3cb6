// A team built to the league's recipe, the records it is checked on, and the
// report text a check of it should give.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/record_index.h"
#include "model/text.h"
#include "tests/support/demo_league.h"

namespace fe::aatf::testing {

struct RecipeTeam {
    TeamEntry team;
    std::vector<PlayerEntry> players;  // players[k] is listed in slot k
    RecordIndex index;

    PlayerEntry& slot(int k) { return players[static_cast<std::size_t>(k)]; }
    void reindex() { index.rebuild(players, {team}); }
};

// Slots: 0-1 180 cm GK; 2 LWF, 3 RWF, 4 SS, 5-6 CF, 7 SS (180 cm);
// 8-9 CB, 10 LB, 11 RB, 12 DMF, 13-14 CMF, 15 LMF, 16 RMF, 17 AMF (185 cm);
// 18 silver CF, 19 silver CB, 20 silver CMF; 21 gold SS (captain), 22 gold DMF.
// On top of the class templates some players use what is free to them.
inline RecipeTeam recipe_team() {
    RecipeTeam t;
    t.players = fixtures::make_recipe_squad(7000, u"T");
    std::vector<std::uint32_t> ids;
    for (const PlayerEntry& p : t.players) ids.push_back(p.player_id);
    t.team = fixtures::make_team(70, u"Recipe FC", ids);
    t.team.captain_slot = 21;
    for (auto* preset : {&t.team.man_marking_1, &t.team.man_marking_2, &t.team.man_marking_3}) {
        for (std::int32_t& marked : *preset) marked = 255;
    }
    t.slot(21).skills[25] = 1;                                              // Captaincy, free for the captain
    t.slot(2).skills[12] = t.slot(2).skills[14] = t.slot(2).skills[0] = 1;  // free for a 180 cm player
    t.slot(2).com_styles[0] = 1;                                            // Trickster, free
    t.slot(8).playable_positions[10] = 2;                                   // a second A (LB) in his free slots
    t.slot(19).playable_positions[11] = 2;                                  // silver CB also A at RB: same colour
    t.slot(22).skills[10] = t.slot(22).skills[34] = 1;                      // free cards
    t.slot(22).com_styles[1] = t.slot(22).com_styles[2] = 1;                // in a gold medal's free COM slots
    t.reindex();
    return t;
}

inline std::u16string name_of(const PlayerEntry& p) { return std::u16string(text16_view(p.name, std::size(p.name))); }

// The report layout: team line, a bullet per listed player (with his
// messages, keyed by slot, on a tab-indented line), the team-level lines and
// the error count.
inline std::u16string expected_report(const TeamEntry& team, const std::vector<PlayerEntry>& players,
                                      const std::map<int, std::u16string>& messages, std::u16string_view keeper_line,
                                      std::u16string_view team_line, int errors) {
    std::u16string text = u"Team: " + std::u16string(text16_view(team.team_name, std::size(team.team_name))) + u"\r\n";
    for (int k = 0; k < kSquadSlots; ++k) {
        for (const PlayerEntry& p : players) {
            if (team.squad_ids[k] == 0 || p.player_id != team.squad_ids[k]) continue;
            text += u"\u2022 Checking " + name_of(p) + u"\r\n";
            if (auto it = messages.find(k); it != messages.end()) text += u"\t" + it->second + u"\r\n";
            break;
        }
    }
    text += u"Checking for team-level errors.\r\n";
    if (!keeper_line.empty()) text += std::u16string(keeper_line) + u"\r\n";
    if (!team_line.empty()) text += std::u16string(team_line) + u"\r\n";
    const std::string count = std::to_string(errors);
    return text + u"\r\nErrors: " + std::u16string(count.begin(), count.end()) + u"\r\n";
}

}  // namespace fe::aatf::testing
