// The league's recipe and its vocabulary as data, the one home of both:
// positions and their colour groups, the skill cards (names, pane labels,
// which are free), the COM playing styles, the playing-style lists of each
// generation, the medal name prefixes, the four player classes (height, form,
// weak foot) and their 25 ability values, and the per-player budget.
// The rule walk in aatf_rules.cpp, the template buttons and the team stat
// update (tools/) and the panes (ui/) read these tables and name no value of
// their own. The check's requirements and what the template buttons write
// are deliberately separate rules built from the same rows: see
// tools/player_templates.h for what a template does beyond the check.
#pragma once

#include "edit_io/generation_traits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe::aatf {

// ---- Positions -------------------------------------------------------------

// reg_pos counts GK, CB, LB, RB, DMF, CMF, LMF, RMF, AMF, LWF, RWF, SS, CF;
// playable_positions holds the ratings in another order (CF first, GK last).
inline constexpr int kPositionCount = 13;
inline constexpr std::uint8_t kGoalkeeper = 0;  // reg_pos of GK
inline constexpr int kGoalkeeperRating = 12;    // its rating index
inline constexpr std::uint8_t kRatingA = 2;
inline constexpr std::uint8_t kRatingB = 1;

// Medals may use A positions of their own colour group for free.
enum class PositionGroup : std::uint8_t { None, Blue, Green, Red };

struct PositionInfo {
    std::uint8_t rating_index;  // into playable_positions
    PositionGroup group;
};

struct GroupInfo {
    std::uint8_t first_rating;  // the group's ratings are first..last
    std::uint8_t last_rating;
    std::u16string_view colour;  // as written in the position-slot message
};

// The position registered as `reg_pos`, or null when the value names none.
const PositionInfo* position_info(std::uint8_t reg_pos);
const GroupInfo& group_info(PositionGroup group);  // group must not be None
// The colour group of a rating (an element of playable_positions): the
// group whose ratings hold it, None for the goalkeeper's.
PositionGroup rating_group(int rating_index);

// ---- Skill cards and COM styles ---------------------------------------------

enum class CardCost : std::uint8_t {
    Paid,
    Free,             // free for everybody
    FreeForRegulars,  // free for 180 cm and 185 cm players
    FreeForCaptain,   // free for the team's captain
};

enum class CardRule : std::uint8_t { None, Required, Banned };

struct SkillCard {
    std::u16string_view name;        // as the report and the roster export name it
    std::u16string_view pane_label;  // the Stats pane's caption, before the free markers
    CardCost cost;
    CardRule rule;
};

// Indexed like PlayerEntry::skills.
extern const std::array<SkillCard, 41> kSkillCards;
// Heights whose players get the FreeForRegulars cards free.
inline constexpr std::array<std::uint8_t, 2> kRegularHeights = {180, 185};

// Index of "Malicia" (required of everybody).
inline constexpr int kMaliciaSkill = 21;
// Index of "Long Throw".
inline constexpr int kLongThrowSkill = 19;

// How many skill flags the game version holds: skill_card_count in edit_io/generation_traits.h.

struct ComStyle {
    std::u16string_view name;
    bool free;
};

// Indexed like PlayerEntry::com_styles.
extern const std::array<ComStyle, 7> kComStyles;

// ---- Playing styles ------------------------------------------------------------

// The generation's playing-style names; the list index is the code the
// editor shows (listed_play_style in edit_io/generation_traits.h).
std::span<const std::u16string_view> playing_style_names(int generation);

// ---- Medal name prefixes ------------------------------------------------------

// A name may start with a colour prefix, markup rather than name: U+0011
// and nine characters ('c', RRGGBBAA). The medal prefixes are two colours.
inline constexpr char16_t kColourPrefixMark = u'\u0011';
inline constexpr std::size_t kColourPrefixLength = 10;
inline constexpr std::u16string_view kGoldPrefix = u"\u0011ccc9900ff";
inline constexpr std::u16string_view kSilverPrefix = u"\u0011c51bbc4ff";
static_assert(kGoldPrefix.size() == kColourPrefixLength && kSilverPrefix.size() == kColourPrefixLength);

// `name` without its colour prefix, whatever the colour.
constexpr std::u16string_view without_colour_prefix(std::u16string_view name) {
    if (name.size() >= kColourPrefixLength && name[0] == kColourPrefixMark) name.remove_prefix(kColourPrefixLength);
    return name;
}

enum class Medal : std::uint8_t { None, Gold, Silver };
// The medal a player's name prefix gives.
Medal medal_of(const PlayerEntry& player);

