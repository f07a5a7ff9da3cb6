/*
 * Pins the fixed values that each player template supplies: abilities, height, form, weak foot,
 * injury resistance and the name prefix. The tests call plain functions with a template and
 * compare the results with tables written out here, so a changed value or a changed order of the
 * fields fails.
 */
#include <gtest/gtest.h>

#include "tools/player_templates.h"

namespace fe {
namespace {

using P = PlayerField;
using T = PlayerTemplate;

// The ability tables are bare numbers matched to fields by position, so the order is checked
// first. In gold, for example, the 55 at index 9 belongs to def and the 93 at index 6 to
// place_kick.
TEST(PlayerTemplates, AbilitiesFollowTheStatsPaneOrder) {
    const std::array<PlayerField, 25> pane_order = {
        P::atk,       P::ball_ctrl, P::drib,     P::lowpass, P::loftpass, P::finish,   P::place_kick,
        P::swerve,    P::header,    P::def,      P::ball_win, P::kick_pwr, P::speed,   P::exp_pwr,
        P::body_ctrl, P::phys_cont, P::jump,     P::stamina, P::gk,       P::catching, P::clearing,
        P::reflex,    P::cover,     P::tight_possession, P::aggression};
    EXPECT_EQ(ability_fields(), pane_order);
    const std::array<std::uint8_t, 25> gold = {99, 99, 99, 99, 99, 99, 93, 99, 99, 55, 93, 99, 93,
                                               93, 99, 93, 99, 93, 99, 99, 99, 99, 99, 99, 99};
    const std::array<std::uint8_t, 25> height185 = {92, 87, 92, 87, 87, 87, 70, 87, 77, 47, 60, 92, 92,
                                                    92, 92, 77, 77, 62, 77, 70, 77, 73, 73, 87, 87};
    EXPECT_EQ(template_abilities(T::Gold), gold);
    EXPECT_EQ(template_abilities(T::Height185), height185);
}

TEST(PlayerTemplates, HeightFormAndWeakFootByTemplate) {
    struct Case {
        T which;
        int height, form, goalkeeper_form, weak_foot, weak_foot_box_to_box;
    };
    // The goalkeeper form differs from the outfield one only for Height180, 8 against 4. The
    // box-to-box style lowers the weak foot to 2 for Gold and Silver and leaves the height
    // templates at 4.
    const Case cases[] = {
        {T::Gold, 197, 8, 8, 4, 2},
        {T::Silver, 192, 8, 8, 4, 2},
        {T::Height180, 180, 4, 8, 4, 4},
        {T::Height185, 185, 4, 4, 4, 4},
    };
    constexpr std::uint8_t kBoxToBox = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.which));
        EXPECT_EQ(template_height(c.which), c.height);
        EXPECT_EQ(template_form(c.which, false), c.form);
        EXPECT_EQ(template_form(c.which, true), c.goalkeeper_form);
        EXPECT_EQ(template_weak_foot(c.which, 2), c.weak_foot);
        EXPECT_EQ(template_weak_foot(c.which, kBoxToBox), c.weak_foot_box_to_box);
    }
    EXPECT_EQ(template_injury_resist(), 1);
}

// An existing medal prefix is replaced, not stacked, and the height templates strip it. The prefix
// has to match as a whole, so a name that merely begins with the same control character and letter
// is kept.
TEST(PlayerTemplates, NameCarriesOnlyTheTemplatesPrefix) {
    const std::u16string gold = u"\u0011ccc9900ff";
    const std::u16string silver = u"\u0011c51bbc4ff";
    EXPECT_EQ(template_name(u"Ada", T::Gold), gold + u"Ada");
    EXPECT_EQ(template_name(silver + u"Ada", T::Gold), gold + u"Ada");
    EXPECT_EQ(template_name(gold + u"Ada", T::Height180), u"Ada");
    EXPECT_EQ(template_name(gold + u"Ada", T::Silver), silver + u"Ada");
    EXPECT_EQ(template_name(u"\u0011cAda", T::Height185), u"\u0011cAda");  // not a medal prefix
}

}  // namespace
}  // namespace fe
