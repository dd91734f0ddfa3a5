/*
 * Table-driven tests of the text helpers SplitText, ToInteger, ToLowerCase, FindText, ReplaceText
 * and CutToFit. Each helper is expected to treat a lead byte and the byte after it as one
 * character. A separator, a letter or a match that falls on the second byte of such a pair is
 * never taken. The parameterised suites hold the splitting and number-reading rules as named
 * cases, so a failure prints the name of the rule that broke.
 */
#include "framework/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Pieces = std::vector<std::string>;

// One named splitting case; its name is streamed when the check fails.
struct SplitCase {
    const char* what;
    std::string text;
    std::string separator;
    Pieces expected;
};

class SplitTextCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextCases, CutsAsTheRulesSay) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.what;
}

// Trailing separators follow a fixed rule: one final separator adds nothing, so "9:00|name|" gives
// two pieces, while "||" at the end adds one empty piece and "|" alone gives one empty piece. A
// lead byte takes the next byte with it, so "\x81|x|y" is cut only at its second bar.
INSTANTIATE_TEST_SUITE_P(
    Rules, SplitTextCases,
    ::testing::Values(
        SplitCase{"empty text gives no pieces", "", "|", {}},
        SplitCase{"no separator gives the whole text", "abc", "|", {"abc"}},
        SplitCase{"plain fields", "9:00|math|100", "|", {"9:00", "math", "100"}},
        SplitCase{"two separators enclose an empty piece", "a||b", "|", {"a", "", "b"}},
        SplitCase{"a separator at the start gives an empty first piece", "|a", "|", {"", "a"}},
        SplitCase{"a final separator adds no piece", "9:00|name|", "|", {"9:00", "name"}},
        SplitCase{
            "two final separators add one empty piece", "9:00|name||", "|", {"9:00", "name", ""}},
        SplitCase{"just the separator gives one empty piece", "|", "|", {""}},
        SplitCase{"a two-byte separator", "a\r\nb\r\n\r\nc", "\r\n", {"a", "b", "", "c"}},
        SplitCase{"a lone CR or LF does not cut at CR LF", "a\rb\nc", "\r\n", {"a\rb\nc"}},
        SplitCase{"a separator in the second byte of a GBK character does not cut",
                  "\x81|x|y",
                  "|",
                  {"\x81|x", "y"}},
        SplitCase{"Chinese text cuts between its characters", "签到|课程", "|", {"签到", "课程"}},
        SplitCase{"a lone lead byte at the end ends the scan and stays in the last piece",
                  "a|b\xB0",
                  "|",
                  {"a", "b\xB0"}},
        SplitCase{"a lead byte just before a final separator swallows it",
                  "a|\xB0|",
                  "|",
                  {"a", "\xB0|"}},
        SplitCase{
            "blank separator for element boxes", "左：10 顶：-5", " ", {"左：10", "顶：-5"}}));

// An empty separator matches nowhere, so the text comes back whole as one piece.
TEST(SplitText, EmptySeparatorDoesNotCut) { EXPECT_EQ(SplitText("a|b", ""), Pieces({"a|b"})); }

struct IntegerCase {
    const char* what;
    std::string text;
    int32_t expected;
};

class ToIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ToIntegerCases, ReadsAsTheRulesSay) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ToInteger(c.text), c.expected) << c.what;
}

// Reading skips leading blanks, takes at most one sign, reads digits up to the first other
// character, and gives 0 when there are no digits. Results beyond the 32-bit range saturate at
// INT32_MAX or INT32_MIN rather than wrapping, unlike TruncateToInt32. The full-width cases expect
// those forms to count like their ASCII ones.
INSTANTIATE_TEST_SUITE_P(
    Rules, ToIntegerCases,
    ::testing::Values(IntegerCase{"plain", "17", 17}, IntegerCase{"leading zeros", "05", 5},
                      IntegerCase{"leading white space of every kind", " \t\r\n\v\f9", 9},
                      IntegerCase{"plus sign", "+12", 12}, IntegerCase{"minus sign", "-12", -12},
                      IntegerCase{"two signs read nothing", "--3", 0},
                      IntegerCase{"a blank between sign and digits reads nothing", "- 3", 0},
                      IntegerCase{"digits then junk", "12abc", 12},
                      IntegerCase{"digits then a colon", "9:30", 9},
                      IntegerCase{"no digits", "abc", 0}, IntegerCase{"empty", "", 0},
                      IntegerCase{"full-width digits", "\xA3\xB1\xA3\xB2", 12},
                      IntegerCase{"full-width minus and digits", "\xA3\xAD\xA3\xB5", -5},
                      IntegerCase{"full-width plus",
                                  "\xA3\xAB"
                                  "7",
                                  7},
                      IntegerCase{"full-width space is a blank",
                                  "\xA1\xA1"
                                  "8",
                                  8},
                      IntegerCase{"a Chinese character stops the digits", "3点", 3},
                      IntegerCase{"a Chinese character before the digits reads nothing", "点3", 0},
                      IntegerCase{"largest 32-bit number", "2147483647", INT32_MAX},
                      IntegerCase{"smallest 32-bit number", "-2147483648", INT32_MIN},
                      IntegerCase{"beyond the range saturates high", "2147483648", INT32_MAX},
                      IntegerCase{"far beyond the range saturates high", "99999999999999999999999",
                                  INT32_MAX},
                      IntegerCase{"beyond the range saturates low", "-2147483649", INT32_MIN},
                      IntegerCase{"a lone lead byte", "\xB0", 0}));

