// The league's rules on a team built to the recipe: clean as built, and one
// mutation at a time with the exact report it must give.
#include <gtest/gtest.h>

#include <functional>

#include "aatf/aatf_report.h"
#include "model/text.h"
#include "tests/aatf/recipe_team.h"

namespace fe::aatf {
namespace {

using testing::RecipeTeam;

// Cards that cost a player in every version, beyond the template's 4, 7 and 8.
constexpr int kPaidCards[] = {13, 15, 17, 18, 19, 20, 22, 23, 24, 26, 27};

// Adds the first n cards of the list to the three paid ones the template already has. With n = 5
// the player stands exactly at the limit of 8, so whatever else he spends is over budget; with n =
// 6 he has 9 and breaks the card limit itself. n may be at most 11, the length of the list, and a
// second call on the same player sets the same cards again rather than further ones.
void add_paid_cards(PlayerEntry& p, int n) {
    for (int k = 0; k < n; ++k) p.skills[kPaidCards[k]] = 1;
}

// Registers the player at `reg_pos` with A there and no other rating.
void register_only_at(PlayerEntry& p, int reg_pos, int rating_index) {
    // Without this the template's own A would stay behind as a second A position and bring
    // findings of its own.
    for (std::uint8_t& r : p.playable_positions) r = 0;
    // The registered position and the rating list are numbered differently, so the caller passes a
    // matching pair: a goalkeeper is position 0 with rating 12, and the 185cm position used below
    // is 1 with rating 9. A pair that does not match would leave the player without an A where he
    // is registered.
    p.reg_pos = static_cast<std::uint8_t>(reg_pos);
    // A rating of 2 is an A, 1 is a B and 0 is none.
    p.playable_positions[rating_index] = 2;
}

// One row of the table below. Rows are filled by position, so a new field or a changed order means
// editing every row. The expected values describe the whole report, not just the rule under test,
// so a mutation with side effects must list those too.
struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // The game version handed to the check. Rules that start with a certain version have a pair of
    // rows on either side of the cut-off, such as 16 and 17 for Physical Contact or 19 and 20 for
    // Tight Possession.
    int version;
    // Changes a freshly built team before its index is rebuilt, so it may replace a whole player
    // record; the rows that do so keep the old player ID, which the squad list still refers to.
    std::function<void(RecipeTeam&)> mutate;
    // One entry holds all of a player's messages, joined in report order.
    // NoClassStillGetsEarlierMessages puts three of them under slot 12. A slot without an entry is
    // expected to have no findings.
    std::map<int, std::u16string> messages;  // by slot
    // Empty when the team has its two goalkeepers.
    std::u16string keeper_line;
    // All other team-level findings joined into one line: the same-position messages, the class
    // counts and the PES16 tactics.
    std::u16string team_line;
    // Written out by hand because it can't be read off the number of messages. The goalkeeper line
    // weighs as much as the distance from two: "Has 0/2 GKs" counts 2, while "Has 3/2 GKs" counts
    // 1.
    int errors;
};

// A player who gets this message drops out of his class's count as well, so such a row also needs
// a team line. At height 190, slot 12 leaves nine 185cm players, which makes two errors from one
// change. Both strings must stay above the table, whose rows read them while it is being
// initialised.
const std::u16string kNoClass =
    u"Illegal Ability scores, this player's height and/or swerve does not match any available player types; ";
// Starts with a space because it follows "Player " and the player's name. Regular185AsGoalkeeper
// needs it twice: once a 185cm player is registered in goal, both 180cm goalkeepers share his
// position. With his own message and the third goalkeeper that makes four errors.
const std::u16string kSameAs185 = u" has the same registered position as a 185cm player, but isn't a 185cm player; ";

// One row a rule: the mutation, the messages by slot, the goalkeeper line,
// the other team-level line and the error count.
// clang-format off
const RuleCase kCases[] = {
    // Class recognition and name colour
    {"HeightOfNoClass", 21, [](RecipeTeam& t) { t.slot(12).height = 190; },
     {{12, kNoClass}}, u"", u"Number of 185cm players is 9, should be 10; ", 2},
    {"MedalHeightWithOtherSwerve", 21, [](RecipeTeam& t) { t.slot(18).swerve = 99; },
     {{18, kNoClass}}, u"", u"Number of Silver medals is 2, should be 3; ", 2},
    {"NoClassStillGetsEarlierMessages", 21,
     [](RecipeTeam& t) { t.slot(12).height = 190; t.slot(12).age = 51; t.slot(12).skills[21] = 0; },
     {{12, u"The Malicia card is required; Age out of range (15,50); " + kNoClass}}, u"",
     u"Number of 185cm players is 9, should be 10; ", 4},
    {"RegularWithMedalColour", 21, [](RecipeTeam& t) { fixtures::set_name(t.slot(4), u"\u0011ccc9900ffT Player E"); },
     {{4, u"Player name has gold or silver color but isn't a medal; "}}, u"", u"", 1},
    {"SilverWithoutColour", 21, [](RecipeTeam& t) { fixtures::set_name(t.slot(18), u"T Player S"); },
     {{18, u"Player name is missing silver color; "}}, u"", u"", 1},
    {"GoldWithSilverColour", 21, [](RecipeTeam& t) { fixtures::set_name(t.slot(22), u"\u0011c51bbc4ffT Player W"); },
     {{22, u"Player name is missing gold color; "}}, u"", u"", 1},
    // Form by class and goalkeeper, injury resistance
    {"OutfieldRegularWithMedalForm", 21, [](RecipeTeam& t) { t.slot(3).form = 7; },
     {{3, u"Form is 8, should be 4; "}}, u"", u"", 1},
    {"Goalkeeper180WithOutfieldForm", 21, [](RecipeTeam& t) { t.slot(0).form = 3; },
     {{0, u"Form is 4, should be 8; "}}, u"", u"", 1},
    {"MedalWithRegularForm", 21, [](RecipeTeam& t) { t.slot(20).form = 3; },
     {{20, u"Form is 4, should be 8; "}}, u"", u"", 1},
    {"Regular185AsGoalkeeper", 21, [](RecipeTeam& t) { register_only_at(t.slot(17), 0, 12); t.slot(17).form = 0; },
     {{17, u"185cm players may not have an A-position at GK; "}}, u"Has 3/2 GKs; ",
     u"Player T Player A" + kSameAs185 + u"Player T Player B" + kSameAs185, 4},
    {"InjuryResistance", 21, [](RecipeTeam& t) { t.slot(10).injury_resist = 1; },
     {{10, u"Injury resist is 2, should be 1; "}}, u"", u"", 1},
    // Weak foot by playing style
    {"TwoFootedStyleLowersAMedalsWeakFoot", 21, [](RecipeTeam& t) { t.slot(20).play_style = 11; },
     {{20, u"Wrong weak foot usage, allowed weak foot usage is 2; "
           u"Wrong weak foot accuracy, allowed weak foot accuracy is 2; "}}, u"", u"", 2},
    {"TwoFootedStyleLeavesRegularsAlone", 21, [](RecipeTeam& t) { t.slot(13).play_style = 14; }, {}, u"", u"", 0},
    {"WeakFootAccuracyAlone", 21, [](RecipeTeam& t) { t.slot(4).weak_foot_acc = 2; },
     {{4, u"Wrong weak foot accuracy, allowed weak foot accuracy is 4; "}}, u"", u"", 1},
    // Card budget: free, regular-free and captain-free cards
    {"NinePaidCards", 21, [](RecipeTeam& t) { add_paid_cards(t.slot(9), 6); },
     {{9, u"Has 9 non-free skill cards, only allowed 8; "}}, u"", u"", 1},
    {"FreeCardsCountTowardFifteen", 21,
     [](RecipeTeam& t) { for (int i : {0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 14, 16, 29, 30, 34}) t.slot(5).skills[i] = 1; },
     {{5, u"Has 19 skill cards, only allowed 15; "}}, u"", u"", 1},
    {"RegularFreeCardsAreFreeFor185", 21,
     [](RecipeTeam& t) { t.slot(9).skills[12] = t.slot(9).skills[14] = 1; add_paid_cards(t.slot(9), 5); },
     {}, u"", u"", 0},
    {"RegularFreeCardsCostAMedal", 21,
     [](RecipeTeam& t) { t.slot(22).skills[12] = t.slot(22).skills[14] = 1; add_paid_cards(t.slot(22), 4); },
     {{22, u"Has 9 non-free skill cards, only allowed 8; "}}, u"", u"", 1},
    {"CaptaincyIsFreeForTheCaptain", 21, [](RecipeTeam& t) { add_paid_cards(t.slot(21), 5); }, {}, u"", u"", 0},
    {"CaptaincyCostsOthers", 21, [](RecipeTeam& t) { t.slot(20).skills[25] = 1; add_paid_cards(t.slot(20), 5); },
     {{20, u"Has 9 non-free skill cards, only allowed 8; "}}, u"", u"", 1},
    {"CaptainSlotBeyondTheSquad", 21, [](RecipeTeam& t) { t.team.captain_slot = 200; add_paid_cards(t.slot(21), 5); },
     {{21, u"Has 9 non-free skill cards, only allowed 8; "}}, u"", u"", 1},
    {"RegularCaptain", 21, [](RecipeTeam& t) { t.team.captain_slot = 8; },
     {{8, u"Regulars can't be captain; "}}, u"", u"", 1},
    {"MaliciaMissing", 21, [](RecipeTeam& t) { t.slot(6).skills[21] = 0; },
     {{6, u"The Malicia card is required; "}}, u"", u"", 1},
    {"GkPenaltySpecialistBannedFromPes19", 19, [](RecipeTeam& t) { t.slot(10).skills[37] = 1; },
     {{10, u"The GK Penalty Specialist card is banned; "}}, u"", u"", 1},
    {"GkPenaltySpecialistUnknownToPes18", 18, [](RecipeTeam& t) { t.slot(10).skills[37] = 1; }, {}, u"", u"", 0},
    // Minimum spend
    {"TwoPaidCards", 21, [](RecipeTeam& t) { t.slot(7).skills[8] = 0; },
     {{7, u"Has 2 skill cards, must have at least 3; "}}, u"", u"", 1},
    {"ExtraPositionsCountAsSpend", 21,
     [](RecipeTeam& t) { t.slot(7).skills[8] = 0; t.slot(7).playable_positions[0] = t.slot(7).playable_positions[2] = 2; },
     {}, u"", u"", 0},
    // COM styles
    {"PaidComStylesBeyondTheBudget", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(11), 5); t.slot(11).com_styles[1] = t.slot(11).com_styles[2] = 1; },
     {{11, u"Has 2 non-free COM styles, only allowed 1. Remove non-free skill cards to add COM styles; "}}, u"", u"", 1},
    {"SixComStyles", 21, [](RecipeTeam& t) { for (int s = 0; s < 6; ++s) t.slot(15).com_styles[s] = 1; },
     {{15, u"Has 6 COM playing styles, limit is 5; "}}, u"", u"", 1},
    // Positions and position slots (regular and medal colour groups)
    {"NoAAtTheRegisteredPosition", 21, [](RecipeTeam& t) { t.slot(6).playable_positions[0] = 1; },
     {{6, u"Doesn't have A in registered position; No B positions allowed; "}}, u"", u"", 2},
    {"RegisteredPositionOutOfRange", 21, [](RecipeTeam& t) { t.slot(3).reg_pos = 13; },
     {{3, u"Doesn't have A in registered position; "}}, u"", u"", 1},
    {"OutfielderWithASecondAAtGk", 21, [](RecipeTeam& t) { t.slot(5).playable_positions[12] = 2; },
     {{5, u"Has GK as second A position; "}}, u"", u"", 1},
    {"GoalkeeperWithASecondA", 21, [](RecipeTeam& t) { t.slot(0).playable_positions[9] = 2; },
     {{0, u"GKs may not have any second A positions"}}, u"", u"", 1},
    {"RegularPositionsBeyondTheSlots", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(16), 5); t.slot(16).playable_positions[7] = t.slot(16).playable_positions[6] = 2; },
     {{16, u"Has 3 A positions, only allowed 2. Remove non-free skill cards to add A position slots; "}}, u"", u"", 1},
    {"RegularBPositionBeyondTheSlots", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(16), 5); t.slot(16).playable_positions[7] = 2; t.slot(16).playable_positions[6] = 1; },
     {{16, u"No B positions allowed; Has 3 A + B positions, only allowed 2. "
           u"Remove non-free skill cards to add A or B position slots; "}}, u"", u"", 2},
    {"RegularPositionsPaidWithComStyles", 21,
     [](RecipeTeam& t) {
         // Seven paid cards with the template's three, one short of the limit of 8.
         add_paid_cards(t.slot(16), 4);
         // With 8 paid cards one such style is allowed, as PaidComStylesBeyondTheBudget shows.
         // With 7 these two pass without a message, but the second uses up the last of the budget.
         t.slot(16).com_styles[1] = t.slot(16).com_styles[2] = 1;
         // Three A positions with the registered one, against the 2 allowed once the budget is
         // gone. The advice names one COM style because giving up that style would also free a
         // slot.
         t.slot(16).playable_positions[7] = t.slot(16).playable_positions[6] = 2;
     },
     {{16, u"Has 3 A positions, only allowed 2. "
           u"Remove non-free skill cards or up to 1 non-free COM style(s) to add A position slots; "}}, u"", u"", 1},
    {"BlueMedalWithAGreenPosition", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(19), 5); t.slot(19).playable_positions[6] = 2; },
     {{19, u"Has 1 non-blue A positions, only allowed 0. Remove non-free skill cards to add A position slots; "}},
     u"", u"", 1},
    {"MedalSameColourPositionsAreFree", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(19), 5); t.slot(19).playable_positions[10] = 2; }, {}, u"", u"", 0},
    {"GreenMedalWithABluePosition", 21,
     [](RecipeTeam& t) { add_paid_cards(t.slot(22), 5); t.slot(22).playable_positions[9] = 2; },
     {{22, u"Has 1 non-green A positions, only allowed 0. Remove non-free skill cards to add A position slots; "}},
     u"", u"", 1},
    {"RedMedalPositionsPaidWithComStyles", 21,
     [](RecipeTeam& t) {
         // Again seven paid cards, so that COM styles take the remainder of the budget.
         add_paid_cards(t.slot(21), 4);
         // Four styles stay within the overall limit of 5, so no message about the styles
         // themselves is expected.
         for (int s = 1; s <= 4; ++s) t.slot(21).com_styles[s] = 1;
         // Two ratings are set but the message counts a single non-red position: one of the
         // medal's own colour is left out of the count.
         t.slot(21).playable_positions[0] = t.slot(21).playable_positions[5] = 2;
     },
     {{21, u"Has 1 non-red A positions, only allowed 0. "
           u"Remove non-free skill cards or up to 1 non-free COM style(s) to add A position slots; "}}, u"", u"", 1},
    {"MedalAsGoalkeeper", 21, [](RecipeTeam& t) { register_only_at(t.slot(18), 0, 12); },
     {{18, u"Medals cannot play as GK; "}}, u"Has 3/2 GKs; ", u"", 2},
    // Age, weight and abilities with the version cut-offs
    {"AgeOutOfRange", 21, [](RecipeTeam& t) { t.slot(5).age = 14; },
     {{5, u"Age out of range (15,50); "}}, u"", u"", 1},
    {"WeightOutOfRange", 21, [](RecipeTeam& t) { t.slot(9).weight = 105; },
     {{9, u"Weight out of range (56,104); "}}, u"", u"", 1},
    {"ClearingOffItsClass", 21, [](RecipeTeam& t) { t.slot(14).clearing = 80; },
     {{14, u"Illegal Ability scores; Clearing is 80, should be 77; "}}, u"", u"", 2},
    {"AbilitiesOffTheirClass", 21, [](RecipeTeam& t) { t.slot(18).drib = 90; t.slot(18).def = 70; },
     {{18, u"Dribbling is 90, should be 88; Defensive Prowess is 70, should be 66; "}}, u"", u"", 2},
    {"PhysicalContactUnknownToPes16", 16, [](RecipeTeam& t) { t.slot(4).phys_cont = 50; }, {}, u"", u"", 0},
    {"PhysicalContactFromPes17", 17, [](RecipeTeam& t) { t.slot(4).phys_cont = 50; },
     {{4, u"Physical Contact is 50, should be 72; "}}, u"", u"", 1},
    {"TightPossessionUnknownToPes19", 19,
     [](RecipeTeam& t) { t.slot(4).tight_possession = 50; t.slot(4).aggression = 50; }, {}, u"", u"", 0},
    {"TightPossessionAndAggressionFromPes20", 20,
     [](RecipeTeam& t) { t.slot(4).tight_possession = 50; t.slot(4).aggression = 50; },
     {{4, u"Tight Possession is 50, should be 87; Aggression is 50, should be 95; "}}, u"", u"", 2},
    // Team counts, goalkeeper error weight, the same-position rule
    {"ThirdGoldMedal", 21,
     [](RecipeTeam& t) { t.slot(20) = fixtures::make_class_player(t.slot(20).player_id, fixtures::PlayerClass::Gold, 5, u"T Player U"); },
     {{22, u"Too many Gold medals; "}}, u"",
     u"Number of Silver medals is 2, should be 3; Number of Gold medals is 3, should be 2; ", 3},
    {"FourthSilverMedal", 21,
     [](RecipeTeam& t) { t.slot(17) = fixtures::make_class_player(t.slot(17).player_id, fixtures::PlayerClass::Silver, 8, u"T Player R"); },
     {{20, u"Too many Silver medals; "}}, u"",
     u"Number of 185cm players is 9, should be 10; Number of Silver medals is 4, should be 3; ", 3},
    {"ThreeGoalkeepers", 21, [](RecipeTeam& t) { register_only_at(t.slot(2), 0, 12); t.slot(2).form = 7; },
     {}, u"Has 3/2 GKs; ", u"", 1},
    {"NoGoalkeeper", 21,
     [](RecipeTeam& t) { for (int k : {0, 1}) { register_only_at(t.slot(k), 9, 2); t.slot(k).form = 3; } },
     {}, u"Has 0/2 GKs; ", u"", 2},
    {"Regular180OnA185Position", 21, [](RecipeTeam& t) { register_only_at(t.slot(3), 1, 9); },
     {}, u"", u"Player T Player D" + kSameAs185, 1},
    // PES16 tactics
    {"Pes16Tactics", 16,
     [](RecipeTeam& t) {
         // Zero counts as a marking that is set up, so an unused entry must hold some other value.
         t.team.man_marking_1[0] = 0;
         // One entry is enough for the whole preset to be reported, and each preset is reported
         // once.
         t.team.man_marking_2[10] = 5;
         // Each switch counts as one error, which with the two presets makes five.
         t.team.auto_subs = t.team.auto_offside_trap = t.team.auto_preset_change = 1;
     },
     {}, u"",
     u"Man marking is set up on preset 1; Man marking is set up on preset 2; Auto subs are on; "
     u"Auto offside trap is on; Auto change preset tactics is on; ", 5},
    {"TacticsUnknownToPes17", 17, [](RecipeTeam& t) { t.team.man_marking_3[4] = 0; t.team.auto_subs = 1; },
     {}, u"", u"", 0},
};
// clang-format on

