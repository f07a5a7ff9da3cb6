/*
 * Holds the league's numbers as constant tables, with the lookups the rule checks use to reach
 * them. A registered position leads to its rating index and colour group, and height and swerve
 * lead to a row of kClasses. That row's index is used again for the tally's class counts and for
 * the required values in kAbilities, so reordering the classes means reordering those columns as
 * well. The card and style tables are matched by index with the player's stored flags, while
 * abilities and tactics name the field they test.
 */
#include "aatf/aatf_tables.h"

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

// Returns a pointer into the constant table, so it stays valid, or null for a number outside it,
// which callers must test. For example, 2 (LB) gives rating index 10 and Blue.
const PositionInfo* position_info(std::uint8_t reg_pos) {
    return reg_pos < kPositions.size() ? &kPositions[reg_pos] : nullptr;
}

// The enum value is the row number, so kGroups must follow the order of PositionGroup. The row for
// None still spans rating 0, which belongs to CF, so callers have to rule None out before looping
// over a group's ratings.
const GroupInfo& group_info(PositionGroup group) { return kGroups[static_cast<std::size_t>(group)]; }

using C = CardCost;
using R = CardRule;

// Row i describes the player's stored flag i, and check_skill_cards reads as many rows from the
// start as the game version has cards; a row inserted in the middle would shift all later ones.
// Cost and rule work independently. Malicia is free and required: lacking it is an error, holding
// it takes no budget. GK Penalty Specialist is paid and banned: holding it is an error and also
// uses one card of the budget.
const std::array<SkillCard, 41> kSkillCards = {{
    {u"Scissors Feint", C::Free, R::None},
    {u"Flip Flap", C::Free, R::None},
    {u"Marseille Turn", C::Free, R::None},
    {u"Sombrero", C::Free, R::None},
    {u"Cut Behind & Turn", C::Paid, R::None},
    {u"Scotch Move", C::Free, R::None},
    {u"Heading", C::Free, R::None},
    {u"Long Range Drive", C::Paid, R::None},
    {u"Knuckle Shot", C::Paid, R::None},
    {u"Acro Finishing", C::Free, R::None},
    {u"Heel Trick", C::Free, R::None},
    {u"First Time Shot", C::Free, R::None},
    {u"One Touch Pass", C::FreeForRegulars, R::None},
    {u"Weighted Pass", C::Paid, R::None},
    {u"Pinpoint Crossing", C::FreeForRegulars, R::None},
    {u"Outside Curler", C::Paid, R::None},
    {u"Rabona", C::Free, R::None},
    {u"Low Lofted Pass", C::Paid, R::None},
    {u"Low Punt Trajectory", C::Paid, R::None},
    {u"Long Throw", C::Paid, R::None},
    {u"GK Long Throw", C::Paid, R::None},
    {u"Malicia", C::Free, R::Required},
    {u"Man Marking", C::Paid, R::None},
    {u"Track Back", C::Paid, R::None},
    {u"Acro Clear", C::Paid, R::None},
    {u"Captaincy", C::FreeForCaptain, R::None},
    {u"Super Sub", C::Paid, R::None},
    {u"Fighting Spirit", C::Paid, R::None},
    {u"Double Touch", C::Paid, R::None},
    {u"Crossover Turn", C::Free, R::None},
    {u"Step on Skill", C::Free, R::None},
    {u"Chip Shot", C::Paid, R::None},
    {u"Dipping Shots", C::Paid, R::None},
    {u"Rising Shots", C::Paid, R::None},
    {u"No Look Pass", C::Free, R::None},
    {u"GK High Punt Trajectory", C::Paid, R::None},
    {u"Penalty Specialist", C::Paid, R::None},
    {u"GK Penalty Specialist", C::Paid, R::Banned},
    {u"Interception", C::Paid, R::None},
    {u"Long Range Shooting", C::Paid, R::None},
    {u"Through Passing", C::Paid, R::None},
}};


// Matched by index with the player's com_styles. Trickster is left out of the non-free limit but
// still counts towards the total number of styles.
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
// Compared with the very start of the stored name, character for character, so anything in front
// of it or a different spelling makes the check fail.
constexpr std::u16string_view kGoldPrefix = u"\u0011ccc9900ff";
constexpr std::u16string_view kSilverPrefix = u"\u0011c51bbc4ff";
// Shared by the two classes whose prefix is empty; check_class reports it when medal_of finds a
// medal in the name.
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

int find_class(const PlayerEntry& player) {
    for (std::size_t c = 0; c < kClasses.size(); ++c) {
        const PlayerClass& cls = kClasses[c];
        // A swerve of 0 in the table accepts any swerve. A 185 cm player with swerve 80 is still
        // class 1, and check_abilities then reports the wrong value; a 192 cm player needs exactly
        // 88 to be class 2 and otherwise has no class. The heights all differ, so at most one row
        // can match.
        if (player.height == cls.height && (cls.swerve == 0 || player.swerve == cls.swerve)) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

using F = PlayerField;

// Required values by class: 180 cm, 185 cm, silver, gold.
const std::array<AbilityRule, 25> kAbilities = {{
    {F::drib, u"Dribbling is ", 16, {87, 92, 88, 99}},
    {F::gk, u"Goalkeeping is ", 16, {77, 77, 88, 99}},
    {F::finish, u"Finishing is ", 16, {87, 87, 88, 99}},
    {F::lowpass, u"Low Pass is ", 16, {87, 87, 88, 99}},
    {F::loftpass, u"Lofted Pass is ", 16, {87, 87, 88, 99}},
    {F::header, u"Header is ", 16, {77, 77, 95, 99}},
    {F::swerve, u"Swerve is ", 16, {87, 87, 88, 99}},
    {F::catching, u"Catching is ", 16, {70, 70, 88, 99}},
    {F::clearing, u"Clearing is ", 16, {77, 77, 88, 99}},
    {F::reflex, u"Reflexes is ", 16, {73, 73, 88, 99}},
    {F::body_ctrl, u"Body Control is ", 16, {77, 92, 88, 99}},
    {F::phys_cont, u"Physical Contact is ", 17, {72, 77, 88, 93}},  // PES16 has no such stat
    {F::kick_pwr, u"Kicking Power is ", 16, {87, 92, 88, 99}},
    {F::exp_pwr, u"Explosive Power is ", 16, {77, 92, 88, 93}},
    {F::ball_ctrl, u"Ball Control is ", 16, {87, 87, 88, 99}},
    {F::ball_win, u"Ball winning is ", 16, {72, 60, 88, 93}},
    {F::jump, u"Jump is ", 16, {72, 77, 95, 99}},
    {F::cover, u"Coverage is ", 16, {73, 73, 88, 99}},
    {F::place_kick, u"Place Kicking is ", 16, {70, 70, 88, 93}},
    {F::stamina, u"Stamina is ", 16, {67, 62, 88, 93}},
    {F::speed, u"Speed is ", 16, {77, 92, 88, 93}},
    {F::atk, u"Attacking Prowess is ", 16, {87, 92, 88, 99}},
    {F::def, u"Defensive Prowess is ", 16, {77, 47, 66, 55}},
    {F::tight_possession, u"Tight Possession is ", 20, {87, 87, 95, 99}},  // new in PES20
    {F::aggression, u"Aggression is ", 20, {95, 87, 88, 99}},              // new in PES20
}};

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
