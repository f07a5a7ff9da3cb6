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

}  // namespace
}  // namespace fe::aatf
