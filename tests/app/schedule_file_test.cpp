/*
 * Checks how raw schedule bytes become records of start, name and room, how many records the
 * course list shows, and how many records have started by a given time. The parameterized cases
 * pin the file format: only CR LF splits lines, fields are split on bars, a two-field line becomes
 * an end record named 结束 with room "0", and the text stops at the first zero byte. kGuideDay is
 * built by the parser itself and then reused by the LessonIndexAt tests. A seeded random run
 * closes the file by checking bounds and monotonicity over arbitrary bytes.
 */
#include "app/schedule_file.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Records = std::vector<ScheduleRecord>;

// Flattens records into one bracketed string so that a failed EXPECT_EQ prints the whole list; for
// example, {"9:00", "a", "1"} becomes "[9:00|a|1]".
std::string Describe(const Records& records) {
    std::string out;
    for (const ScheduleRecord& r : records)
        out += "[" + r.start + "|" + r.name + "|" + r.room + "]";
    return out;
}

// The label is printed on failure. bytes is a std::string, so a case can hold a zero byte inside
// the text.
struct ParseCase {
    const char* what;
    std::string bytes;
    Records expected;
};

class ParseScheduleCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseScheduleCases, GivesTheRecordsOfTheFile) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(Describe(ParseScheduleText(c.bytes)), Describe(c.expected)) << c.what;
}

// A single trailing empty field is dropped, so "9:00|name|" has two fields and becomes an end
// record, while "9:00|name||" keeps an empty room. The zero-byte case passes an explicit length of
// 31 so that the std::string keeps the bytes after the zero: 19 bytes of two lines, then the zero,
// CR LF and the nine-byte third line.
INSTANTIATE_TEST_SUITE_P(
    FileFormat, ParseScheduleCases,
    ::testing::Values(
        ParseCase{"no bytes", "", {}},
        ParseCase{
            "courses and an end line",
            "9:00|数学|10000000\r\n10:00|语文|10000001\r\n17:00|结束\r\n",
            {{"9:00", "数学", "10000000"}, {"10:00", "语文", "10000001"}, {"17:00", "结束", "0"}}},
        ParseCase{"a two-field line is an end record whatever its second field",
                  "12:00|lunch",
                  {{"12:00", "结束", "0"}}},
        ParseCase{"further fields are ignored", "9:00|a|1|x|y", {{"9:00", "a", "1"}}},
        ParseCase{"short lines are skipped",
                  "\r\nno bar\r\nbar at end|\r\n9:00|a|1",
                  {{"9:00", "a", "1"}}},
        ParseCase{"a course line ending in one bar is an end record",
                  "9:00|name|",
                  {{"9:00", "结束", "0"}}},
        ParseCase{"a course line ending in two bars has an empty room",
                  "9:00|name||",
                  {{"9:00", "name", ""}}},
        ParseCase{"empty lines between courses are skipped and no final CR LF loses nothing",
                  "9:00|a|1\r\n\r\n\r\n10:00|b|2",
                  {{"9:00", "a", "1"}, {"10:00", "b", "2"}}},
        ParseCase{
            "a file of LF lines is one line", "9:00|a|1\n10:00|b|2\n", {{"9:00", "a", "1\n10:00"}}},
        ParseCase{"a lone CR stays inside the line", "9:00|a\r|1", {{"9:00", "a\r", "1"}}},
        ParseCase{"the text ends at the first zero byte",
                  std::string("9:00|a|1\r\n10:00|b|2\0\r\n11:00|c|3", 31),
                  {{"9:00", "a", "1"}, {"10:00", "b", "2"}}},
        ParseCase{"fields are not trimmed", " 9:05 | a | 1 ", {{" 9:05 ", " a ", " 1 "}}},
        ParseCase{"a bar in the second byte of a GBK character does not cut",
                  "9:00|\x81|x|1",
                  {{"9:00", "\x81|x", "1"}}},
        ParseCase{"an odd run of high bytes before a bar swallows the bar (UTF-8 text)",
                  "9:00|\xE6\x95\xB0|1",
                  {{"9:00", "结束", "0"}}}));

// Counts records from the front up to, but not including, the first whose room is exactly "0".
// Because end records get room "0", a mid-day "12:00|end" stops the count at 1 even with a course
// after it.
TEST(ListedRecordCount, StopsBeforeTheFirstRoomZero) {
    EXPECT_EQ(ListedRecordCount({}), 0);
    EXPECT_EQ(ListedRecordCount(ParseScheduleText("9:00|a|1\r\n10:00|b|2")), 2);
    EXPECT_EQ(ListedRecordCount(ParseScheduleText("17:00|结束")), 0);
    EXPECT_EQ(ListedRecordCount(ParseScheduleText("9:00|a|1\r\n10:00|b|0\r\n11:00|c|3")), 1);
    EXPECT_EQ(ListedRecordCount(ParseScheduleText("9:00|a|1\r\n12:00|end\r\n13:00|c|3")), 1);
    // An empty room is not "0": the course is listed.
    EXPECT_EQ(ListedRecordCount(ParseScheduleText("9:00|a||")), 1);
}

// Six courses on the hour from 9:00, then the end at 17:00.
const Records kGuideDay = ParseScheduleText(
    "9:00|课堂|10000000\r\n10:00|课堂|10000001\r\n11:00|课堂|10000002\r\n"
    "12:00|课堂|10000003\r\n13:00|课堂|10000004\r\n14:00|课堂|10000005\r\n17:00|结束\r\n");

