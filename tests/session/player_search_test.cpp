// The player search's folding table and matcher, on any system.
#include <gtest/gtest.h>

#include <string>

#include "aatf/league_recipe.h"
#include "session/player_search.h"
#include "tests/support/fixture_builder.h"
#include "tests/tools/tool_state.h"

namespace fe {
namespace {

using fixtures::make_player;

// What a reader types finds the name as it is written.
TEST(PlayerSearch, FoldsCaseAccentsAndTheLettersThatDoNotDecompose) {
    struct Case {
        std::u16string typed;
        std::u16string name;
    };
    const Case cases[] = {
        {u"muller", u"Thomas Müller"},  {u"nunez", u"Darwin Núñez"},   {u"caglar", u"Çağlar Söyüncü"},
        {u"zoe", u"Zoë"},               {u"odegaard", u"Martin Ødegaard"}, {u"lukasz", u"Łukasz Fabiański"},
        {u"strasse", u"Straße"},        {u"STRASSE", u"STRAẞE"},        {u"dord", u"Đorđe"},
        {u"aesir", u"Æsir"},            {u"boeuf", u"Bœuf"},            {u"thor", u"Þór"},
        {u"isik", u"Işık"},             {u"ISTANBUL", u"İstanbul"},      {u"oe", u"ŒUVRE"},
        {u"lodz", u"ŁÓDŹ"},             {u"o", u"Ø"},                   {u"gudmundsson", u"Guðmundsson"},
        {u"fiona", u"ﬁona"},            {u"abc", u"ＡＢＣ"},             {u"vo", u"Võ Nguyên"},
        {u"nguyen", u"NGUYỄN"},         {u"αλ", u"ΆΛΦΑ"},               {u"иван", u"ИВАН"},
        {u"e", u"e\u0301"},              // a combining mark after its letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        EXPECT_NE(fold_for_search(c.name).find(fold_for_search(c.typed)), std::u16string::npos);
    }
    EXPECT_EQ(fold_for_search(u"Ødegaard Łukasz Straße"), u"odegaard lukasz strasse");
    EXPECT_EQ(fold_for_search(u"ÆæŒœÞþıĐđ"), u"aeaeoeoeththidd");
    EXPECT_EQ(fold_for_search(u"Müller"), u"muller");
}

// Characters beyond the table go to the caller's folding, whole runs at a
// time; without one they stay as they are.
TEST(PlayerSearch, CharactersBeyondTheTableGoToTheCallersFolding) {
    std::vector<std::u16string> asked;
    const ExtraFolding extra = [&](std::u16string_view run) {
        asked.emplace_back(run);
        return std::u16string(u"#");
    };
    EXPECT_EQ(fold_for_search(u"Ab\u3042\u3099Cd\u0531", extra), u"ab#cd#");
    EXPECT_EQ(asked, (std::vector<std::u16string>{u"\u3042\u3099", u"\u0531"}));
    EXPECT_EQ(fold_for_search(u"\u3042X"), u"\u3042x");
}

// The medal prefix is not part of the name; digits also match the start of
// the player ID; the cache follows a renamed record.
TEST(PlayerSearch, MatchesNamesWithoutTheirPrefixAndIdPrefixes) {
    PlayerEntry gold = make_player(1234, std::u16string(aatf::kGoldPrefix) + u"Ødegaard");
    PlayerEntry plain = make_player(5678, u"Ccc Lukas");
    PlayerEntry digits = make_player(99, u"Player 12");
    EditorState state = testing::make_state(21, {gold, plain, digits}, {});
    PlayerMatcher matcher;
    EXPECT_FALSE(matcher.active());
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(matcher.set_text(u"odeg"));
    EXPECT_FALSE(matcher.set_text(u"odeg"));
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), std::vector<int>{0});
    matcher.set_text(u"ccc");  // the gold prefix holds "ccc9900ff"
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), std::vector<int>{1});
    matcher.set_text(u"12");
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), (std::vector<int>{0, 2}));
    matcher.set_text(u"56");
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), std::vector<int>{1});
    matcher.set_text(u"67");  // inside an ID, not at its start
    EXPECT_EQ(matcher.filter(state, {0, 1, 2}), std::vector<int>{});
    matcher.set_text(u"lukas");
    EXPECT_TRUE(matcher.matches(state, 1));
    fixtures::set_name(state.Players[1], u"Łukasz");
    EXPECT_TRUE(matcher.matches(state, 1));
    fixtures::set_name(state.Players[1], u"Other");
    EXPECT_FALSE(matcher.matches(state, 1));
    EXPECT_FALSE(matcher.matches(state, 7));
}

// A name with characters beyond the table is matched through the caller's
// folding, also after its record was renamed to a name the table folds and
// back again.
TEST(PlayerSearch, NamesBeyondTheTableMatchThroughTheCallersFoldingAfterRenames) {
    int runs_folded = 0;
    PlayerMatcher matcher([&](std::u16string_view) {
        ++runs_folded;
        return std::u16string(u"kana");
    });
    EditorState state = testing::make_state(21, {make_player(7, u"\u3042 Ito")}, {});
    matcher.set_text(u"kana i");
    EXPECT_TRUE(matcher.matches(state, 0));
    EXPECT_TRUE(matcher.matches(state, 0));
    EXPECT_EQ(runs_folded, 1);  // the name once: its folding is kept
    fixtures::set_name(state.Players[0], u"Ito");
    EXPECT_FALSE(matcher.matches(state, 0));
    matcher.set_text(u"ito");
    EXPECT_TRUE(matcher.matches(state, 0));
    fixtures::set_name(state.Players[0], u"\u3042 Sato");
    EXPECT_FALSE(matcher.matches(state, 0));
    matcher.set_text(u"kana s");
    EXPECT_TRUE(matcher.matches(state, 0));
}

}  // namespace
}  // namespace fe
