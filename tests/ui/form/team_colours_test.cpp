// The team colour swatches of TeamPane: the 6-bit channels, the colour
// dialog and the painted swatch.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "tests/ui/ui_fixture.h"
#include "ui/form/team_colours.h"

namespace fe::ui::testing {
namespace {

// Follows a team colour from its three edits to 8-bit channels, into the colour dialog or the
// swatch's brush, and back into the edits. Edits count from 0 to 63 and a channel is the value
// times 4.05 without its fraction: 31 gives 125.55 and so 125. The way back rounds, since 125 /
// 4.05 is 30.86 and must return 31. The conversions are tested alone first, then through the
// window.
TEST(TeamColour, SixBitValuesAndChannelsConvertBothWays) {
    const std::pair<int, int> to_channel[] = {{0, 0}, {31, 125}, {63, 255}, {64, 3}};  // 64 x 4.05 = 259: low 8 bits
    for (auto [value, channel] : to_channel) EXPECT_EQ(channel_from_edit(value), channel) << value;
    const std::pair<int, int> to_edit[] = {{0, 0}, {128, 32}, {255, 63}, {125, 31}};
    for (auto [channel, value] : to_edit) EXPECT_EQ(edit_from_channel(std::uint8_t(channel)), value) << channel;
}

class SwatchTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        app->state.Descriptor = &pretend_descriptor;  // the swatches act only with a file loaded
        set_colour_1(L"63", L"31", L"0");
    }
    void set_colour_1(const wchar_t* red, const wchar_t* green, const wchar_t* blue) {
        SetDlgItemTextW(app->TeamPane, 1701, red);
        SetDlgItemTextW(app->TeamPane, 1703, green);
        SetDlgItemTextW(app->TeamPane, 1705, blue);
    }
    std::wstring colour_1() {
        return text(app->TeamPane, 1701) + L"," + text(app->TeamPane, 1703) + L"," + text(app->TeamPane, 1705);
    }
    // Only its address matters: it makes Descriptor non-null without a file behind it.
    int pretend_descriptor = 0;
};

TEST_F(SwatchTest, DialogStartsFromTheEditsAndWritesTheChoiceBack) {
    modal.colour_answer = RGB(0, 128, 255);
    // BM_CLICK is sent, not posted, so the dialog has been answered and the edits written by the
    // time this returns.
    SendDlgItemMessageW(app->TeamPane, 1720, BM_CLICK, 0, 0);
    ASSERT_TRUE(modal.colour_asked_with.has_value());
    EXPECT_EQ(*modal.colour_asked_with, RGB(255, 125, 0));
    EXPECT_EQ(modal.custom_colours_offered[1], RGB(255, 0, 0));
    EXPECT_EQ(modal.custom_colours_offered[6], RGB(255, 255, 255));
    EXPECT_EQ(modal.custom_colours_offered[15], RGB(0, 0, 0));
    EXPECT_EQ(colour_1(), L"0,32,63");
}

TEST_F(SwatchTest, CancelRewritesTheEditsFromTheConvertedChannels) {
    // 64 is one above the range: it becomes 259, of which the low 8 bits are 3, and 3 / 4.05 =
    // 0.74 rounds to 1. The 31 survives the round trip, so only red changes.
    set_colour_1(L"64", L"31", L"0");
    SendDlgItemMessageW(app->TeamPane, 1720, BM_CLICK, 0, 0);
    EXPECT_EQ(colour_1(), L"1,31,0");
}

TEST_F(SwatchTest, SwatchIsPaintedInTheEditsColour) {
    HDC dc = GetDC(app->TeamPane);
    // Asks the pane for the brush as the button would before painting itself, so the colour can be
    // checked without reading pixels.
    auto brush = HBRUSH(SendMessageW(app->TeamPane, WM_CTLCOLORBTN, WPARAM(dc), LPARAM(control(app->TeamPane, 1720))));
    ReleaseDC(app->TeamPane, dc);
    LOGBRUSH description{};
    ASSERT_NE(GetObjectW(brush, sizeof(description), &description), 0);
    EXPECT_EQ(description.lbColor, RGB(255, 125, 0));
}

TEST_F(SwatchTest, WithoutAFileTheSwatchDoesNothing) {
    // Undoes what SetUp pretended, so the click must neither open the dialog nor rewrite the
    // edits.
    app->state.Descriptor = nullptr;
    SendDlgItemMessageW(app->TeamPane, 1720, BM_CLICK, 0, 0);
    EXPECT_FALSE(modal.colour_asked_with.has_value());
    EXPECT_EQ(colour_1(), L"63,31,0");
}

}  // namespace
}  // namespace fe::ui::testing
