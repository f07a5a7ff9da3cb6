#include "tools/team_stat_update.h"

#include <algorithm>

#include "tools/player_templates.h"
#include "tools/team_members.h"

namespace fe {

namespace {

constexpr int kGoalkeeperPosition = 0;

// The record values each class gets beside its ability template.
struct ClassValues {
    PlayerTemplate abilities;
    std::uint8_t height;
    std::uint8_t form;
    bool weak_foot_by_style;  // 1 instead of 3 for the styles below
};

constexpr ClassValues kClassValues[] = {
    /* Gold */ {PlayerTemplate::Gold, 197, 7, true},
    /* Silver */ {PlayerTemplate::Silver, 192, 7, true},
    /* Goalkeeper */ {PlayerTemplate::Height180, 180, 7, false},
    /* Buffed */ {PlayerTemplate::Height185, 185, 3, false},
    /* Regular */ {PlayerTemplate::Height180, 180, 3, false},
};

// Playing styles whose medal players get weak foot 1 (list items 1, 11, 14).
constexpr std::uint8_t kLowWeakFootStyles[] = {1, 11, 14};
constexpr std::uint8_t kWeakFoot = 3;
constexpr std::uint8_t kLowWeakFoot = 1;

bool is_outfield_non_medal(const PlayerEntry& player) {
    return medal_of(player) == Medal::None && player.reg_pos != kGoalkeeperPosition;
}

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
    const ClassValues& values = kClassValues[static_cast<int>(stat_class)];
    apply_template_abilities(player, values.abilities);
    player.height = values.height;
    player.form = values.form;
    player.injury_resist = 0;
    const bool low = values.weak_foot_by_style && std::ranges::find(kLowWeakFootStyles, player.play_style) !=
                                                      std::end(kLowWeakFootStyles);
    player.weak_foot_use = player.weak_foot_acc = low ? kLowWeakFoot : kWeakFoot;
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
        PlayerEntry& player = state.Players[static_cast<std::size_t>(index)];
        PlayerEntry updated;
        player.copy_data_to(updated);
        set_class_values(updated, class_of(player, buffed));
        player.assign_groups(updated, true, true);
    }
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