TEST(ToLowerCase, LowersAsciiAndLeavesDoubleByteCharactersAlone) {
    EXPECT_EQ(ToLowerCase("TXEDU.exe"), "txedu.exe");
    // 0xC1 0x41 is one GBK character whose second byte looks like "A".
    EXPECT_EQ(ToLowerCase("A\xC1\x41Z"), "a\xC1\x41z");
    EXPECT_EQ(ToLowerCase("腾讯课堂ABC"), "腾讯课堂abc");
    EXPECT_EQ(ToLowerCase(""), "");
    // A lone lead byte at the end is kept as it is and does not stop the "Z" before it from being
    // lowered.
    EXPECT_EQ(ToLowerCase("Z\xB0"), "z\xB0");
}

TEST(FindText, FindsOnlyAtCharacterBoundaries) {
    // Positions are one-based: "bc" in "abcabc" is at 2, and a search from 3 finds the second one
    // at 5. No match, an empty needle or an empty text gives -1.
    EXPECT_EQ(FindText("abcabc", "bc"), 2);
    EXPECT_EQ(FindText("abcabc", "bc", 3), 5);
    EXPECT_EQ(FindText("abcabc", "x"), -1);
    EXPECT_EQ(FindText("abc", ""), -1);
    EXPECT_EQ(FindText("", "a"), -1);
    // "A" hidden as the second byte of a GBK character is not found.
    EXPECT_EQ(FindText("\xC1\x41"
                       "A",
                       "A"),
              3);
    // The fourth argument turns on ASCII case folding.
    EXPECT_EQ(FindText("ABC", "abc", 1, true), 1);
    EXPECT_EQ(FindText("ABC", "abc", 1, false), -1);
    // Ignoring case folds ASCII letters only, never the second byte of a
    // double-byte character: C1 41 and C1 61 are different characters.
    EXPECT_EQ(FindText("\xC1\x41", "\xC1\x61", 1, true), -1);
    // The match starts at byte 3: "A" folds to "a", the pair C1 41 must match byte for byte, and
    // "B" folds to "b". The pair C1 61 at byte 1 is one character and is stepped over whole.
    EXPECT_EQ(FindText("\xC1\x61"
                       "A\xC1\x41"
                       "B",
                       "a\xC1\x41"
                       "b",
                       1, true),
              3);
    // A start of 0 searches from the beginning as 1 does, and a start past the last byte finds
    // nothing.
    EXPECT_EQ(FindText("abc", "c", 0), 3);
    EXPECT_EQ(FindText("abc", "c", 4), -1);
}

// The scan goes left to right and resumes after each replaced span, so "aaa" with "aa" gives "ba"
// and matches never overlap. An empty pattern leaves the text unchanged, and an empty replacement
// deletes.
TEST(ReplaceText, ReplacesEveryOccurrenceLeftToRight) {
    EXPECT_EQ(ReplaceText("a#引号b#引号", "#引号", "\""), "a\"b\"");
    EXPECT_EQ(ReplaceText("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(ReplaceText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    // The "A" inside the pair C1 41 is left alone; only the standalone one is replaced.
    EXPECT_EQ(ReplaceText("\xC1\x41"
                          "A",
                          "A", "z"),
              "\xC1\x41z");
    EXPECT_EQ(ReplaceText("abc", "b", ""), "ac");
}

TEST(CutToFit, KeepsWholeCharactersOnly) {
    EXPECT_EQ(CutToFit("abcdef", 6), "abcdef");
    EXPECT_EQ(CutToFit("abcdef", 4), "abcd");
    EXPECT_EQ(CutToFit("", 0), "");
    EXPECT_EQ(CutToFit("abc", 0), "");
    // "签到" is four bytes; three leave room for one whole character only.
    EXPECT_EQ(CutToFit("签到", 3), "签");
    // From "a签到", 4 bytes hold "a" and one two-byte character. 2 bytes hold only "a", because the
    // next character would need bytes 2 and 3.
    EXPECT_EQ(CutToFit("a签到", 4), "a签");
    EXPECT_EQ(CutToFit("a签到", 2), "a");
    EXPECT_EQ(CutToFit("签", 1), "");
    // A text that fits stays as it is, a lone lead byte at its end too.
    EXPECT_EQ(CutToFit("ab\xB0", 3), "ab\xB0");
    // When the text is cut to 2 bytes, the lone lead byte at its end is dropped with the rest.
    EXPECT_EQ(CutToFit("ab\xB0", 2), "ab");
}

}  // namespace
