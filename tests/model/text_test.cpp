// UTF-16 to UTF-8 conversion of record and report texts.
#include "model/text.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(Text, Utf16ToUtf8EncodesEveryLengthAndReplacesUnpairedSurrogates) {
    const struct {
        std::u16string text;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"Team: A\r\n", "Team: A\r\n"},
        {u"\u00e9", "\xC3\xA9"},
        {u"\u2022 x", "\xE2\x80\xA2 x"},
        {u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},
        {std::u16string(1, char16_t(0xD800)) + u"z", "\xEF\xBF\xBDz"},
        {u"x" + std::u16string(1, char16_t(0xDC00)), "x\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16_to_utf8(c.text), c.utf8) << c.utf8;
        std::string appended = "kept ";
        append_utf16_as_utf8(appended, c.text);
        EXPECT_EQ(appended, "kept " + c.utf8);
    }
    std::string lines;
    append_utf16_as_utf8(lines, u"a\r\n\u00e9\r\r\n\r", true);
    EXPECT_EQ(lines, "a\n\xC3\xA9\r\n\r");  // only a "\r" before "\n" goes
    std::string long_text(100000, 'x');
    append_utf16_as_utf8(long_text, u"\u00e9", false);
    EXPECT_EQ(long_text.size(), 100002u);
    EXPECT_EQ(long_text.substr(99999), "x\xC3\xA9");
    EXPECT_EQ(utf8_prefix(u"a\u00e9\u2022", 3), "a\xC3\xA9");  // the next character would not fit
}

// 8-bit texts: each byte is the character of its value; a character beyond
// U+00FF is stored as '?', and fits_8bit tells it apart.
TEST(Text, EightBitTextsAreLatin1AndAnythingElseIsAQuestionMark) {
    const char bytes[] = {'M', char(0xFC), 'L', '\0', 'X'};
    EXPECT_EQ(widen_8bit(bytes, sizeof bytes), u"M\u00fcL");
    EXPECT_EQ(widen_8bit(bytes, 2), u"M\u00fc");
    EXPECT_EQ(widen_8bit(char(0xFF)), u'\u00ff');
    EXPECT_EQ(narrow_8bit(u'\u00e9'), char(0xE9));
    EXPECT_EQ(narrow_8bit(u'\u0141'), '?');
    EXPECT_EQ(narrow_8bit(u'A'), 'A');
    EXPECT_TRUE(fits_8bit(u"M\u00fcLLER \u00ff"));
    EXPECT_FALSE(fits_8bit(u"\u0141UKASZ"));
    EXPECT_TRUE(fits_8bit(u""));
}

TEST(Text, ValidUtf8ReplacesEachByteOutsideAWellFormedSequence) {
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"EDIT00000000", "EDIT00000000"},
        {"f\xFF.bin", "f\xEF\xBF\xBD.bin"},
        {"M\xFCller.bin", "M\xEF\xBF\xBDller.bin"},                          // Latin-1
        {"M\xC3\xBCller \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "M\xC3\xBCller \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                                    // a replacement character of its own
        {"\xE2\x82x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},                           // cut short: both bytes
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                             // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},             // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
        {"\x80\xC3\xA9", "\xEF\xBF\xBD\xC3\xA9"},                             // a stray continuation, then é
        {"a\xC3", "a\xEF\xBF\xBD"},                                           // cut at the end
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace fe
