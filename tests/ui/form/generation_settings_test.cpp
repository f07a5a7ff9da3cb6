// The panes follow the generation of the file being loaded.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>

#include "edit_io/edit_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/commands/editor_view.h"

namespace fe::ui::testing {
namespace {

// Checks that the controls match the generation of the file being loaded, whatever an earlier load
// left in them. load_notified gives EditorView the two notices, load_beginning and then
// decoding_generation, so most tests need no file; the last one lets load_edit_file run on bytes
// that can't be decrypted. The helpers read states, list items and ranges straight from the
// windows with messages.
class GenerationTest : public MainWindowTest {
protected:
    void load_notified(int generation) {
        // Each notice goes through a new EditorView, so whatever the first one changes has to live
        // in app or its windows for the second to build on.
        EditorView(*app).load_beginning(generation);
        EditorView(*app).decoding_generation(generation);
    }
    bool enabled(HWND pane, int id) { return IsWindowEnabled(control(pane, id)) != FALSE; }
    LRESULT items(HWND pane, int id) { return SendMessageW(control(pane, id), CB_GETCOUNT, 0, 0); }
    std::wstring item(HWND pane, int id, int index) {
        // CB_GETLBTEXT takes no buffer size, so an item must fit in 63 characters and the
        // terminator. An index past the end writes nothing, and the zeroed buffer then gives an
        // empty string.
        wchar_t buffer[64]{};
        SendMessageW(control(pane, id), CB_GETLBTEXT, WPARAM(index), LPARAM(buffer));
        return buffer;
    }
    // Returns the limits in the order they were set, so an inverted spin gives a first number
    // above the second.
    std::pair<int, int> range(int spin) {
        int low = 0, high = 0;
        SendMessageW(control(app->AppearancePane, spin), UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
        return {low, high};
    }
};

// What one generation should show. Each bool is the expected enabled state of a pair of StatsPane
// controls, for example skill_29 for 1629 and 1639.
struct GenerationCase {
    int generation;
    bool skill_29, skill_41, tight_possession, physical_contact;
    const wchar_t* label_1344;
    const wchar_t* label_1330;
    int skin_colours;
    int styles;
    const wchar_t* style_15;   // tells list A/B ("Build Up") from list C
    int free_kick_low;         // spin 1511 runs from this down to 1
};

TEST_F(GenerationTest, EachGenerationSetsItsControls) {
    const GenerationCase cases[] = {
        {16, false, false, false, false, L"Body Balance:", L"Attacking Prowess:", 8, 18, L"Build Up", 16},
        {17, false, false, false, true, L"Body Control:", L"Attacking Prowess:", 8, 18, L"Build Up", 16},
        {18, false, false, false, true, L"Strength on Ball:", L"Attacking Prowess:", 7, 18, L"Build Up", 16},
        {19, true, false, false, true, L"Unwavering Balance:", L"Attacking Prowess:", 7, 22, L"Build Up", 16},
        {20, true, true, true, true, L"Balance:", L"Offensive Awareness:", 7, 22, L"Offensive Fullback", 20},
        {21, true, true, true, true, L"Balance:", L"Offensive Awareness:", 7, 22, L"Offensive Fullback", 20},
    };
    // The rows share one window with no reset between them, so each also tests the step from the
    // row before, such as the style list growing from 18 to 22 at generation 19.
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.generation);
        load_notified(c.generation);
        EXPECT_EQ(enabled(app->StatsPane, 1629), c.skill_29);
        EXPECT_EQ(enabled(app->StatsPane, 1639), c.skill_29);
        EXPECT_EQ(enabled(app->StatsPane, 1640), c.skill_41);
        EXPECT_EQ(enabled(app->StatsPane, 1641), c.skill_41);
        EXPECT_EQ(enabled(app->StatsPane, 1296), c.tight_possession);
        EXPECT_EQ(enabled(app->StatsPane, 1354), c.tight_possession);
        EXPECT_EQ(enabled(app->StatsPane, 1280), c.physical_contact);
        EXPECT_EQ(enabled(app->StatsPane, 1345), c.physical_contact);
        EXPECT_EQ(text(app->StatsPane, 1344), c.label_1344);
        EXPECT_EQ(text(app->StatsPane, 1330), c.label_1330);
        EXPECT_EQ(items(app->AppearancePane, 1435), c.skin_colours);
        EXPECT_EQ(items(main(), 1140), c.styles);
        // The count can't tell 19 from 20, as both have 22 styles; the item at index 15 can.
        EXPECT_EQ(item(main(), 1140, 15), c.style_15);
        EXPECT_EQ(range(1511), std::make_pair(c.free_kick_low, 1));
    }
}

TEST_F(GenerationTest, AnOlderGenerationAfterANewerOneReturnsToTheBase) {
    load_notified(21);
    // Checked by hand because only a set box can show that going back to an older generation
    // clears it.
    CheckDlgButton(app->StatsPane, 1635, BST_CHECKED);
    load_notified(17);
    EXPECT_FALSE(enabled(app->StatsPane, 1298));
    EXPECT_EQ(IsDlgButtonChecked(app->StatsPane, 1635), BST_UNCHECKED);
    const std::pair<int, const wchar_t*> base_labels[] = {
        {1330, L"Attacking Prowess:"}, {1337, L"Swerve:"},       {1339, L"Defensive Prowess:"},
        {1343, L"Explosive Power:"},   {1344, L"Body Control:"}, {1348, L"Goalkeeping:"},
        {1352, L"Coverage:"}};
    for (auto [id, label] : base_labels) EXPECT_EQ(text(app->StatsPane, id), label);
    EXPECT_EQ(range(1515), std::make_pair(122, 0));
    EXPECT_EQ(item(main(), 1140, 4), L"Prolific Winger");
    // Index 7 exists only in a list of eight colours. Generation 21 has seven, so this item shows
    // that the list was extended again.
    EXPECT_EQ(item(app->AppearancePane, 1435, 7), L"Custom");
}

TEST_F(GenerationTest, TheStyleListKeepsItsSelectionWhenItAlreadyHoldsTheList) {
    load_notified(20);
    // Generations 20 and 21 use the same style list. Emptying and refilling the combo box would
    // drop this selection, so it survives only if the list is left alone.
    SendDlgItemMessageW(main(), 1140, CB_SETCURSEL, 5, 0);
    load_notified(21);
    EXPECT_EQ(SendDlgItemMessageW(main(), 1140, CB_GETCURSEL, 0, 0), 5);
}

TEST_F(GenerationTest, AFileThatDoesNotDecryptLeavesTheBaseState) {
    std::string error;
    std::unique_ptr<CrypterLibrary> crypter = CrypterLibrary::bind(default_crypter_path(), &error);
    ASSERT_TRUE(crypter) << error;
    const std::filesystem::path garbage = std::filesystem::temp_directory_path() / "fe_ui_not_an_edit_file";
    {
        std::ofstream out(garbage, std::ios::binary);
        // Gives fixed bytes on every run: 37 is odd, so the low byte passes through all 256 values
        // before repeating. The enclosing block closes the file before it is loaded.
        for (int i = 0; i < 4096; ++i) out.put(char(i * 37));
    }
    // Puts the controls in a newer state first, so that the checks below have something to undo:
    // this enables 1629 and 1296.
    load_notified(20);
    EditorView view(*app);
    EXPECT_NE(load_edit_file(app->state, *crypter, garbage, {.generations = {19}, .view = &view}).code, 0);
    std::filesystem::remove(garbage);
    // Generation 19 would enable 1629, so finding it disabled shows that the failed load never got
    // as far as applying that generation.
    EXPECT_FALSE(enabled(app->StatsPane, 1629));
    EXPECT_FALSE(enabled(app->StatsPane, 1296));
    EXPECT_TRUE(enabled(app->StatsPane, 1280));
    EXPECT_EQ(text(app->StatsPane, 1330), L"Attacking Prowess:");
    EXPECT_EQ(text(app->StatsPane, 1344), L"Body Control:");
    // The base state equals no row of the table above: label 1344 reads as in generation 17, but
    // there are seven colours, as in 18.
    EXPECT_EQ(items(app->AppearancePane, 1435), 7);
    EXPECT_EQ(range(1501), std::make_pair(3, 1));
    EXPECT_EQ(items(main(), 1104), 0);  // the failed load empties the selector
}

}  // namespace
}  // namespace fe::ui::testing
