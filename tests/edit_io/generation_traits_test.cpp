/*
 * Checks the per-generation tables and lookups against numbers written out by hand, so a changed
 * table entry fails here by value. The tests share no state and can run in any order. Most walk a
 * table of cases, one row per generation or motion, and pass the row's key to free functions that
 * answer from the generation number. Numbers just outside 16 to 21 are asked as well, because the
 * lookups differ there: some give null, zero or false, others fall back to the nearest generation.
 */
#include <gtest/gtest.h>

#include "edit_io/generation_traits.h"

namespace fe {
namespace {

using P = PlayerField;

TEST(GenerationTraits, AnswersForEveryGeneration) {
    // Rows are filled by position, so a field added or moved here must be moved in all six rows
    // too. Neighbouring fields of the same type, such as the two leading bools, would swap without
    // a compile error.
    struct Case {
        int generation;
        bool phys_cont, aggression;
        int name_chars, skill_cards, squad_slots, form_shirt_name_bytes, play_style_list;
        bool custom_skin;
        std::uint16_t max_shirt_number;
        std::uint32_t fpc_boots, fpc_gloves;
        bool fpc_sleeves_by_position;
        CrypterEntryPoints crypter_entry_points;
    };
    constexpr CrypterEntryPoints kOld = CrypterEntryPoints::Old, kNew = CrypterEntryPoints::New;
    const Case cases[] = {
        {16, false, false, 45, 28, 32, 16, 16, true, 231, 55, 11, true, kOld},
        {17, true, false, 45, 28, 32, 18, 16, true, 231, 38, 12, true, kOld},
        {18, true, false, 45, 28, 32, 18, 16, false, 231, 38, 12, false, kNew},
        {19, true, false, 45, 39, 40, 18, 19, false, 0xFFFF, 0, 0, false, kNew},
        {20, true, true, 60, 41, 40, 20, 20, false, 0xFFFF, 0, 0, false, kNew},
        {21, true, true, 60, 41, 40, 20, 20, false, 0xFFFF, 0, 0, false, kNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        EXPECT_EQ(stores_field(c.generation, P::phys_cont), c.phys_cont);
        EXPECT_EQ(stores_field(c.generation, P::aggression), c.aggression);
        EXPECT_TRUE(stores_field(c.generation, P::atk));
        EXPECT_EQ(player_name_chars(c.generation), c.name_chars);
        EXPECT_EQ(skill_card_count(c.generation), c.skill_cards);
        EXPECT_EQ(squad_slots(c.generation), c.squad_slots);
        EXPECT_EQ(keeps_custom_skin_colour(c.generation), c.custom_skin);
        // Stops the test on null, since the lines below dereference the pointer.
        ASSERT_NE(generation_traits(c.generation), nullptr);
        EXPECT_EQ(generation_traits(c.generation)->form_shirt_name_bytes, c.form_shirt_name_bytes);
        EXPECT_EQ(generation_traits(c.generation)->max_shirt_number, c.max_shirt_number);
        EXPECT_EQ(generation_traits(c.generation)->play_style_list, c.play_style_list);
        EXPECT_EQ(generation_traits(c.generation)->fpc_boots_id, c.fpc_boots);
        EXPECT_EQ(generation_traits(c.generation)->fpc_gloves_id, c.fpc_gloves);
        EXPECT_EQ(generation_traits(c.generation)->fpc_sleeves_by_position, c.fpc_sleeves_by_position);
        EXPECT_EQ(generation_traits(c.generation)->crypter_entry_points, c.crypter_entry_points);
    }
    // Out-of-range numbers clamp to the nearest end here: 0 answers as 16 does (list 16) and 30 as
    // 21 does (list 20).
    EXPECT_EQ(play_style_list(0), 16);
    EXPECT_EQ(play_style_list(30), 20);
    EXPECT_EQ(nearest_generation_traits(0).generation, 16);
    EXPECT_EQ(nearest_generation_traits(30).generation, 21);
    // The exact lookup does not clamp: 15 and 22 give null, and the queries below then answer 0 or
    // false, even for atk, which all six generations store.
    EXPECT_EQ(generation_traits(15), nullptr);
    EXPECT_EQ(generation_traits(22), nullptr);
    EXPECT_EQ(skill_card_count(22), 0);
    EXPECT_FALSE(stores_field(22, P::atk));
}

TEST(GenerationTraits, MotionCountsGrowFromPes20On) {
    struct Case {
        PlayerField motion;
        int before_pes20, from_pes20;
    };
    const Case cases[] = {
        {P::dribble_hunch_motion, 3, 5}, {P::dribble_arm_motion, 8, 10}, {P::run_hunch_motion, 3, 5},
        {P::run_arm_motion, 8, 10},      {P::corner_kick_motion, 6, 10}, {P::free_kick_motion, 16, 20},
        {P::penalty_kick_motion, 4, 7},  {P::goal_celebration_1, 122, 162}, {P::goal_celebration_2, 122, 162},
        {P::dribble_motion, 0, 0},  // not one of the counted motions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(player_field(c.motion).name);
        for (int generation : {16, 17, 18, 19}) EXPECT_EQ(motion_count(generation, c.motion), c.before_pes20);
        for (int generation : {20, 21}) EXPECT_EQ(motion_count(generation, c.motion), c.from_pes20);
    }
    // An unknown generation gives 0, the same answer as a motion that is not counted.
    EXPECT_EQ(motion_count(22, P::free_kick_motion), 0);
}

TEST(GenerationTraits, Pes16StoresGoalkeeperStylesOneCodeHigher) {
    // Listed 15 (Build Up) is stored as 15; listed 16 and 17 (the goalkeeper styles) as 17 and 18.
    EXPECT_EQ(stored_play_style(16, 15), 15);
    // The two directions must undo each other: listed 17 is stored as 18, and stored 18 is listed
    // as 17 again.
    EXPECT_EQ(stored_play_style(16, 16), 17);
    EXPECT_EQ(stored_play_style(16, 17), 18);
    EXPECT_EQ(listed_play_style(16, 17), 16);
    EXPECT_EQ(listed_play_style(16, 18), 17);
    // Outside 16 the code passes through unchanged, so 17 stays 17 both ways.
    for (int generation : {17, 19, 20}) {
        EXPECT_EQ(stored_play_style(generation, 17), 17);
        EXPECT_EQ(listed_play_style(generation, 17), 17);
    }
}

TEST(GenerationSet, RangesAndMembers) {
    // Both ends of a range belong to it.
    const GenerationSet late = GenerationSet::range(20, 21);
    EXPECT_TRUE(late.contains(20));
    EXPECT_TRUE(late.contains(21));
    EXPECT_FALSE(late.contains(19));
    EXPECT_FALSE(GenerationSet::all().contains(15));
    EXPECT_FALSE(GenerationSet::all().contains(22));
    // Sets compare by their members, however they were built: adding 20 and then 21 to an empty
    // set equals the range.
    EXPECT_EQ(GenerationSet().with(20).with(21), late);
    // The same facts as the aggression and phys_cont columns of the first test, asked from the
    // field's side.
    EXPECT_EQ(generations_storing(P::aggression), late);
    EXPECT_EQ(generations_storing(P::phys_cont), GenerationSet::range(17, 21));
}

TEST(GenerationTraits, AbilitiesRangeFrom40To99) {
    const AbilityRange range = ability_range();
    EXPECT_EQ(range.low, 40);
    EXPECT_EQ(range.high, 99);
    EXPECT_TRUE(range.contains(40));
    EXPECT_TRUE(range.contains(99));
    EXPECT_FALSE(range.contains(39));
    EXPECT_FALSE(range.contains(100));
}

}  // namespace
}  // namespace fe
