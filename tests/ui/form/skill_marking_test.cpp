// The marking pass over the skill and COM-style captions.
#include "tests/ui/ui_fixture.h"
#include "ui/form/skill_marking.h"

namespace fe::ui::testing {
namespace {

// Checks that captions end in the marker their index calls for: a star, a caret or none. The
// caption functions are tested alone first, then mark_skill_labels applies the same rules to the
// controls of StatsPane. Old markers are removed before a new one is added, which is what allows
// the pass to be repeated.
struct CaptionCase {
    int index;
    const wchar_t* before;
    const wchar_t* after;
};

TEST(SkillCaption, MarkersFollowTheTwoLists) {
    // Index 0 with two stars must end with one, and index 12 with "*^" must keep only the caret.
    // The index decides the marker, not the words of the caption.
    const CaptionCase cases[] = {
        {0, L"Scissors Feint", L"Scissors Feint*"},
        {0, L"Scissors Feint**", L"Scissors Feint*"},
        {4, L"Cut Behind && Turn*^", L"Cut Behind && Turn"},
        {12, L"One-touch Pass", L"One-touch Pass^"},
        {12, L"One-touch Pass*^", L"One-touch Pass^"},
        {34, L"No Look Pass", L"No Look Pass*"},
        {40, L"Through Passing^", L"Through Passing"},
    };
    for (const CaptionCase& c : cases) EXPECT_EQ(marked_skill_caption(c.before, c.index), c.after) << c.before;
    // COM styles have their own numbering: index 0 is Trickster here but Scissors Feint among the
    // skills.
    EXPECT_EQ(marked_com_style_caption(L"Trickster", 0), L"Trickster*");
    EXPECT_EQ(marked_com_style_caption(L"Long Ranger*", 6), L"Long Ranger");
}

using MarkingTest = MainWindowTest;

TEST_F(MarkingTest, PassMarksTheStatsPaneAndIsIdempotent) {
    // Starts with one caption that lacks its marker and two that carry one they should lose.
    SetDlgItemTextW(app->StatsPane, 1613, L"One-touch Pass");
    SetDlgItemTextW(app->StatsPane, 1608, L"Long Range Drive*");
    SetDlgItemTextW(app->StatsPane, 1215, L"Mazing Runner*");
    // The second round works on the output of the first; a pass that merely appended would turn
    // "^" into "^^".
    for (int pass = 0; pass < 2; ++pass) {
        mark_skill_labels(app->StatsPane);
        EXPECT_EQ(text(app->StatsPane, 1613), L"One-touch Pass^");
        EXPECT_EQ(text(app->StatsPane, 1608), L"Long Range Drive");
        EXPECT_EQ(text(app->StatsPane, 1630), L"Crossover Turn*");
        EXPECT_EQ(text(app->StatsPane, 1622), L"Malicia*");
        EXPECT_EQ(text(app->StatsPane, 1641), L"Through Passing");
        EXPECT_EQ(text(app->StatsPane, 1214), L"Trickster*");
        EXPECT_EQ(text(app->StatsPane, 1215), L"Mazing Runner");
    }
}

}  // namespace
}  // namespace fe::ui::testing
