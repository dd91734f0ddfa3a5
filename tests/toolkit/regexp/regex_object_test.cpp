/*
 * Tests RegexObject, which compiles a pattern and runs it over a subject in Create, then keeps
 * that run for later questions. These cover matches and capture groups numbered from 1, byte
 * offsets in the code page, the pattern, and Replace on the same subject. Bad numbers and failed
 * runs answer with empty text and position -1. The last tests check that with MissingRegExp in
 * scope everything stays empty. They also check that objects and their copies leave the thread's
 * COM initialisation as they found it.
 */
#include "toolkit/regexp/regex_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/missing_regexp.h"

namespace {

// Collects matches 1 through MatchCount, in order.
std::vector<std::string> AllMatches(const RegexObject& regex) {
    std::vector<std::string> texts;
    for (int number = 1; number <= regex.MatchCount(); ++number) {
        texts.push_back(regex.MatchText(number));
    }
    return texts;
}

using Texts = std::vector<std::string>;

TEST(RegexObject, FindsEveryMatchInOrder) {
    RegexObject regex;
    ASSERT_TRUE(regex.Create("[0-9]", "a7b3c9"));
    EXPECT_EQ(regex.MatchCount(), 3);
    EXPECT_EQ(AllMatches(regex), Texts({"7", "3", "9"}));
    EXPECT_EQ(regex.Pattern(), "[0-9]");
}

TEST(RegexObject, NoMatchIsStillASuccessfulRun) {
    RegexObject regex;
    EXPECT_TRUE(regex.Create("[0-9]", "abc"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.MatchText(1), "");
    EXPECT_EQ(regex.SubMatchCount(), 0);
    RegexObject empty;
    EXPECT_TRUE(empty.Create("[0-9]", ""));
    EXPECT_EQ(empty.MatchCount(), 0);
}

TEST(RegexObject, TheFlagsSteerTheMatching) {
    struct Case {
        const char* pattern;
        const char* subject;
        bool caseSensitive, multiLine, global;
        int count;
    };
    // After the subject come the arguments case-sensitive, multi-line and global, in that order.
    const Case cases[] = {
        {"[a-z]", "aBcD", false, true, true, 4},  // case ignored unless asked
        {"[a-z]", "aBcD", true, true, true, 2},
        {"[A-Z]", "aBcD", true, true, true, 2},
        {"^x", "x\r\nx\nx", false, true, true, 3},  // "^" at every line start
        {"^x", "x\r\nx\nx", false, false, true, 1},
        {"x", "xxx", false, true, false, 1},  // only the first match
    };
    for (const Case& c : cases) {
        RegexObject regex;
        EXPECT_TRUE(regex.Create(c.pattern, c.subject, c.caseSensitive, c.multiLine, c.global));
        EXPECT_EQ(regex.MatchCount(), c.count)
            << c.pattern << " " << c.caseSensitive << c.multiLine << c.global;
    }
}

TEST(RegexObject, ARejectedPatternFailsAndLeavesNoMatches) {
    RegexObject regex;
    EXPECT_FALSE(regex.Create("[0-9", "123"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.MatchText(1), "");
    EXPECT_EQ(regex.SubMatchCount(), 0);
}

TEST(RegexObject, ChineseSubjectsComeBackInTheCodePageWithByteOffsets) {
    RegexObject regex;
    // "签到" takes four bytes, so 3 sits at byte 4. "次，共" adds six more bytes after it, putting 1 at
    // 11 and 2 at 12.
    ASSERT_TRUE(regex.Create("[0-9]", "签到3次，共12人"));
    EXPECT_EQ(AllMatches(regex), Texts({"3", "1", "2"}));
    // FirstIndex counts UTF-16 characters (2, 6, 7); the offsets are bytes.
    int positions[3] = {0, 0, 0};
    for (int number = 1; number <= 3; ++number) regex.MatchText(number, &positions[number - 1]);
    EXPECT_EQ(positions[0], 4);
    EXPECT_EQ(positions[1], 11);
    EXPECT_EQ(positions[2], 12);

    ASSERT_TRUE(regex.Create("课[堂程]", "腾讯课堂与课程"));
    EXPECT_EQ(AllMatches(regex), Texts({"课堂", "课程"}));
    EXPECT_EQ(regex.Pattern(), "课[堂程]");
}

TEST(RegexObject, QuoteEscapeStandsForADoubleQuote) {
    RegexObject regex;
    // The sixth argument turns each #引号 in the pattern into a double quote, and Pattern gives back
    // the pattern after that change.
    ASSERT_TRUE(
        regex.Create("#引号[a-z]+#引号", "say \"hi\" to #引号ab#引号", false, true, true, true));
    EXPECT_EQ(AllMatches(regex), Texts({"\"hi\""}));
    EXPECT_EQ(regex.Pattern(), "\"[a-z]+\"");
    // Without the escape the same pattern looks for the characters themselves.
    ASSERT_TRUE(regex.Create("#引号[a-z]+#引号", "say \"hi\" to #引号ab#引号"));
    EXPECT_EQ(AllMatches(regex), Texts({"#引号ab#引号"}));
}

TEST(RegexObject, NumbersOutsideTheMatchesGiveTheEmptyText) {
    RegexObject regex;
    ASSERT_TRUE(regex.Create("[0-9]", "a1b2"));
    ASSERT_EQ(regex.MatchCount(), 2);
    // Zero, one past the count and negative numbers all give empty text and set the position to
    // -1, overwriting the 99.
    for (int number : {0, 3, -1}) {
        int position = 99;
        EXPECT_EQ(regex.MatchText(number, &position), "") << number;
        EXPECT_EQ(position, -1) << number;
    }
    int position = 99;
    EXPECT_EQ(regex.MatchText(2, &position), "2");
    // This is the byte offset of "2" in "a1b2", counting from 0.
    EXPECT_EQ(position, 3);
}

TEST(RegexObject, ASecondCreateStartsAfresh) {
    RegexObject regex;
    ASSERT_TRUE(regex.Create("[0-9]", "a1b2c3"));
    // This run is case-sensitive, so only x matches, and Replace then works on "xY".
    ASSERT_TRUE(regex.Create("[a-z]", "xY", true));
    EXPECT_EQ(AllMatches(regex), Texts({"x"}));
    EXPECT_EQ(regex.MatchText(2), "");
    EXPECT_EQ(regex.Pattern(), "[a-z]");
    EXPECT_EQ(regex.Replace("-"), "-Y");
    // A rejected pattern leaves nothing of the run before.
    EXPECT_FALSE(regex.Create("(", "xY"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.MatchText(1), "");
}

TEST(RegexObject, ReplacesInTheLastSubject) {
    RegexObject regex;
    // Before any Create there is no subject to replace in.
    EXPECT_EQ(regex.Replace("#"), "");  // nothing run yet
    ASSERT_TRUE(regex.Create("[0-9]", "第1课b22"));
    EXPECT_EQ(regex.Replace("#"), "第#课b##");
    ASSERT_TRUE(regex.Create("([a-z])([0-9])", "a1b2", false, true, false));
    // The run is not global, so only "a1" is replaced. $2 and $1 swap its groups and 号 follows,
    // giving "1a号" before the untouched "b2".
    EXPECT_EQ(regex.Replace("$2$1号"), "1a号b2");
}

TEST(RegexObject, HandsOutCaptureGroups) {
    RegexObject regex;
    // The second group is optional, so "cd" matches with group 2 taking no part.
    ASSERT_TRUE(regex.Create("([a-z]+)([0-9]+)?", "签ab12 cd"));
    ASSERT_EQ(regex.MatchCount(), 2);
    EXPECT_EQ(regex.SubMatchCount(), 2);
    EXPECT_EQ(regex.SubMatchText(1, 1), "ab");
    EXPECT_EQ(regex.SubMatchText(1, 2), "12");
    EXPECT_EQ(regex.SubMatchText(2, 1), "cd");
    int position = 99;
    EXPECT_EQ(regex.SubMatchText(2, 2, &position), "");  // took no part
    // "签" takes two bytes and "ab12 " five more, so match 2 starts at byte 7.
    EXPECT_EQ(position, 7);                              // where match 2 starts
    EXPECT_EQ(regex.SubMatchText(1, 1, &position), "ab");
    EXPECT_EQ(position, 2);
    for (int group : {0, 3}) {
        EXPECT_EQ(regex.SubMatchText(1, group, &position), "") << group;
        EXPECT_EQ(position, -1) << group;
    }
    EXPECT_EQ(regex.SubMatchText(3, 1, &position), "");
    EXPECT_EQ(position, -1);
}

TEST(RegexObject, WithoutTheRegExpObjectEverythingIsEmpty) {
    MissingRegExp missing;
    RegexObject regex;
    EXPECT_FALSE(regex.Create("[0-9]", "a1"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.SubMatchCount(), 0);
    int position = 99;
    EXPECT_EQ(regex.MatchText(1, &position), "");
    EXPECT_EQ(position, -1);
    EXPECT_EQ(regex.SubMatchText(1, 1), "");
    EXPECT_EQ(regex.Pattern(), "");
    EXPECT_EQ(regex.Replace("x"), "");
}

// Each object, and each copy, takes one COM initialisation of the thread
// and gives it back, so the thread's own one is untouched afterwards.
TEST(RegexObject, ObjectsAndCopiesBalanceTheirComInitialisation) {
    // S_OK here proves COM was not yet initialised on this thread. The later S_FALSE can then only
    // come from this initialisation still being in force.
    ASSERT_EQ(CoInitialize(nullptr), S_OK) << "the test thread starts without COM";
    {
        RegexObject original;
        ASSERT_TRUE(original.Create("[0-9]", "a1b2"));
        RegexObject copy = original.Copy();
        {
            RegexObject gone = copy.Copy();
            EXPECT_EQ(gone.MatchText(2), "2");
        }
        EXPECT_EQ(AllMatches(copy), Texts({"1", "2"}));
        ASSERT_TRUE(original.Create("[a-z]", "xyz"));
        // The copy keeps the run it was made from.
        EXPECT_EQ(AllMatches(copy), Texts({"1", "2"}));
        EXPECT_EQ(original.MatchCount(), 3);
    }
    // Two uninitialise calls follow: one for the CoInitialize that just returned S_FALSE, one for
    // the first.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE) << "our own initialisation must still hold";
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_OK) << "nothing left initialised";
    CoUninitialize();
}

TEST(RegexObject, WorksOnAThreadWithoutComAndLeavesItSo) {
    {
        RegexObject regex;
        ASSERT_TRUE(regex.Create("[0-9]", "42"));
        // Matching is global by default, so both digits of "42" match.
        EXPECT_EQ(regex.MatchCount(), 2);
    }
    // S_OK means the object left no initialisation behind on the thread.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

}  // namespace
