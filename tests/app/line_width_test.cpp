#include "app/line_width.h"

#include <gtest/gtest.h>

#include "tests/doubles/missing_regexp.h"

namespace {

struct WidthCase {
    const char* line;
    int width;
};

// Each width worked out by hand from the pixels of each kind of character.
const WidthCase kWidths[] = {
    {"", 0},
    {"abc", 24},  // trunc(3 x 8.2)
    {"OK", 18},
    {"m", 13},   // 5, then 8 as a lower-case letter
    {"Mw", 28},  // 6 + 5 + 8 + 9
    {"W", 16},   // 7 + 9
    {"a b", 20},
    {"12:30", 38},  // digits trunc(32.8), then the colon 6.5
    {"12abc", 41},  // digits and lower-case letters truncated together: not 16 + 24
    // The double products lie just below 123 and 205.
    {"abcdefghijklnop", 122},
    {"abcdefghijklnopqrstuvxyza", 204},
    {"你好", 26},
    {"\xA3\xAC", 13},  // a full-width comma: two other bytes, no hanzi
    {"a\xB0", 14},     // a lone lead byte at the end is an other byte
    {"签到 OK", 48},
    {"１２", 26},  // full-width digits are other bytes
};

TEST(EstimateLineWidth, GivesTheWorkedWidths) {
    for (const WidthCase& c : kWidths) EXPECT_EQ(EstimateLineWidth(c.line), c.width) << c.line;
}

TEST(EstimateLineWidth, WithoutTheRegExpObjectDigitsAndLettersAreOtherBytes) {
    MissingRegExp missing;
    const WidthCase cases[] = {
        {"abc", 19},      // trunc(3 x 6.5)
        {"m", 11},        // 5 for the m, 6.5 as an other byte
        {"Mw", 24},       // 6 + 5 + 2 x 6.5
        {"12:30", 32},    // five other bytes
        {"你好 a1", 43},  // 26 + 4 + 2 x 6.5
    };
    for (const WidthCase& c : cases) EXPECT_EQ(EstimateLineWidth(c.line), c.width) << c.line;
    EXPECT_EQ(DigitsOf("a1b22"), "");
    EXPECT_EQ(LettersOf("aB1"), "");
}

TEST(KeepChineseChars, KeepsOnlyGb2312Hanzi) {
    EXPECT_EQ(KeepChineseChars("第3课，abc你"), "第课你");
    EXPECT_EQ(KeepChineseChars(""), "");
    EXPECT_EQ(KeepChineseChars("\xB0"), "");
    EXPECT_EQ(KeepChineseChars("a\xB0"), "");
    // A GBK extension character (81 B0) is skipped whole, so its second byte
    // does not start a hanzi with the byte after it.
    EXPECT_EQ(KeepChineseChars("\x81\xB0\xA1"), "");
    EXPECT_EQ(KeepChineseChars("\xB0\xA1\xF7\xFE\xF8\xA1\xB0\xA0"), "\xB0\xA1\xF7\xFE");
}

TEST(CountOccurrences, CountsWholeCharactersWithoutOverlap) {
    struct Case {
        const char* text;
        const char* needle;
        bool caseSensitive;
        int count;
    };
    const Case cases[] = {
        {"aaaa", "aa", false, 2},
        {"aaa", "aa", false, 1},
        {"", "a", false, 0},
        {"a", "", false, 0},
        {"Mm", "m", true, 1},
        {"Mm", "m", false, 2},
        {"你好你好你", "你好", false, 2},
        // 0xC1 0x41 is one character whose second byte looks like "A".
        {"\xC1\x41"
         "A",
         "A", true, 1},
        {"\xC1\x41"
         "a",
         "a", false, 1},
        {"a b  c", " ", false, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountOccurrences(c.text, c.needle, c.caseSensitive), c.count)
            << c.text << " / " << c.needle << " / " << c.caseSensitive;
    }
}

TEST(DigitsAndLettersOf, GatherTheirAsciiCharactersInOrder) {
    EXPECT_EQ(LettersOf("aB1"), "aB");
    EXPECT_EQ(LettersOf("aB1", 0), "aB");
    EXPECT_EQ(LettersOf("aB1", 1), "a");
    EXPECT_EQ(LettersOf("aB1", 2), "B");
    EXPECT_EQ(LettersOf("aB1", 3), "");
    EXPECT_EQ(LettersOf("aB1", -1), "");
    EXPECT_EQ(DigitsOf("a1b22"), "122");
    EXPECT_EQ(DigitsOf(""), "");
    EXPECT_EQ(LettersOf(""), "");
    EXPECT_EQ(DigitsOf("abc"), "");
    EXPECT_EQ(LettersOf("123"), "");
    // Among Chinese text; full-width digits and letters are not ASCII.
    EXPECT_EQ(DigitsOf("第3课，共１２人"), "3");
    EXPECT_EQ(LettersOf("腾讯Ｋ课堂ok"), "ok");
}

}  // namespace
