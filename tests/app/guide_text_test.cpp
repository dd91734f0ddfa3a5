/*
 * Pins down the guide text's layout: 51 CRLF-ended lines, which of them are empty, some exact
 * lines and indents, one teacher name used in eight places, and an example schedule at its end.
 */
#include "app/resources/guide_text.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/text.h"

namespace {

// Returns the guide lines in order, split at each CRLF; the checks below index them from 0, so
// lines[5] is the sixth.
std::vector<std::string> GuideLines() { return SplitText(GuideText(), "\r\n"); }

TEST(GuideText, HasFiftyOneLinesEachEndedByCrLf) {
    const std::string text = GuideText();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(GuideLines().size(), 51u);
    // No bare line feed or carriage return anywhere.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        }
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << i;
        }
    }
}

TEST(GuideText, EmptyLinesStandWhereTheLayoutWantsThem) {
    const std::vector<std::string> lines = GuideLines();
    ASSERT_EQ(lines.size(), 51u);
    // Empty lines are listed by their number counted from 1, hence lines[n - 1].
    const std::set<int> empty = {5, 10, 11, 14, 16, 18, 20, 23, 25, 27, 29, 31, 34, 36, 40, 42};
    for (int n = 1; n <= 51; ++n) {
        EXPECT_EQ(lines[n - 1].empty(), empty.count(n) == 1) << "line " << n;
    }
}

TEST(GuideText, KeepsItsExactWordsAndIndents) {
    const std::vector<std::string> lines = GuideLines();
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "本软件允许您自定义课程表，并支持每天自动切换不同的课程！");
    EXPECT_EQ(lines[1], std::string(59, '='));
    EXPECT_EQ(
        lines[5],
        "1，   首先，你先新建一个txt文本文件，改名成 \"lesson\"+星期几（阿拉伯数字）\".txt\"");
    EXPECT_EQ(lines[6],
              std::string(9, ' ') + "比如，今天星期一，软件就会自动读取 \"lesson1.txt\" 文件。");
    EXPECT_EQ(lines[14], std::string(8, ' ') + "\t时间线(xx:xx)|课程名字(可自定义)|课堂教室ID");
    EXPECT_EQ(lines[27], std::string(8, ' ') + "\t17:00|结束");
    EXPECT_EQ(lines[31], "3，    怎么获取老师教室的ID？");
    EXPECT_EQ(lines[42], std::string(49, '='));
    EXPECT_EQ(lines[50], "17:00|结束");
    const std::string tail =
        "/webcourse/index.html#cid=9999999&term_id=10000000&taid=5555555555555555555&lite=1";
    // Only the ends of this line are fixed: a ten-space indent and the tail of its example
    // address.
    ASSERT_GE(lines[34].size(), tail.size());
    EXPECT_EQ(lines[34].substr(lines[34].size() - tail.size()), tail);
    EXPECT_EQ(lines[34].substr(0, 10), std::string(10, ' '));
}

TEST(GuideText, NamesOneTeacherInAllEightPlaces) {
    const std::vector<std::string> lines = GuideLines();
    ASSERT_EQ(lines.size(), 51u);
    const std::string example = lines[44];  // "9:00|<teacher>老师的课堂|10000000"
    ASSERT_EQ(example.rfind("9:00|", 0), 0u);
    // The name is whatever lies between the 5-byte 9:00| prefix and the fixed suffix of the 45th
    // line.
    const std::string teacher = example.substr(5, example.find("老师的课堂") - 5);
    ASSERT_FALSE(teacher.empty());
    int places = 0;
    for (const std::string& line : lines) {
        // Counts every match in each line, searching again from one past the position of the last
        // match.
        for (int at = FindText(line, teacher); at > 0; at = FindText(line, teacher, at + 1)) {
            ++places;
        }
    }
    // All eight places must hold that same name, the three lines checked next among them.
    EXPECT_EQ(places, 8);
    EXPECT_EQ(lines[16], std::string(9, ' ') + "比如：" + teacher +
                             "老师早上9点在房间号10000000直播上课，你就可以写：");
    EXPECT_EQ(lines[18], std::string(8, ' ') + "\t9:00|" + teacher + "老师的课堂|10000000");
    EXPECT_EQ(lines[49], "14:00|" + teacher + "老师的课堂|10000005");
}

TEST(GuideText, ItsExampleScheduleIsASixCourseDay) {
    // The example at the end is a schedule file of its own kind.
    const std::vector<std::string> lines = GuideLines();
    ASSERT_EQ(lines.size(), 51u);
    // The 45th to 50th lines are time|name|room entries, and the 51st is a time|end entry with two
    // fields.
    for (int n = 45; n <= 50; ++n) EXPECT_EQ(SplitText(lines[n - 1], "|").size(), 3u) << n;
    EXPECT_EQ(SplitText(lines[50], "|").size(), 2u);
}

}  // namespace
