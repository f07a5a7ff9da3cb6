/*
 * Checks update_team_stats(), which sorts a team's players into classes and overwrites their
 * abilities, height and form with fixed values. Gold and silver medals are recognized by their
 * colored names, goalkeepers by position 0, and the remaining players by height. team() builds a
 * squad with both medals and two keepers, the tests vary the outfield heights or a medal's name,
 * and expect_class() compares a player with the expected column of the ability table.
 */
#include <gtest/gtest.h>

#include "tests/tools/tool_state.h"
#include "tools/player_templates.h"
#include "tools/team_stat_update.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

PlayerEntry member(std::uint32_t id, std::u16string name, int reg_pos, int height, int play_style = 2) {
    PlayerEntry p = make_player(id, name);
    p.reg_pos = static_cast<std::uint8_t>(reg_pos);
    p.height = static_cast<std::uint8_t>(height);
    p.play_style = static_cast<std::uint8_t>(play_style);
    // Starting values the update has to replace: no template has atk 40, and injury_resist must
    // drop from 2 to 0. A player the update passes over therefore fails expect_class().
    p.atk = 40;
    p.injury_resist = 2;
    p.skills[19] = 1;  // Long Throw stays
    return p;
}

const std::u16string kGold = u"\u0011ccc9900ffG";
const std::u16string kSilver = u"\u0011c51bbc4ffS";

// gold (style 11), silver (style 2), two goalkeepers, outfield heights as given.
EditorState team(const std::vector<int>& outfield_heights) {
    // The tests rely on this order: gold is Players[0], silver 1, the keepers 2 and 3, and
    // outfield players start at index 4.
    std::vector<PlayerEntry> players = {member(1, kGold, 12, 170, 11), member(2, kSilver, 12, 170),
                                        member(3, u"K1", 0, 185), member(4, u"K2", 0, 190)};
    std::vector<std::uint32_t> squad = {1, 2, 3, 4};
    for (std::size_t i = 0; i < outfield_heights.size(); ++i) {
        const auto id = static_cast<std::uint32_t>(10 + i);
        players.push_back(member(id, u"O", 5, outfield_heights[i]));
        squad.push_back(id);
    }
    return testing::make_state(21, std::move(players), {make_team(50, u"T", squad)});
}

struct Expected {
    // Selects the ability column only. Height and form are given separately because goalkeepers
    // share the Height180 abilities with outfield players but get form 7 instead of 3.
    PlayerTemplate abilities;
    int height, form, weak_foot;
};

// The league's ability values, written out: gold, silver, 180 cm, 185 cm.
struct AbilityValues {
    PlayerField field;
    // The order must match the enumerator values of PlayerTemplate, since expect_class() casts the
    // template to an index. Reordering the enum would compare players with another class's
    // numbers.
    std::array<int, 4> by_template;  // indexed by PlayerTemplate
};
using P = PlayerField;
constexpr AbilityValues kAbilityValues[] = {
    {P::atk, {99, 88, 87, 92}},        {P::ball_ctrl, {99, 88, 87, 87}}, {P::drib, {99, 88, 87, 92}},
    {P::lowpass, {99, 88, 87, 87}},    {P::loftpass, {99, 88, 87, 87}},  {P::finish, {99, 88, 87, 87}},
    {P::place_kick, {93, 88, 70, 70}}, {P::swerve, {99, 88, 87, 87}},    {P::header, {99, 95, 77, 77}},
    {P::def, {55, 66, 77, 47}},        {P::ball_win, {93, 88, 72, 60}},  {P::kick_pwr, {99, 88, 87, 92}},
    {P::speed, {93, 88, 77, 92}},      {P::exp_pwr, {93, 88, 77, 92}},   {P::body_ctrl, {99, 88, 77, 92}},
    {P::phys_cont, {93, 88, 72, 77}},  {P::jump, {99, 95, 72, 77}},      {P::stamina, {93, 88, 67, 62}},
    {P::gk, {99, 88, 77, 77}},         {P::catching, {99, 88, 70, 70}},  {P::clearing, {99, 88, 77, 77}},
    {P::reflex, {99, 88, 73, 73}},     {P::cover, {99, 88, 73, 73}},     {P::tight_possession, {99, 95, 87, 87}},
    {P::aggression, {99, 88, 95, 87}},
};

