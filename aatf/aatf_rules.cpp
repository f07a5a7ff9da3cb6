/*
 * Judges one player at a time and then the team as a whole. check_player first counts positions,
 * skill cards and COM styles into a PlayerFacts, then looks up the player's class by height and
 * swerve; the remaining checks compare him with that class's row and stop short when there is
 * none. Class counts, goalkeepers and reserved positions go into the AatfTally shared by the
 * squad, so check_team_level must run after the last player with the same tally. Findings counts
 * errors and gathers text as the tally's flags ask.
 */
#include "aatf/aatf_rules.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "edit_io/generation_traits.h"
#include "model/text.h"

namespace fe::aatf {

namespace {

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Message text of one check; every message is one error unless told otherwise.
class Findings {
public:
    explicit Findings(AatfTally& tally) : tally_(tally) {}
    // Counts before looking at the flags, so the error total is the same in every mode. The parts
    // are views, often of decimal_text temporaries that live until the caller's statement ends;
    // they must be copied here and not stored.
    void add(std::initializer_list<std::u16string_view> parts) {
        ++tally_.errors;
        if (!tally_.keep_text) return;
        if (!tally_.keep_messages) {  // straight into the text: no message to keep
            for (std::u16string_view part : parts) text_ += part;
            return;
        }
        std::u16string message;
        for (std::u16string_view part : parts) message += part;
        add_text(message);
    }
    // Writes without counting: a caller that uses this directly has to call count_error itself.
    // Empty text leaves no entry in the message list.
    void add_text(std::u16string_view text) {
        if (text.empty() || !tally_.keep_text) return;
        text_ += text;
        if (tally_.keep_messages) tally_.messages.emplace_back(text);
    }
    void count_error() { ++tally_.errors; }
    std::u16string take() { return std::move(text_); }

private:
    std::u16string text_;
    AatfTally& tally_;
};

// What the later steps need of the earlier ones.
struct PlayerFacts {
    // check_player fills the first four members by position in a braced list, so their order
    // matters. The counts start at zero and are complete once check_positions, check_skill_cards
    // and count_com_styles have run.
    const PlayerEntry& player;
    const PositionInfo* position;  // null when reg_pos names no position
    bool goalkeeper;
    bool captain;
    int a_count = 0;
    int b_count = 0;
    int cards = 0;
    int free_cards = 0;
    int styles = 0;
    int free_styles = 0;

