/*
 * Holds the league's values as constant tables, with small lookups that lead from a player's
 * stored fields to the row that applies to him. A registered position leads to a rating index and
 * a colour group; height and swerve lead to a class, whose index selects both the class row and
 * the column of required ability values. Most tables are found by index, so the order of their
 * rows is part of their meaning and has to match the enums, constants and record arrays that index
 * them. Nothing here changes a record.
 */
#include "aatf/league_recipe.h"

#include <algorithm>

#include "model/text.h"

namespace fe::aatf {

namespace {

using G = PositionGroup;

// By reg_pos: GK, CB, LB, RB, DMF, CMF, LMF, RMF, AMF, LWF, RWF, SS, CF.
constexpr std::array<PositionInfo, kPositionCount> kPositions = {{
    {12, G::None},
    {9, G::Blue},
    {10, G::Blue},
    {11, G::Blue},
    {5, G::Green},
    {6, G::Green},
    {7, G::Green},
    {8, G::Green},
    {4, G::Green},
    {2, G::Red},
    {3, G::Red},
    {1, G::Red},
    {0, G::Red},
}};

// By PositionGroup (None has no ratings of its own).
constexpr std::array<GroupInfo, 4> kGroups = {{
    {0, 0, u""},
    {9, 11, u"blue"},
    {4, 8, u"green"},
    {0, 3, u"red"},
}};

}  // namespace

// The bound is tested first because reg_pos comes straight from a record: 2 (LB) gives rating 10
// in the blue group, while 13 or more gives null, which callers must handle.
const PositionInfo* position_info(std::uint8_t reg_pos) {
    return reg_pos < kPositions.size() ? &kPositions[reg_pos] : nullptr;
}

// Indexes without a check, so kGroups must keep the enum's order None, Blue, Green, Red. The None
// row reads as ratings 0 to 0, which is really CF's rating; a range taken from it would be wrong,
// hence the precondition.
const GroupInfo& group_info(PositionGroup group) { return kGroups[static_cast<std::size_t>(group)]; }

// The groups' ranges are inclusive and do not overlap: red 0 to 3, green 4 to 8, blue 9 to 11.
// Rating 5 misses blue, then falls in green. The goalkeeper's 12 fits no range and ends as None,
// as does any number outside the table. None is left out of the loop, or its 0 to 0 row could
// claim rating 0.
PositionGroup rating_group(int rating_index) {
    for (PositionGroup group : {G::Blue, G::Green, G::Red}) {
        const GroupInfo& info = group_info(group);
        if (rating_index >= info.first_rating && rating_index <= info.last_rating) return group;
    }
    return G::None;
}

using C = CardCost;
using R = CardRule;

// A row's place is the number of its skill flag, and kLongThrowSkill (19) and kMaliciaSkill (21)
// point into it, so inserting or moving a row shifts the meaning of every flag after it. Cost and
// rule are independent: Malicia is free yet required, GK Penalty Specialist is paid and banned.
// The two names may differ, as in the doubled ampersand of the pane label, the usual escape where
// a single one marks an access key.
const std::array<SkillCard, 41> kSkillCards = {{
    {u"Scissors Feint", u"Scissors Feint", C::Free, R::None},
    {u"Flip Flap", u"Flip Flap", C::Free, R::None},
    {u"Marseille Turn", u"Marseille Turn", C::Free, R::None},
    {u"Sombrero", u"Sombrero", C::Free, R::None},
    {u"Cut Behind & Turn", u"Cut Behind && Turn", C::Paid, R::None},
    {u"Scotch Move", u"Scotch Move", C::Free, R::None},
    {u"Heading", u"Heading", C::Free, R::None},
    {u"Long Range Drive", u"Long Range Drive", C::Paid, R::None},
    {u"Knuckle Shot", u"Knuckle Shot", C::Paid, R::None},
    {u"Acro Finishing", u"Acrobatic Finishing", C::Free, R::None},
    {u"Heel Trick", u"Heel Trick", C::Free, R::None},
    {u"First Time Shot", u"First-time Shot", C::Free, R::None},
    {u"One Touch Pass", u"One-touch Pass", C::FreeForRegulars, R::None},
    {u"Weighted Pass", u"Weighted Pass", C::Paid, R::None},
    {u"Pinpoint Crossing", u"Pinpoint Crossing", C::FreeForRegulars, R::None},
    {u"Outside Curler", u"Outside Curler", C::Paid, R::None},
    {u"Rabona", u"Rabona", C::Free, R::None},
    {u"Low Lofted Pass", u"Low Lofted Pass", C::Paid, R::None},
    {u"Low Punt Trajectory", u"Low Punt Trajectory", C::Paid, R::None},
    {u"Long Throw", u"Long Throw", C::Paid, R::None},
    {u"GK Long Throw", u"GK Long Throw", C::Paid, R::None},
    {u"Malicia", u"Malicia", C::Free, R::Required},
    {u"Man Marking", u"Man Marking", C::Paid, R::None},
    {u"Track Back", u"Track Back", C::Paid, R::None},
    {u"Acro Clear", u"Acrobatic Clear", C::Paid, R::None},
    {u"Captaincy", u"Captaincy", C::FreeForCaptain, R::None},
    {u"Super Sub", u"Super-sub", C::Paid, R::None},
    {u"Fighting Spirit", u"Fighting Spirit", C::Paid, R::None},
    {u"Double Touch", u"Double Touch", C::Paid, R::None},
    {u"Crossover Turn", u"Crossover Turn", C::Free, R::None},
    {u"Step on Skill", u"Step on Skill", C::Free, R::None},
    {u"Chip Shot", u"Chip Shot", C::Paid, R::None},
    {u"Dipping Shots", u"Dipping Shots", C::Paid, R::None},
    {u"Rising Shots", u"Rising Shots", C::Paid, R::None},
    {u"No Look Pass", u"No Look Pass", C::Free, R::None},
    {u"GK High Punt Trajectory", u"High Punt Trajectory", C::Paid, R::None},
    {u"Penalty Specialist", u"Penalty Specialist", C::Paid, R::None},
    {u"GK Penalty Specialist", u"GK Penalty Specialist", C::Paid, R::Banned},
    {u"Interception", u"Interception", C::Paid, R::None},
    {u"Long Range Shooting", u"Long Range Shooting", C::Paid, R::None},
    {u"Through Passing", u"Through Passing", C::Paid, R::None},
}};


const std::array<ComStyle, 7> kComStyles = {{
    {u"Trickster", true},
    {u"Mazing Runner", false},
    {u"Speeding Bullet", false},
    {u"Incisive Run", false},
    {u"Long Ball Expert", false},
    {u"Early Cross", false},
    {u"Long Ranger", false},
}};

namespace {

// The three lists, by GenerationTraits::play_style_list.
constexpr std::u16string_view kPlayingStylesPes16[] = {
    u"None", u"Goal Poacher", u"Dummy Runner", u"Fox in the Box", u"Prolific Winger", u"Classic No. 10",
    u"Hole Player", u"Box to Box", u"Anchor Man", u"The Destroyer", u"Extra Frontman", u"Offensive Fullback",
    u"Defensive Fullback", u"Target Man", u"Creative Playmaker", u"Build Up", u"Offensive Goalkeeper",
    u"Defensive Goalkeeper"};

// Codes do not carry over from the PES16 list: Target Man is 13 there and 4 here. A code therefore
// means nothing without its generation's list.
constexpr std::u16string_view kPlayingStylesPes19[] = {
    u"None", u"Goal Poacher", u"Dummy Runner", u"Fox in the Box", u"Target Man", u"Creative Playmaker",
    u"Prolific Winger", u"Roaming Flank", u"Crossing Specialist", u"Classic No. 10", u"Hole Player",
    u"Box to Box", u"The Destroyer", u"Orchestrator", u"Anchor Man", u"Build Up", u"Offensive Fullback",
    u"Fullback Finisher", u"Defensive Fullback", u"Extra Frontman", u"Offensive Goalkeeper",
    u"Defensive Goalkeeper"};

// Differs from the PES19 list only at codes 15 to 18: Build Up moves from 15 to 18 and the three
// fullback styles each drop by one.
constexpr std::u16string_view kPlayingStylesPes20[] = {
    u"None", u"Goal Poacher", u"Dummy Runner", u"Fox in the Box", u"Target Man", u"Creative Playmaker",
    u"Prolific Winger", u"Roaming Flank", u"Crossing Specialist", u"Classic No. 10", u"Hole Player",
    u"Box to Box", u"The Destroyer", u"Orchestrator", u"Anchor Man", u"Offensive Fullback",
    u"Fullback Finisher", u"Defensive Fullback", u"Build Up", u"Extra Frontman", u"Offensive Goalkeeper",
    u"Defensive Goalkeeper"};

}  // namespace

// Any list number other than 16 and 19 gets the PES20 names. The spans refer to static arrays and
// stay valid, but their lengths differ (18 names for PES16, 22 for the others), so a code has to
// be checked against the size before it is used.
std::span<const std::u16string_view> playing_style_names(int generation) {
    switch (play_style_list(generation)) {
    case 16: return kPlayingStylesPes16;
    case 19: return kPlayingStylesPes19;
    default: return kPlayingStylesPes20;
    }
}

// Goes by the name alone and needs the exact ten characters of a medal prefix; any other colour
// counts as None. Height and swerve play no part, so the result can disagree with find_class: a
// gold name on a 180 cm player is still Medal::Gold.
Medal medal_of(const PlayerEntry& player) {
    const std::u16string_view name = text16_view(player.name, std::size(player.name));
    if (name.starts_with(kGoldPrefix)) return Medal::Gold;
    if (name.starts_with(kSilverPrefix)) return Medal::Silver;
    return Medal::None;
}

namespace {
// Shared by both regular classes, whose empty prefix means that no medal colour is allowed.
constexpr std::u16string_view kRegularPrefixMessage = u"Player name has gold or silver color but isn't a medal; ";
}  // namespace

// Columns: height text, height, swerve, form, GK form, weak foot, weak foot
// for two-footed styles, free COM slots, free position slots, clearing,
// may captain, team count, medal, reserves positions, no GK A, prefix and
// its message, too-many message, count label.
const std::array<PlayerClass, kClassCount> kClasses = {{
    {u"180", 180, 0, 4, 8, 4, 4, 1, 2, 77, false, 8, false, false, false, u"", kRegularPrefixMessage, u"",
     u"Number of 180cm players is "},
    {u"185", 185, 0, 4, -1, 4, 4, 1, 2, 77, false, 10, false, true, true, u"", kRegularPrefixMessage, u"",
     u"Number of 185cm players is "},
    {u"192", 192, 88, 8, 8, 4, 2, 2, 1, 88, true, 3, true, false, false, kSilverPrefix,
     u"Player name is missing silver color; ", u"Too many Silver medals; ", u"Number of Silver medals is "},
    {u"197", 197, 99, 8, 8, 4, 2, 3, 1, 99, true, 2, true, false, false, kGoldPrefix,
     u"Player name is missing gold color; ", u"Too many Gold medals; ", u"Number of Gold medals is "},
}};

// Regular classes go by height alone, since their swerve column is 0; medals need the exact swerve
// as well. Height 192 with swerve 88 gives 2 (silver), but with swerve 87 it gives -1, as does any
// height without a row. The heights differ from row to row, so at most one can match. Test for -1
// before using the result as an index. The medals' swerve values also stand in the swerve row of
// kAbilities and must change together with it.
int find_class(const PlayerEntry& player) {
    for (std::size_t c = 0; c < kClasses.size(); ++c) {
        const PlayerClass& cls = kClasses[c];
        if (player.height == cls.height && (cls.swerve == 0 || player.swerve == cls.swerve)) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

// A negative goalkeeper_form falls back to the ordinary form: a 180 cm goalkeeper needs 8 and an
// outfield player of that class 4, while the 185 cm class, with -1, gives 4 for both.
int class_form(const PlayerClass& cls, bool goalkeeper) {
    return goalkeeper && cls.goalkeeper_form >= 0 ? cls.goalkeeper_form : cls.form;
}

// The result is the shown value, one above what the record stores, so convert one side before
// comparing. Only medals are affected by the style: a gold player with style 11 gets 2, with style
// 5 he gets 4. The regular rows hold 4 in both columns.
int class_weak_foot(const PlayerClass& cls, std::uint8_t play_style) {
    const bool two_footed = std::find(kTwoFootedStyles.begin(), kTwoFootedStyles.end(), play_style) != kTwoFootedStyles.end();
    return two_footed ? cls.weak_foot_two_footed : cls.weak_foot;
}

using F = PlayerField;

// Report label, pane label, pane row, and the required values by class:
// 180 cm, 185 cm, silver, gold.
const std::array<AbilityRule, kAbilityCount> kAbilities = {{
    {F::drib, u"Dribbling is ", u"Dribbling:", 2, {87, 92, 88, 99}},
    {F::gk, u"Goalkeeping is ", u"Goalkeeping:", 18, {77, 77, 88, 99}},
    {F::finish, u"Finishing is ", u"Finishing:", 5, {87, 87, 88, 99}},
    {F::lowpass, u"Low Pass is ", u"Low Pass:", 3, {87, 87, 88, 99}},
    {F::loftpass, u"Lofted Pass is ", u"Lofted Pass:", 4, {87, 87, 88, 99}},
    {F::header, u"Header is ", u"Header:", 8, {77, 77, 95, 99}},
    {F::swerve, u"Swerve is ", u"Swerve:", 7, {87, 87, 88, 99}},
    {F::catching, u"Catching is ", u"Catching:", 19, {70, 70, 88, 99}},
    {F::clearing, u"Clearing is ", u"Clearing:", 20, {77, 77, 88, 99}},
    {F::reflex, u"Reflexes is ", u"Reflexes:", 21, {73, 73, 88, 99}},
    {F::body_ctrl, u"Body Control is ", u"Body Control:", 14, {77, 92, 88, 99}},
    {F::phys_cont, u"Physical Contact is ", u"Physical Contact:", 15, {72, 77, 88, 93}},
    {F::kick_pwr, u"Kicking Power is ", u"Kicking Power:", 11, {87, 92, 88, 99}},
    {F::exp_pwr, u"Explosive Power is ", u"Explosive Power:", 13, {77, 92, 88, 93}},
    {F::ball_ctrl, u"Ball Control is ", u"Ball Control:", 1, {87, 87, 88, 99}},
    {F::ball_win, u"Ball winning is ", u"Ball Winning:", 10, {72, 60, 88, 93}},
    {F::jump, u"Jump is ", u"Jump:", 16, {72, 77, 95, 99}},
    {F::cover, u"Coverage is ", u"Coverage:", 22, {73, 73, 88, 99}},
    {F::place_kick, u"Place Kicking is ", u"Place Kicking:", 6, {70, 70, 88, 93}},
    {F::stamina, u"Stamina is ", u"Stamina:", 17, {67, 62, 88, 93}},
    {F::speed, u"Speed is ", u"Speed:", 12, {77, 92, 88, 93}},
    {F::atk, u"Attacking Prowess is ", u"Attacking Prowess:", 0, {87, 92, 88, 99}},
    {F::def, u"Defensive Prowess is ", u"Defensive Prowess:", 9, {77, 47, 66, 55}},
    {F::tight_possession, u"Tight Possession is ", u"Tight Possession:", 23, {87, 87, 95, 99}},
    {F::aggression, u"Aggression is ", u"Aggression:", 24, {95, 87, 88, 99}},
}};

// Sorts by placing: each rule's address goes straight into the slot its pane_row names, once, on
// the first call. Dribbling, first in the report, lands in slot 2, and Attacking Prowess takes
// slot 0. The pane_row values must therefore be 0 to 24 with each used once; a repeated one would
// leave another slot null, and a larger one would write past the array. The pointers refer to
// kAbilities itself, so they stay valid.
const std::array<const AbilityRule*, kAbilityCount>& abilities_in_pane_order() {
    static const std::array<const AbilityRule*, kAbilityCount> kInPaneOrder = [] {
        std::array<const AbilityRule*, kAbilityCount> out{};
        for (const AbilityRule& rule : kAbilities) out[static_cast<std::size_t>(rule.pane_row)] = &rule;
        return out;
    }();
    return kInPaneOrder;
}

// Searches the rule table itself, so a field added there counts as an ability without a second
// list to keep up.
bool is_ability(PlayerField field) {
    return std::any_of(kAbilities.begin(), kAbilities.end(), [field](const AbilityRule& rule) { return rule.field == field; });
}

// No man marking is stored as 255 in every entry.
const std::array<TacticsRule, 6> kTactics = {{
    {TeamField::man_marking_1, 255, u"Man marking is set up on preset 1; "},
    {TeamField::man_marking_2, 255, u"Man marking is set up on preset 2; "},
    {TeamField::man_marking_3, 255, u"Man marking is set up on preset 3; "},
    {TeamField::auto_subs, 0, u"Auto subs are on; "},
    {TeamField::auto_offside_trap, 0, u"Auto offside trap is on; "},
    {TeamField::auto_preset_change, 0, u"Auto change preset tactics is on; "},
}};

}  // namespace fe::aatf
