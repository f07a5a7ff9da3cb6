/*
 * Sorts a team's members into stat classes by medal, position and height, then writes the values
 * of the class's template into each record. update_team_stats lists the members, stops unless both
 * a gold and a silver one are present, and settles the buffed height from the whole team before it
 * changes anyone. That order matters, because set_class_values overwrites the heights the decision
 * rests on.
 */
#include "tools/team_stat_update.h"

#include <algorithm>

#include "tools/player_templates.h"
#include "tools/team_members.h"

namespace fe {

namespace {

constexpr int kGoalkeeperPosition = aatf::kGoalkeeper;

// The template each stat class gets: its abilities, height, form (a
// goalkeeper gets the 180 cm class's goalkeeper form) and weak foot, all
// stored 0-based.
constexpr PlayerTemplate kClassTemplate[] = {
    /* Gold */ PlayerTemplate::Gold,
    /* Silver */ PlayerTemplate::Silver,
    /* Goalkeeper */ PlayerTemplate::Height180,
    /* Buffed */ PlayerTemplate::Height185,
    /* Regular */ PlayerTemplate::Height180,
};

bool is_outfield_non_medal(const PlayerEntry& player) {
    return medal_of(player) == Medal::None && player.reg_pos != kGoalkeeperPosition;
}

// Medals are tested first, so a gold goalkeeper is Gold; position comes before height, so a
// goalkeeper as tall as the buffed players stays Goalkeeper. A buffed value of 0 means none was
// found and must not match a stored height of 0.
StatClass class_of(const PlayerEntry& player, int buffed) {
    switch (medal_of(player)) {
    case Medal::Gold: return StatClass::Gold;
    case Medal::Silver: return StatClass::Silver;
    case Medal::None: break;
    }
    if (player.reg_pos == kGoalkeeperPosition) return StatClass::Goalkeeper;
    return buffed != 0 && player.height == buffed ? StatClass::Buffed : StatClass::Regular;
}

void set_class_values(PlayerEntry& player, StatClass stat_class) {
    // The class is the index, so kClassTemplate must keep the order of StatClass.
    const PlayerTemplate which = kClassTemplate[static_cast<int>(stat_class)];
    apply_template_abilities(player, which);
    player.height = template_height(which);
    player.form = aatf::stored_value(template_form(which, stat_class == StatClass::Goalkeeper));
    player.injury_resist = aatf::stored_value(template_injury_resist());
    player.weak_foot_use = player.weak_foot_acc = aatf::stored_value(template_weak_foot(which, player.play_style));
    player.skills[kMaliciaSkill] = 1;
}

bool has_medal(const EditorState& state, const std::vector<int>& members, Medal medal) {
    return std::ranges::any_of(members, [&](int i) { return medal_of(state.Players[static_cast<std::size_t>(i)]) == medal; });
}

}  // namespace

int buffed_height(const EditorState& state, const std::vector<int>& members) {
    std::vector<int> heights;
    for (int index : members) {
        const PlayerEntry& player = state.Players[static_cast<std::size_t>(index)];
        if (!is_outfield_non_medal(player)) continue;
        if (std::ranges::find(heights, player.height) == heights.end()) heights.push_back(player.height);
        if (heights.size() == 3) break;
    }
    // Heights 180, 185, 180 leave two distinct values and give 185; 180 alone, or 180, 185 and
    // 190, give 0.
    return heights.size() == 2 ? std::max(heights[0], heights[1]) : 0;
}

StatUpdateResult update_team_stats(EditorState& state, int team_index) {
    StatUpdateResult result;
    if (!state.valid_team(team_index)) return result;
    result.members = team_members(state, team_index);
    if (!has_medal(state, result.members, Medal::Gold) || !has_medal(state, result.members, Medal::Silver)) {
        result.outcome = StatUpdateOutcome::MissingMedals;
        result.message = kMissingMedalsMessage;
        return result;
    }
    const int buffed = buffed_height(state, result.members);
    for (int index : result.members) {
        PlayerEntry& player = state.player_for_edit(index);
        // The class is taken from the record while the new values go into a filled copy, since
        // template_weak_foot needs the playing style from it.
        PlayerEntry updated;
        player.copy_data_to(updated);
        set_class_values(updated, class_of(player, buffed));
        player.assign_groups(updated, true, true);
    }
    // By now the members have been rewritten, so this outcome is a warning and not a refusal.
    if (buffed == 0) {
        result.outcome = StatUpdateOutcome::NoBuffedHeight;
        result.message = kNoBuffedHeightMessage;
        result.caption = "Warning";
    } else {
        result.outcome = StatUpdateOutcome::Updated;
    }
    return result;
}

}  // namespace fe