    int nonfree_cards() const { return cards - free_cards; }
    // Takes an index into the ratings, which is not the reg_pos number; PositionInfo::rating_index
    // translates between them.
    std::uint8_t rating(int index) const { return player.playable_positions[index]; }
};

std::u16string_view player_name(const PlayerEntry& player) { return text16_view(player.name, std::size(player.name)); }

bool carries_prefix(const PlayerEntry& player, std::u16string_view prefix) {
    return player_name(player).starts_with(prefix);
}

void check_positions(PlayerFacts& f, Findings& out, AatfTally& tally) {
    // An unknown registered position is reported as a missing A, and testing it first keeps the
    // null pointer from being followed.
    if (!f.position || f.rating(f.position->rating_index) != kRatingA) {
        out.add({u"Doesn't have A in registered position; "});
    }
    // Counted before the class lookup, so a goalkeeper whose height fits no class still counts for
    // the team.
    if (f.goalkeeper) ++tally.goalkeepers;
    for (std::uint8_t r : f.player.playable_positions) {
        // The registered position's own A is included, which is why the tests below ask for more
        // than one.
        f.a_count += r == kRatingA;
        f.b_count += r == kRatingB;
    }
    // A field player whose one A is at GK gets the registered position message above and not this
    // one too.
    if (!f.goalkeeper && f.a_count > 1 && f.rating(kGoalkeeperRating) == kRatingA) {
        out.add({u"Has GK as second A position; "});
    }
    // The league's text for this one has no closing separator.
    if (f.goalkeeper && f.a_count > 1) out.add({u"GKs may not have any second A positions"});
    if (f.b_count > 0) out.add({u"No B positions allowed; "});
}

// FreeForRegulars goes by height alone, so it can be answered before the class is known.
// FreeForCaptain makes Captaincy free for the captain, while it uses up one card of the budget for
// anyone else.
bool card_is_free(const SkillCard& card, const PlayerFacts& f) {
    switch (card.cost) {
    case CardCost::Free: return true;
    case CardCost::FreeForRegulars: return contains(kRegularHeights, f.player.height);
    case CardCost::FreeForCaptain: return f.captain;
    case CardCost::Paid: return false;
    }
    return false;
}

void check_skill_cards(PlayerFacts& f, int game_version, Findings& out) {
    const int count = skill_card_count(game_version);
    for (int i = 0; i < count; ++i) {
        // The same index serves the table and the player's stored flags, so the table must keep
        // the stored order. Cards past the version's count are neither required nor counted.
        const SkillCard& card = kSkillCards[static_cast<std::size_t>(i)];
        const bool held = f.player.skills[i] != 0;
        if (card.rule == CardRule::Required && !held) out.add({u"The ", card.name, u" card is required; "});
        if (!held) continue;
        // A banned card is counted too: it uses up budget like any other card besides being
        // reported.
        ++f.cards;
        if (card_is_free(card, f)) ++f.free_cards;
        if (card.rule == CardRule::Banned) out.add({u"The ", card.name, u" card is banned; "});
    }
}

void count_com_styles(PlayerFacts& f) {
    for (std::size_t i = 0; i < kComStyles.size(); ++i) {
        if (f.player.com_styles[i] == 0) continue;
        ++f.styles;
        if (kComStyles[i].free) ++f.free_styles;
    }
}

void check_age_and_weight(const PlayerEntry& p, Findings& out) {
    if (p.age < kMinimumAge || p.age > kMaximumAge) {
        out.add({u"Age out of range (", decimal_text(kMinimumAge), u",", decimal_text(kMaximumAge), u"); "});
    }
    // The lower bound is the greater of a fixed floor and a height-based value, so short players
    // are held to the floor. Both bounds are themselves allowed weights.
    const int minimum = std::max(p.height - kWeight.minimum_below_height, kWeight.minimum_floor);
    const int maximum = p.height - kWeight.maximum_below_height;
    if (p.weight < minimum || p.weight > maximum) {
        out.add({u"Weight out of range (", decimal_text(minimum), u",", decimal_text(maximum), u"); "});
    }
}

void check_form(const PlayerClass& cls, const PlayerFacts& f, Findings& out) {
    if (f.goalkeeper && cls.goalkeeper_form < 0) return;  // a 185 cm goalkeeper's form is free
    const int required = class_form(cls, f.goalkeeper);
    const int form = shown_value(f.player.form);
    if (form != required) out.add({u"Form is ", decimal_text(form), u", should be ", decimal_text(required), u"; "});
}

void check_class(int class_index, const PlayerFacts& f, Findings& out, AatfTally& tally) {
    const PlayerClass& cls = kClasses[static_cast<std::size_t>(class_index)];
    // Raised before the comparison, so the count includes this player: with three silver medals
    // allowed, the fourth in squad order gets the message and the first three don't.
    const int count = ++tally.class_counts[static_cast<std::size_t>(class_index)];
    // A class without a prefix works the other way round: its players fail when their name marks
    // them as a medal.
    const bool prefix_wrong =
        cls.prefix.empty() ? medal_of(f.player) != Medal::None : !carries_prefix(f.player, cls.prefix);
    if (prefix_wrong) out.add({cls.prefix_message});
    if (!cls.too_many_message.empty() && count > cls.team_count) out.add({cls.too_many_message});
    // Remembered for check_team_level, each position once, however many players of this class
    // share it.
    if (cls.reserves_positions && !contains(tally.reserved_positions, f.player.reg_pos)) {
        tally.reserved_positions.push_back(f.player.reg_pos);
    }
    if (!cls.may_captain && f.captain) out.add({u"Regulars can't be captain; "});
    if (cls.no_goalkeeper_a && f.rating(kGoalkeeperRating) == kRatingA) {
        out.add({cls.height_text, u"cm players may not have an A-position at GK; "});
    }
    check_form(cls, f, out);
    if (cls.medal && f.goalkeeper) out.add({u"Medals cannot play as GK; "});
}

PositionGroup medal_group(const PlayerClass& cls, const PlayerFacts& f) {
    // None for regulars, for an unknown position and also for a medal registered GK, since the
    // position table gives GK no colour group.
    return cls.medal && f.position ? f.position->group : PositionGroup::None;
}

// A medal's A positions in the colour group of his registered one cost nothing.
int same_group_a_positions(const PlayerClass& cls, const PlayerFacts& f) {
    const PositionGroup group = medal_group(cls, f);
    if (group == PositionGroup::None) return 0;
    const GroupInfo& g = group_info(group);
    int count = 0;
    for (int r = g.first_rating; r <= g.last_rating; ++r) {
        // The registered position is skipped because it takes a slot of its own. A medal
        // registered CB (rating 9, blue 9 to 11) with A at 9, 10 and 4 gets 1, for rating 10.
        if (r != f.position->rating_index && f.rating(r) == kRatingA) ++count;
    }
    return count;
}

void check_injury_and_weak_foot(const PlayerClass& cls, const PlayerEntry& p, Findings& out) {
    const int injury = shown_value(p.injury_resist);
    if (injury != kBudget.injury_resist) {
        out.add(
            {u"Injury resist is ", decimal_text(injury), u", should be ", decimal_text(kBudget.injury_resist), u"; "});
    }
    // Usage and accuracy share one required value, which can depend on the playing style: a silver
    // medal's row holds 4, and 2 for two-footed styles.
    const int w = class_weak_foot(cls, p.play_style);
    if (shown_value(p.weak_foot_use) != w) {
        out.add({u"Wrong weak foot usage, allowed weak foot usage is ", decimal_text(w), u"; "});
    }
    if (shown_value(p.weak_foot_acc) != w) {
        out.add({u"Wrong weak foot accuracy, allowed weak foot accuracy is ", decimal_text(w), u"; "});
    }
}

// Cards left for COM styles and positions once the non-free cards are paid.
int remaining_budget(const PlayerFacts& f) { return kBudget.nonfree_cards - f.nonfree_cards(); }

void check_cards_and_styles(const PlayerClass& cls, const PlayerFacts& f, Findings& out) {
    const int nonfree = f.nonfree_cards();
    if (nonfree > kBudget.nonfree_cards) {
        out.add({u"Has ", decimal_text(nonfree), u" non-free skill cards, only allowed ",
                 decimal_text(kBudget.nonfree_cards), u"; "});
    }
    const int nonfree_styles = f.styles - f.free_styles;
    // Unspent cards turn into style slots on top of the class's free ones: a gold medal with 2
    // cards left and 3 free slots may have 5 non-free styles.
    const int allowed_styles = std::max(remaining_budget(f), 0) + cls.free_com_slots;
    if (nonfree_styles > allowed_styles) {
        out.add({u"Has ", decimal_text(nonfree_styles), u" non-free COM styles, only allowed ",
                 decimal_text(allowed_styles), u". Remove non-free skill cards to add COM styles; "});
    }
}

// Words the finding of check_position_slots. For a medal the registered position is taken off both
// numbers, so the text speaks of positions outside his colour. A gold medal registered CB with A
// at CB, LB, DMF and CF and no cards left uses 3 slots of 1 in the check; the text says he has 2
// non-blue A positions and is allowed 0.
std::u16string position_slot_message(const PlayerClass& cls, const PlayerFacts& f, int same_group, int over,
                                     int allowance) {
    std::u16string counted;
    std::u16string_view slots = u" to add A position slots; ";
    int used = f.a_count;
    if (cls.medal) {
        const PositionGroup group = medal_group(cls, f);
        if (group == PositionGroup::None) return {};  // a medal registered GK is told "Medals cannot play as GK"
        counted = u" non-" + std::u16string(group_info(group).colour) + u" A positions, only allowed ";
        used = f.a_count - same_group - 1;  // the registered position is not counted
        --allowance;
    } else if (f.b_count == 0) {
        counted = u" A positions, only allowed ";
    } else {
        counted = u" A + B positions, only allowed ";
        slots = u" to add A or B position slots; ";
        used = f.a_count + f.b_count;
    }
    std::u16string message =
        u"Has " + decimal_text(used) + counted + decimal_text(allowance) + u". Remove non-free skill cards";
    // Dropping styles is suggested only when some of them go beyond the free slots, as those are
    // the ones taking cards from the positions.
    if (over > 0) message += u" or up to " + decimal_text(over) + u" non-free COM style(s)";
    return message + std::u16string(slots);
}

void check_position_slots(const PlayerClass& cls, const PlayerFacts& f, int same_group, Findings& out) {
    const int over = f.styles - cls.free_com_slots - f.free_styles;  // styles beyond the free slots
    // Styles are paid before positions, and an unused free style slot earns no position slot,
    // hence the inner clamp. A 180 cm player with 3 non-free styles is 2 over his 1 free slot;
    // with 3 cards left, 1 remains, which with his 2 free position slots allows 3 positions.
    const int left = std::max(remaining_budget(f) - std::max(over, 0), 0);
    const int used = f.a_count + f.b_count - same_group;
    const int allowance = cls.free_position_slots + left;
    if (used <= allowance) return;
    // Counted apart from the text, because the message may come back empty and the error must
    // count all the same.
    out.count_error();
    out.add_text(position_slot_message(cls, f, same_group, over, allowance));
}

void check_spend_and_totals(const PlayerClass& cls, const PlayerFacts& f, Findings& out) {
    const int nonfree = f.nonfree_cards();
    // Positions beyond the free slots count towards the minimum spend, though not for goalkeepers.
    // A 180 cm field player with 4 A positions has 2 extra and so needs 2 non-free cards fewer.
    const int extra = f.goalkeeper ? 0 : std::max(f.a_count + f.b_count - cls.free_position_slots, 0);
    const int need = kBudget.minimum_spend - extra;
    if (nonfree < need) {
        out.add({u"Has ", decimal_text(nonfree), u" skill cards, must have at least ", decimal_text(need), u"; "});
    }
    // The last two limits are on totals, so free cards and free styles count here even though they
    // cost no budget.
    if (f.cards > kBudget.all_cards) {
        out.add(
            {u"Has ", decimal_text(f.cards), u" skill cards, only allowed ", decimal_text(kBudget.all_cards), u"; "});
    }
    if (f.styles > kBudget.com_styles) {
        out.add({u"Has ", decimal_text(f.styles), u" COM playing styles, limit is ", decimal_text(kBudget.com_styles),
                 u"; "});
    }
}

void check_abilities(int class_index, const PlayerEntry& p, int game_version, Findings& out) {
    const PlayerClass& cls = kClasses[static_cast<std::size_t>(class_index)];
    // Clearing is tested apart from the table, so a silver medal whose clearing isn't 88 gets this
    // general message as well as the one naming the value.
    if (p.clearing != cls.clearing_reference) out.add({u"Illegal Ability scores; "});
    for (const AbilityRule& rule : kAbilities) {
        if (!stores_field(game_version, rule.field)) continue;  // physical contact before PES17, ...
        const int value = static_cast<int>(get_element(&p, player_field(rule.field), 0));
        const int required = rule.required[static_cast<std::size_t>(class_index)];
        if (value != required) {
            out.add({rule.label, decimal_text(value), u", should be ", decimal_text(required), u"; "});
        }
    }
}

const PlayerClass& reserving_class() {
    // The result is dereferenced untested, so kClasses must keep a row with reserves_positions
    // set; at present that is the 185 cm class.
    return *std::find_if(kClasses.begin(), kClasses.end(), [](const PlayerClass& c) { return c.reserves_positions; });
}

bool breaks_tactics_rule(const TeamEntry& team, const TacticsRule& rule) {
    const FieldInfo& field = team_field(rule.field);
    // A field may hold several entries, and one that differs is enough, so a rule gives at most
    // one message per team.
    for (int i = 0; i < field.count; ++i) {
        if (get_element(&team, field, i) != rule.allowed) return true;
    }
    return false;
}

}  // namespace

std::u16string decimal_text(int value) {
    // Written from the last digit back; the rules ask for numbers in every message.
    char16_t digits[12];
    std::size_t first = std::size(digits);
    // Negated as unsigned because the lowest int has no positive counterpart: -2147483648 becomes
    // 2147483648 without overflow.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // The body runs at least once, so 0 is written as "0". For -85 it stores 5, then 8, and the
    // sign goes in front of them.
    do {
        digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--first] = u'-';
    return {digits + first, std::size(digits) - first};
}

bool is_captain(const PlayerEntry& player, const TeamEntry& team) {
    // The slot is tested before it is used as an index; a slot number past the squad means the
    // team has no captain.
    return team.captain_slot < kSquadSlots && team.squad_ids[team.captain_slot] == player.player_id;
}

std::u16string check_player(const PlayerEntry& player, const TeamEntry& team, int game_version, AatfTally& tally) {
    Findings out(tally);
    PlayerFacts f{player, position_info(player.reg_pos), player.reg_pos == kGoalkeeper, is_captain(player, team)};
    // These three steps need no class and run for every player. They also fill the counts that the
    // class checks below rely on.
    check_positions(f, out, tally);
    check_skill_cards(f, game_version, out);
    count_com_styles(f);
    check_age_and_weight(player, out);
    const int class_index = find_class(player);
    // Without a class there is nothing to compare with, so the check ends here: a 192 cm player
    // with swerve 90 is one example. He enters no class count either, so the team may also come
    // out one short of that class.
    if (class_index < 0) {
        out.add(
            {u"Illegal Ability scores, this player's height and/or swerve does not match any available player "
             u"types; "});
        return out.take();
    }
    const PlayerClass& cls = kClasses[static_cast<std::size_t>(class_index)];
    check_class(class_index, f, out, tally);
    const int same_group = same_group_a_positions(cls, f);
    check_injury_and_weak_foot(cls, player, out);
    check_cards_and_styles(cls, f, out);
    check_position_slots(cls, f, same_group, out);
    check_spend_and_totals(cls, f, out);
    check_abilities(class_index, player, game_version, out);
    return out.take();
}

TeamFindings check_team_level(const TeamEntry& team, std::span<const PlayerEntry* const> squad, int game_version,
                              AatfTally& tally) {
    TeamFindings result;
    const int keepers = tally.goalkeepers;
    if (keepers != kRequiredGoalkeepers) {
        // Each goalkeeper too many or too few is one error.
        result.goalkeeper_message =
            u"Has " + decimal_text(keepers) + u"/" + decimal_text(kRequiredGoalkeepers) + u" GKs; ";
        // Added by hand because Findings would count a single error. The message is filed before
        // the others are gathered, which keeps the list in report order.
        tally.errors += std::abs(keepers - kRequiredGoalkeepers);
        if (tally.keep_messages) tally.messages.push_back(result.goalkeeper_message);
    }
    Findings out(tally);
    for (std::size_t c = 0; c < kClasses.size(); ++c) {
        const int count = tally.class_counts[c];
        // The count has to match exactly, but a class gives one error however far off it is: 6
        // players of 180 cm instead of 8 is one error.
        if (count != kClasses[c].team_count) {
            out.add({kClasses[c].count_label, decimal_text(count), u", should be ",
                     decimal_text(kClasses[c].team_count), u"; "});
        }
    }
    const std::u16string_view reserved_height = reserving_class().height_text;
    // Has to wait until the whole squad is checked, since the player who reserves a position may
    // be listed after the one who intrudes on it.
    for (const PlayerEntry* p : squad) {
        if (p->height == kPositionIntruderHeight && contains(tally.reserved_positions, p->reg_pos)) {
            out.add({u"Player ", player_name(*p), u" has the same registered position as a ", reserved_height,
                     u"cm player, but isn't a ", reserved_height, u"cm player; "});
        }
    }
    if (game_version == kTacticsVersion) {
        for (const TacticsRule& rule : kTactics) {
            if (breaks_tactics_rule(team, rule)) out.add({rule.message});
        }
    }
    result.messages = out.take();
    return result;
}

}  // namespace fe::aatf