class RuleMutation : public ::testing::TestWithParam<RuleCase> {};

// Builds the team, applies the row's mutation and compares the complete report text. An unexpected
// finding on a different player or on the team therefore fails the row just as a missing one does.
TEST_P(RuleMutation, ReportsExactlyItsFindings) {
    const RuleCase& c = GetParam();
    // A new team for each row, so that mutations never add up.
    RecipeTeam t = testing::recipe_team();
    c.mutate(t);
    // Must follow the mutation, so that the index passed to the check is made from the changed
    // team and players.
    t.reindex();
    const TeamReport report = check_team(t.team, t.players, t.index, c.version);
    // The expected text is laid out from the mutated team, so rows that rename a player get the
    // new name in their "Checking" line as well.
    EXPECT_EQ(utf16_to_utf8(report.text), utf16_to_utf8(testing::expected_report(
                                              t.team, t.players, c.messages, c.keeper_line, c.team_line, c.errors)));
    EXPECT_EQ(report.errors, c.errors);
    EXPECT_EQ(count_team_errors(t.team, t.players, t.index, c.version), c.errors);  // the count without the text
}

INSTANTIATE_TEST_SUITE_P(Aatf, RuleMutation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& param_info) {
                             // Makes a failing row show up by name, as in
                             // Aatf/RuleMutation.ReportsExactlyItsFindings/NinePaidCards, instead
                             // of by its number in the table.
                             return std::string(param_info.param.name);
                         });

