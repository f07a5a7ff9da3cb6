#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "aatf/league_recipe.h"

namespace fe::aatf {
namespace {

TEST(ColourPrefix, IsTakenOffWhateverTheColour) {
    const struct {
        std::u16string_view name, without;
    } cases[] = {
        {u"\u0011ccc9900ffAnn", u"Ann"},  // gold
        {u"\u0011c00ff00ffAnn", u"Ann"},  // a colour of no medal
        {u"\u0011ccc9900ff", u""},
        {u"\u0011cAda", u"\u0011cAda"},   // too short to be a prefix
        {u"Ann\u0011ccc9900ff", u"Ann\u0011ccc9900ff"},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(std::u16string(without_colour_prefix(c.name)), std::u16string(c.without));
}

// Ratings in playable_positions order: CF, SS, LWF, RWF (red), AMF, DMF,
// CMF, LMF, RMF (green), CB, LB, RB (blue), GK (none).
TEST(PositionGroups, EachRatingHasTheGroupOfItsLine) {
    const PositionGroup expected[] = {
        PositionGroup::Red,   PositionGroup::Red,   PositionGroup::Red,   PositionGroup::Red,  PositionGroup::Green,
        PositionGroup::Green, PositionGroup::Green, PositionGroup::Green, PositionGroup::Green, PositionGroup::Blue,
        PositionGroup::Blue,  PositionGroup::Blue,  PositionGroup::None,
    };
    for (int rating = 0; rating < kPositionCount; ++rating) {
        EXPECT_EQ(rating_group(rating), expected[rating]) << rating;
    }
    EXPECT_EQ(rating_group(13), PositionGroup::None);
}

TEST(Abilities, AreTheTwentyFiveStatsAndNoOtherField) {
    int abilities = 0;
    for (const FieldInfo& field : player_fields()) {
        if (is_ability(static_cast<PlayerField>(&field - player_fields().data()))) ++abilities;
    }
    EXPECT_EQ(abilities, 25);
    EXPECT_TRUE(is_ability(PlayerField::atk));
    EXPECT_FALSE(is_ability(PlayerField::height));
}

}  // namespace
}  // namespace fe::aatf
