// Closing the program while a class entry waits for a client whose window
// titled "腾讯课堂" never closes: the window is there to close at once, and
// OK ends the program whatever waits, also when the entry began inside the
// close question itself. Driven from outside, as a student would.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

namespace {

// The client's window titled "腾讯课堂" ignores every close request.
constexpr char kStubbornClient[] = "window main main\nshow main\nclose main ignore\n";
// What the program writes when it ends with both switches as they start.
constexpr char kBothOn[] = "[Run]\r\nStart=true\r\nAutocheck=true\r\n";

// A figure for the record, in the test's output.
void Report(const char* what, int64_t ms) {
    std::printf("measured: %s: %lld ms\n", what, static_cast<long long>(ms));
}

class ClosingTest : public StartedBeforeTest {
protected:
    // Answers the close question with OK; how long the program then took to end.
    int64_t OkAndTimeTheEnd(HWND question) {
        const int64_t ok = ClientClockMs();
        Answer(question, "确定");
        EXPECT_EQ(program_.WaitForExit(kWindowTimeoutMs), 0u) << program_.VisibleWindows();
        return ClientClockMs() - ok;
    }

    // Opens the close question with the close button.
    HWND AskToClose(HWND main) {
        PostLeftClick(CloseButtonOf(main));
        HWND question = program_.WaitForWindow(kCloseTitle, kWindowTimeoutMs);
        EXPECT_NE(question, nullptr) << program_.VisibleWindows();
        return question;
    }
};

TEST_F(ClosingTest, AClassInProgressAtStartUpLeavesTheWindowToTheStudentAndOkEndsTheEntry) {
    WriteSchedule("0:00|数学|10000000\r\n24:00|结束\r\n");
    StartClient(kStubbornClient + std::string("window room classroom 200 150 400 300\n"
                                              "element room 300 250 80 31 签到\n"));
    const int64_t start = ClientClockMs();
    HWND main = StartAndWaitFor(kMainTitle);
    ASSERT_NE(main, nullptr);
    const int64_t visible = ClientClockMs();
    Report("start to a visible main window, the client never closing", visible - start);
    EXPECT_LT(visible - start, 5000);

    // The list is filled, and the entry asks the client again and again.
    const std::vector<HWND> lists = FindDescendants(main, "ListBox");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(SendMessageA(lists[0], LB_GETCOUNT, 0, 0), 1);
    const size_t closes = client_.Events("close main").size();
    EXPECT_EQ(client_.WaitForEvents("close main", closes + 3, kWindowTimeoutMs).size(), closes + 3)
        << client_.LogText();

    // The sign-in runs meanwhile.
    ASSERT_EQ(client_.Command("show room"), 1);
    EXPECT_TRUE(client_.WaitForEvent("signed-in room", kWindowTimeoutMs).has_value())
        << client_.LogText();

    HWND question = AskToClose(main);
    ASSERT_NE(question, nullptr);
    Report("OK to the end, the entry begun at start-up", OkAndTimeTheEnd(question));
    EXPECT_EQ(ReadTestFile(program_.file("Setting.ini")), kBothOn);
    ExpectNoUrlAndNoMoreRequests("main");
}

TEST_F(ClosingTest, AClassInProgressAtStartUpShowsTheWindowAtOnceBesideAClientThatCloses) {
    WriteSchedule("0:00|数学|10000000\r\n24:00|结束\r\n");
    StartClient(kLoggedInClient);
    const int64_t start = ClientClockMs();
    HWND main = StartAndWaitFor(kMainTitle);
    ASSERT_NE(main, nullptr);
    Report("start to a visible main window, the client closing at once", ClientClockMs() - start);
    const auto url = client_.WaitForEvent("url", kWindowTimeoutMs);
    ASSERT_TRUE(url.has_value()) << client_.LogText();
    EXPECT_EQ(url->event, "url " + CourseUrl("10000000"));
    EXPECT_EQ(CloseWithOk(main), 0u);
}

TEST_F(ClosingTest, OkEndsAnEntryThatEnterOnACourseBegan) {
    // Automatic entry off: the entry comes from the student's Enter.
    WriteSchedule("0:00|数学|10000000\r\n24:00|结束\r\n");
    ASSERT_TRUE(WriteTestFile(program_.file("Setting.ini"), "[Run]\r\nStart=false\r\n"));
    StartClient(kStubbornClient);
    HWND main = StartAndWaitFor(kMainTitle);
    ASSERT_NE(main, nullptr);
    const std::vector<HWND> lists = FindDescendants(main, "ListBox");
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_TRUE(client_.Events("close").empty());
    SendMessageA(lists[0], LB_SETCURSEL, 0, 0);
    PostMessageA(lists[0], WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_EQ(client_.WaitForEvents("close main", 3, kWindowTimeoutMs).size(), 3u)
        << client_.LogText();

    HWND question = AskToClose(main);
    ASSERT_NE(question, nullptr);
    Report("OK to the end, the entry begun by Enter on a course", OkAndTimeTheEnd(question));
    EXPECT_EQ(ReadTestFile(program_.file("Setting.ini")),
              "[Run]\r\nStart=false\r\nAutocheck=true\r\n");
    ExpectNoUrlAndNoMoreRequests("main");
}

// Milliseconds since local midnight.
int64_t MsOfDay() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000LL + now.wMilliseconds;
}

// "H:MM" of a minute of the day.
std::string StartText(int minuteOfDay) {
    char text[8];
    std::snprintf(text, sizeof text, "%d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

// The time of day from a start on, counting on past midnight.
class DayClock {
public:
    int64_t Now() const { return startMs_ + static_cast<int64_t>(GetTickCount64() - startTick_); }
    void SleepUntil(int64_t ms) const {
        const int64_t left = ms - Now();
        if (left > 0) Sleep(static_cast<DWORD>(left));
    }

private:
    int64_t startMs_ = MsOfDay();
    ULONGLONG startTick_ = GetTickCount64();
};

TEST_F(ClosingTest, AnEntryBegunInsideTheQuestionGoesOnAfterCancelAndEndsAfterOk) {
    // Two classes on the first two minute boundaries at least 10 s away, so
    // that the class tick enters each while a close question is open. Near
    // midnight, the next day's first two minutes: the same schedule holds
    // every day, and the day's change enters the class of its first minute.
    const DayClock clock;
    int first = static_cast<int>((clock.Now() + 10000 + 59999) / 60000);
    if (first + 1 >= 24 * 60) first = 0;
    // As times of day, counting on past midnight.
    const int64_t firstStart = first == 0 ? 24 * 3600000LL : first * 60000LL;
    const int64_t secondStart = firstStart + 60000;
    WriteSchedule(StartText(first) + "|甲|10000001\r\n" + StartText(first + 1) +
                  "|乙|10000002\r\n24:00|结束\r\n");
    StartClient(kStubbornClient);
    HWND main = StartAndWaitFor(kMainTitle);
    ASSERT_NE(main, nullptr);
    // The student turns automatic sign-in off first.
    PostLeftClick(SignInSwitchOf(main));

    // The question is open when the first class starts: its entry begins inside.
    clock.SleepUntil(firstStart - 8000);
    ASSERT_TRUE(client_.Events("close").empty()) << "nothing entered yet";
    HWND firstQuestion = AskToClose(main);
    ASSERT_NE(firstQuestion, nullptr);
    ASSERT_TRUE(client_.WaitForEvent("close main", 25000).has_value()) << client_.LogText();
    ASSERT_TRUE(IsWindowVisible(firstQuestion)) << "the entry began inside the question";

    // Cancel: the window stays, takes input again, and the entry goes on.
    Answer(firstQuestion, "取消");
    const size_t closes = client_.Events("close main").size();
    EXPECT_EQ(client_.WaitForEvents("close main", closes + 3, kWindowTimeoutMs).size(), closes + 3);
    EXPECT_TRUE(program_.running());
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_FALSE(FileExists(program_.file("Setting.ini")));

    // A second window titled "腾讯课堂", above the first, is the one that the
    // next entry finds; the second class starts while the next question is
    // open, inside the first entry's wait.
    ASSERT_EQ(client_.Command("window main2 main"), 1);
    ASSERT_EQ(client_.Command("close main2 ignore"), 1);
    ASSERT_EQ(client_.Command("show main2"), 1);
    clock.SleepUntil(secondStart - 8000);
    ASSERT_TRUE(client_.Events("close main2").empty());
    HWND secondQuestion = AskToClose(main);
    ASSERT_NE(secondQuestion, nullptr);
    ASSERT_TRUE(client_.WaitForEvent("close main2", 25000).has_value()) << client_.LogText();
    ASSERT_TRUE(IsWindowVisible(secondQuestion));

    Report("OK to the end, the entry begun inside the question", OkAndTimeTheEnd(secondQuestion));
    EXPECT_EQ(ReadTestFile(program_.file("Setting.ini")),
              "[Run]\r\nStart=true\r\nAutocheck=false\r\n");
    ExpectNoUrlAndNoMoreRequests("main2");
}

}  // namespace