// ---- Player classes ----------------------------------------------------------

// The game stores form, injury resistance and weak foot 0-based; managers
// and the recipe speak of the value shown in the game.
inline constexpr int shown_value(std::uint8_t stored) { return stored + 1; }
inline constexpr std::uint8_t stored_value(int shown) { return static_cast<std::uint8_t>(shown - 1); }

inline constexpr std::size_t kClassCount = 4;
// Indices into kClasses (and AbilityRule::required).
inline constexpr std::size_t kClass180 = 0;
inline constexpr std::size_t kClass185 = 1;
inline constexpr std::size_t kClassSilver = 2;
inline constexpr std::size_t kClassGold = 3;

struct PlayerClass {
    std::u16string_view height_text;  // "180" ...: how messages name a regular class
    std::uint8_t height;
    std::uint8_t swerve;                // 0: any swerve
    std::uint8_t form;                  // shown form required
    std::int8_t goalkeeper_form;        // shown form required when registered GK; -1: as `form`, not checked
    std::uint8_t weak_foot;             // shown weak foot usage and accuracy required
    std::uint8_t weak_foot_two_footed;  // the same for the play styles of kTwoFootedStyles
    int free_com_slots;
    int free_position_slots;
    std::uint8_t clearing_reference;
    bool may_captain;
    int team_count;              // required number in the team
    bool medal;                  // uses same-colour A positions for free; may not be GK
    bool reserves_positions;     // 180 cm players may not share its registered positions
    bool no_goalkeeper_a;        // may not hold an A rating at GK
    std::u16string_view prefix;  // required name colour prefix; empty: none allowed
    std::u16string_view prefix_message;
    std::u16string_view too_many_message;  // empty: no limit beyond the team count
    std::u16string_view count_label;       // team-level count message, up to the number
};

extern const std::array<PlayerClass, kClassCount> kClasses;
// Play styles (Goal Poacher, Box to Box, Anchor Man) that lower a medal's weak foot.
inline constexpr std::array<std::uint8_t, 3> kTwoFootedStyles = {1, 11, 14};
// Height of the players that may not share a registered position with a
// reserves_positions class.
inline constexpr std::uint8_t kPositionIntruderHeight = 180;

// Index into kClasses of the class `player` belongs to, or -1.
int find_class(const PlayerEntry& player);
// The shown form a class's player should have, registered GK or not.
int class_form(const PlayerClass& cls, bool goalkeeper);
// The shown weak foot usage and accuracy a class's player with `play_style` should have.
int class_weak_foot(const PlayerClass& cls, std::uint8_t play_style);

// ---- Abilities -----------------------------------------------------------------

inline constexpr int kAbilityCount = 25;

struct AbilityRule {
    PlayerField field;
    std::u16string_view label;       // how the report names it, up to the value
    std::u16string_view pane_label;  // the Stats pane's caption
    int pane_row;                    // its row in the Stats pane's ability column
    std::array<std::uint8_t, kClassCount> required;  // by class, as in kClasses; checked where the generation stores it
};

// In the order the check reports them.
extern const std::array<AbilityRule, kAbilityCount> kAbilities;
// kAbilities in the Stats pane's order.
const std::array<const AbilityRule*, kAbilityCount>& abilities_in_pane_order();
// True when `field` is one of the 25 abilities.
bool is_ability(PlayerField field);

// ---- Budget and bounds -----------------------------------------------------------

struct Budget {
    int nonfree_cards;  // non-free skill cards allowed
    int all_cards;      // skill cards allowed in all
    int com_styles;     // COM playing styles allowed in all
    int minimum_spend;  // non-free cards plus extra positions
    int injury_resist;  // shown value required of everybody
};
inline constexpr Budget kBudget{8, 15, 5, 3, 1};

struct WeightBounds {
    int minimum_below_height;  // minimum = max(height - this, floor)
    int minimum_floor;
    int maximum_below_height;  // maximum = height - this
};
inline constexpr WeightBounds kWeight{129, 30, 81};

inline constexpr int kMinimumAge = 15;
inline constexpr int kMaximumAge = 50;
inline constexpr int kRequiredGoalkeepers = 2;

// ---- PES16 tactics -----------------------------------------------------------------

inline constexpr int kTacticsVersion = 16;  // the only version whose tactics are checked

struct TacticsRule {
    TeamField field;
    std::uint32_t allowed;  // every element must hold this value
    std::u16string_view message;
};

extern const std::array<TacticsRule, 6> kTactics;

}  // namespace fe::aatf