void expect_class(const PlayerEntry& p, const Expected& e) {
    SCOPED_TRACE(p.player_id);
    for (const AbilityValues& row : kAbilityValues) {
        EXPECT_EQ(get_element(&p, player_field(row.field), 0), row.by_template[static_cast<std::size_t>(e.abilities)])
            << player_field(row.field).name;
    }
    EXPECT_EQ(p.height, e.height);
    EXPECT_EQ(p.form, e.form);
    EXPECT_EQ(p.injury_resist, 0);
    EXPECT_EQ(p.weak_foot_use, e.weak_foot);
    EXPECT_EQ(p.weak_foot_acc, e.weak_foot);
    // member() never sets this card, so the update must have added it, while card 19 was there
    // before and must not be cleared.
    EXPECT_EQ(p.skills[21], 1);  // Malicia
    EXPECT_EQ(p.skills[19], 1);
    EXPECT_EQ(p.modified, 1);
}

TEST(TeamStatUpdate, EachClassGetsItsTemplate) {
    // Five players at 185 take indices 4 to 8 and ten at 180 take 9 to 18, which are the bounds of
    // the loops below. The keepers start at 185 and 190, yet both must end at 180.
    std::vector<int> heights(5, 185);
    heights.insert(heights.end(), 10, 180);
    EditorState state = team(heights);
    const StatUpdateResult result = update_team_stats(state, 0);
    EXPECT_EQ(result.outcome, StatUpdateOutcome::Updated);
    EXPECT_TRUE(result.message.empty());
    expect_class(state.Players[0], {PlayerTemplate::Gold, 197, 7, 1});  // style 11: weak foot 1
    expect_class(state.Players[1], {PlayerTemplate::Silver, 192, 7, 3});
    expect_class(state.Players[2], {PlayerTemplate::Height180, 180, 7, 3});
    expect_class(state.Players[3], {PlayerTemplate::Height180, 180, 7, 3});
    for (int i = 4; i < 9; ++i) expect_class(state.Players[static_cast<std::size_t>(i)], {PlayerTemplate::Height185, 185, 3, 3});
    for (int i = 9; i < 19; ++i) expect_class(state.Players[static_cast<std::size_t>(i)], {PlayerTemplate::Height180, 180, 3, 3});
    EXPECT_EQ(state.Players[0].play_style, 11);
    // The name must survive with its color code, because a later update of the same team
    // recognizes the medal by it.
    EXPECT_TRUE(field_equal(&state.Players[0], &team({}).Players[0], player_field(PlayerField::name)));
}

TEST(TeamStatUpdate, WithoutExactlyTwoOutfieldHeightsNobodyIsBuffed) {
    // Three different heights, one height held twice, and no outfield players. The outcome is a
    // warning, not a refusal: the outfield players are still updated, and even those at 185 or 190
    // are set to 180.
    for (const std::vector<int>& heights : {std::vector<int>{180, 185, 190}, {185, 185}, {}}) {
        EditorState state = team(heights);
        const StatUpdateResult result = update_team_stats(state, 0);
        EXPECT_EQ(result.outcome, StatUpdateOutcome::NoBuffedHeight);
        EXPECT_EQ(result.message, "Could not determine buffed players. All nonmedals defaulted to nonbuffed nonmedals.");
        EXPECT_EQ(result.caption, "Warning");
        for (std::size_t i = 4; i < state.Players.size(); ++i) {
            expect_class(state.Players[i], {PlayerTemplate::Height180, 180, 3, 3});
        }
    }
}

TEST(TeamStatUpdate, MedalsAndGoalkeepersDoNotCountTowardsTheBuffedHeight) {
    // Medals at 170 and keepers at 185 and 190 would make four heights.
    EditorState state = team({180, 183, 180});
    EXPECT_EQ(update_team_stats(state, 0).outcome, StatUpdateOutcome::Updated);
    expect_class(state.Players[4], {PlayerTemplate::Height180, 180, 3, 3});
    // The heights need not be 180 and 185 beforehand. 180 occurs twice but counts once, leaving
    // two distinct values, and the player at 183 gets the 185 template and is raised to 185.
    expect_class(state.Players[5], {PlayerTemplate::Height185, 185, 3, 3});
}

TEST(TeamStatUpdate, WithoutBothMedalsNothingChanges) {
    EditorState state = team({180, 185});
    // Gold is still present, so one missing medal is enough to stop the update.
    fixtures::set_name(state.Players[1], u"not silver");
    const std::vector<PlayerEntry> before = state.Players;
    const StatUpdateResult result = update_team_stats(state, 0);
    EXPECT_EQ(result.outcome, StatUpdateOutcome::MissingMedals);
    EXPECT_EQ(result.message,
              "Missing gold and/or silver colored names. Set medals manually with the make gold/make silver buttons, "
              "then try again.");
    EXPECT_TRUE(result.caption.empty());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(state.Players[i].equals(before[i]));
    // A separate check, because equals() does not compare the modified flag.
    EXPECT_TRUE(testing::modified_players(state).empty());
}

}  // namespace
}  // namespace fe