// The index is the number of leading records whose start is at or before the given time. With
// starts 9:00 to 14:00 and 17:00, the index is 1 from 9:00, 6 from 14:00 to 16:59, and all 7 from
// 17:00, which counts the end record too.
TEST(LessonIndexAt, CountsTheRecordsThatHaveStarted) {
    struct Case {
        int hour, minute, index;
    };
    const Case cases[] = {{0, 0, 0},  {8, 59, 0},  {9, 0, 1},  {9, 59, 1}, {10, 0, 2},
                          {14, 0, 6}, {16, 59, 6}, {17, 0, 7}, {23, 59, 7}};
    ASSERT_EQ(kGuideDay.size(), 7u);
    for (const Case& c : cases) {
        EXPECT_EQ(LessonIndexAt(kGuideDay, c.hour, c.minute), c.index) << c.hour << ":" << c.minute;
    }
}

// Hour and minute are read as integers, so leading zeros and a leading blank change nothing, and
// text with no digits reads as 0. "24:00" lies past 23:59 and so is reached by no time in the day.
TEST(LessonIndexAt, ReadsStartsByTheIntegerRules) {
    struct Case {
        const char* start;
        int hour, minute, index;  // index 1: started, 0: not yet
    };
    const Case cases[] = {
        {"9:5", 9, 5, 1},
        {"9:5", 9, 4, 0},
        {"09:05", 9, 5, 1},
        {"09:05", 9, 4, 0},
        {" 9:05", 9, 5, 1},
        {" 9:05", 9, 4, 0},
        {"\xA3\xB9:\xA3\xB0\xA3\xB5", 9, 4, 0},  // full-width digits read as digits
        {"\xA3\xB9:\xA3\xB0\xA3\xB5", 9, 5, 1},
        {"24:00", 23, 59, 0},  // never starts
        {"9:xx", 9, 0, 1},     // 9:0
        {"abc:def", 0, 0, 1},  // 0:0 has always started
        {":30", 0, 29, 0},     // 0:30
    };
    for (const Case& c : cases) {
        const Records records = {{c.start, "x", "1"}};
        EXPECT_EQ(LessonIndexAt(records, c.hour, c.minute), c.index)
            << c.start << " at " << c.hour << ":" << c.minute;
    }
}

// A start with no colon, nothing after its colon, or a colon the reader does not accept is skipped
// instead of stopping the count. At 0:00 the count therefore passes it and stops only at the 23:59
// record, giving 1.
TEST(LessonIndexAt, AStartWithoutAUsableColonNeverEndsTheCount) {
    // Each of these is passed over, so the count runs on to the later record.
    const char* starts[] = {"", "900", "9:",
                            "9\xA3\xBA"
                            "05"};  // the last: a full-width colon
    for (const char* start : starts) {
        const Records records = {{start, "x", "1"}, {"23:59", "y", "2"}};
        EXPECT_EQ(LessonIndexAt(records, 0, 0), 1) << "start \"" << start << "\"";
    }
}

// The count stops at the first record that starts later than the given time, even when a later
// record has an earlier start. At 9:30 the 10:00 record stops it at 0, although 9:00 has passed;
// at 10:00 both records count.
TEST(LessonIndexAt, RecordsOutOfOrderCountUpToTheFirstLaterStart) {
    const Records records = ParseScheduleText("10:00|a|1\r\n9:00|b|2");
    EXPECT_EQ(LessonIndexAt(records, 9, 30), 0);
    EXPECT_EQ(LessonIndexAt(records, 10, 0), 2);
}

// A bounded random-input run: whatever the bytes, parsing stays within them and
// the index behaves (under the sanitizers natively).
TEST(ParseScheduleText, RandomBytesKeepTheInvariants) {
    std::mt19937 random(20261215);
    const std::string alphabet =
        "|||::\r\n\r\n 09125\xA3\xBA\xB0\x81\xFF\x80"
        "ab";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 120);
        for (int i = 0; i < length; ++i) {
            // About one byte in eight can be any value, zero included. The rest come from an
            // alphabet weighted toward bars, colons, CR LF and high bytes, so the field, line and
            // multibyte paths are hit often.
            bytes += random() % 8 == 0 ? static_cast<char>(random() % 256)
                                       : alphabet[random() % alphabet.size()];
        }
        const Records records = ParseScheduleText(bytes);
        // c_str cuts the bytes at their first zero, so text is all the parser may read. Every
        // start must be found in it and hold no zero byte, and the record count may not exceed
        // half the text length plus one.
        const std::string text(bytes.c_str());
        ASSERT_LE(records.size(), text.size() / 2 + 1) << round;
        for (const ScheduleRecord& r : records) {
            ASSERT_NE(text.find(r.start), std::string::npos) << round;
            ASSERT_EQ(r.start.find('\0'), std::string::npos) << round;
        }
        const int listed = ListedRecordCount(records);
        ASSERT_GE(listed, 0);
        ASSERT_LE(listed, static_cast<int>(records.size()));
        int previous = 0;
        // Samples every seventh minute of the day. The index must never fall as time moves on and
        // never exceed the number of records.
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; minuteOfDay += 7) {
            const int index = LessonIndexAt(records, minuteOfDay / 60, minuteOfDay % 60);
            ASSERT_GE(index, previous) << "the index never goes back as the day goes on";
            ASSERT_LE(index, static_cast<int>(records.size()));
            previous = index;
        }
    }
}

}  // namespace