// The baseline for the table above: its rows list nothing but the effects of their mutation, which
// holds only while the unchanged team has no findings in any of the versions 16 to 21.
TEST(AatfCheck, RecipeTeamIsCleanInEveryVersion) {
    RecipeTeam t = testing::recipe_team();
    for (int version = 16; version <= 21; ++version) {
        const TeamReport report = check_team(t.team, t.players, t.index, version);
        EXPECT_EQ(utf16_to_utf8(report.text),
                  utf16_to_utf8(testing::expected_report(t.team, t.players, {}, u"", u"", 0)))
            << "PES" << version;
        EXPECT_EQ(report.errors, 0);
    }
}

// squad_size counts the listed players, so the slots after a gap must be
// found by walking all 40, or the last players escape the check.
TEST(AatfCheck, ChecksThePlayersAfterAGapAndSkipsUnknownIds) {
    // An empty slot and an ID without a record must both be passed over, with the same report and
    // no error of their own.
    for (std::uint32_t gap_id : {0u, 999999u}) {
        RecipeTeam t = testing::recipe_team();
        // Moves slots 3 to 22 up by one. It runs from the top down so that each ID is read before
        // it is overwritten; going upwards would copy the ID in slot 3 into all the later ones.
        for (int k = 23; k > 3; --k) t.team.squad_ids[k] = t.team.squad_ids[k - 1];
        t.team.squad_ids[3] = gap_id;  // empty, or an ID without a record
        // Still 23 players, though they now reach to slot 23. A check that stopped after
        // squad_size slots would end at slot 22 and miss the last one.
        t.team.squad_size = 23;
        // One up from the recipe's captain in slot 21.
        t.team.captain_slot = 22;  // the captain moved along
        // The shift moved IDs, not player records, so this player is still number 22 here while
        // the expected messages below list him under squad slot 23.
        t.slot(22).drib = 90;      // the last player, now in slot 23
        t.reindex();
        const TeamReport report = check_team(t.team, t.players, t.index, 21);
        // A single error is expected: all 23 players are still found, so the goalkeeper and class
        // counts stay right despite the gap.
        EXPECT_EQ(utf16_to_utf8(report.text),
                  utf16_to_utf8(testing::expected_report(t.team, t.players, {{23, u"Dribbling is 90, should be 99; "}},
                                                         u"", u"", 1)))
            << "gap ID " << gap_id;
    }
}

}  // namespace
}  // namespace fe::aatf
