// Class entry against the classroom client double, a separate process that
// gets the close requests and, through the shell, the course URLs.
#include "app/class_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/app/class_entry_fixture.h"

namespace {

// The scenario's window lines create client windows; only the kind named main carries the title
// the search looks for, and it is found even though it is never shown.
TEST_F(EnterClassTest, FindClassroomTitleWindowFindsTheClientsTitledWindowHiddenOrNot) {
    StartClient("window login login\nwindow classroom classroom\n");
    EXPECT_EQ(FindClassroomTitleWindow(), nullptr) << "only the window titled 腾讯课堂 counts";
    ASSERT_EQ(client_.Command("window main main"), 1);
    EXPECT_EQ(FindClassroomTitleWindow(), client_.Window("main"));
    EXPECT_FALSE(IsWindowVisible(client_.Window("main")));
}

// With only login and classroom windows there is nothing to close, so EnterClass opens the URL
// without running the caller's timers.
TEST_F(EnterClassTest, WithNoTitledWindowTheUrlIsOpenedAtOnceWithoutACloseRequest) {
    StartClient("window login login\nshow login\nwindow classroom classroom\nshow classroom\n");
    ExpectNoWait([&] { EnterClass("10000000"); });
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("10000000")}) << client_.LogText();
    EXPECT_TRUE(Closes().empty()) << client_.LogText();
}

// A titled window that is not visible is left alone: it gets no close request and no wait.
TEST_F(EnterClassTest, AHiddenTitledWindowGetsNoCloseRequest) {
    StartClient("window main main\n");
    ExpectNoWait([&] { EnterClass("1"); });
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("1")});
    EXPECT_TRUE(Closes().empty()) << client_.LogText();
}

TEST_F(EnterClassTest, OnlyTheFirstTitledWindowCountsEvenWhenItIsHiddenAndAnotherIsShown) {
    // The later window lies above in the z-order, where the search begins.
    StartClient("window shown main\nshow shown\nwindow hidden main\n");
    ASSERT_EQ(FindClassroomTitleWindow(), client_.Window("hidden"));
    ASSERT_TRUE(IsWindowVisible(client_.Window("shown")));
    // The search stops at the hidden window, so the visible one is neither asked to close nor
    // waited for, and it stays shown.
    ExpectNoWait([&] { EnterClass("2"); });
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("2")});
    EXPECT_TRUE(Closes().empty()) << client_.LogText();
    EXPECT_TRUE(IsWindowVisible(client_.Window("shown")));
}

TEST_F(EnterClassTest, AWindowThatGoesAtTheFirstRequestGetsOneAndTheUrlFollowsTheWait) {
    for (const char* action : {"hide", "destroy"}) {
        SCOPED_TRACE(action);
        StartClient(std::string("window main main\nshow main\nclose main ") + action + "\n");
        // Timers run only in the wait, not in the shell's start of the
        // hand-off process, which emulation makes slow.
        Ticker ticker(10, [](int) {});
        // EnterClass waits 200 ms after its single request, so it takes at least 199 ms; the
        // ticker bounds the time spent waiting to under 600 ms.
        const int64_t elapsed = TimedEnterClass("10000000");
        EXPECT_GE(elapsed, 199);
        EXPECT_LT(ticker.ticks() * 10, 600) << "took " << elapsed << " ms in all";
        const std::vector<ClientLogLine> closes = Closes();
        ASSERT_EQ(closes.size(), 1u) << client_.LogText();
        EXPECT_EQ(closes[0].event, std::string("close main 0 0 posted ") + action);
        const auto url = client_.WaitForEvent("url", kUrlTimeoutMs);
        ASSERT_TRUE(url.has_value()) << client_.LogText();
        EXPECT_EQ(url->event, "url " + CourseUrl("10000000"));
        // Leaves 50 ms of leeway under the 200 ms wait.
        EXPECT_GE(url->ms - closes[0].ms, 150) << "the URL waits for the 200 ms after the request";
    }
}

TEST_F(EnterClassTest, IgnoredRequestsRepeatEvery200MsWhileTimersRunUntilTheClientGivesIn) {
    // The client ignores each close request until the ticker tells it to hide the window after
    // 1200 ms.
    StartClient("window main main\nshow main\nclose main ignore\n");
    constexpr int kPeriodMs = 50, kGiveInAfterMs = 1200;
    const int64_t start = Now();
    bool gaveIn = false;
    Ticker ticker(kPeriodMs, [&](int) {
        if (!gaveIn && Now() - start >= kGiveInAfterMs) {
            gaveIn = true;
            EXPECT_EQ(client_.Command("close main hide"), 1);
        }
    });
    const int64_t elapsed = TimedEnterClass("3");
    ASSERT_TRUE(gaveIn);
    EXPECT_GE(elapsed, kGiveInAfterMs);
    EXPECT_LT(elapsed, kGiveInAfterMs + 1000);
    // This asks for half the full rate: for 1300 ms elapsed, 1300 / 50 / 2 = 13 ticks are needed.
    EXPECT_GE(ticker.ticks(), static_cast<int>(elapsed / kPeriodMs / 2)) << "timers kept running";

    const std::vector<ClientLogLine> closes = Closes();
    // 1200 ms of ignored requests, 200 ms apart, make about six, and the last one is answered by
    // hiding.
    ASSERT_GE(closes.size(), 6u) << client_.LogText();
    EXPECT_EQ(closes.back().event, "close main 0 0 posted hide");
    for (size_t i = 0; i + 1 < closes.size(); ++i) {
        EXPECT_EQ(closes[i].event, "close main 0 0 posted ignore");
        const int64_t gap = closes[i + 1].ms - closes[i].ms;
        EXPECT_GE(gap, 150) << "request " << i + 2;
        EXPECT_LT(gap, 500) << "request " << i + 2;
    }
    // The mean over all gaps must lie within 40 ms of 200, even where single gaps vary from 150 to
    // 500.
    const double meanGap = static_cast<double>(closes.back().ms - closes.front().ms) /
                           static_cast<double>(closes.size() - 1);
    EXPECT_NEAR(meanGap, 200.0, 40.0);
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("3")});
}

TEST_F(EnterClassTest, AClientThatGivesInAtTheFourthRequestGetsFour) {
    // destroy at 4 makes the fourth request destroy the window, so four requests, each followed by
    // its 200 ms wait, take at least 4 x 199 ms.
    StartClient("window main main\nshow main\nclose main destroy at 4\n");
    const int64_t elapsed = TimedEnterClass("4");
    EXPECT_GE(elapsed, 4 * 199);
    const std::vector<ClientLogLine> closes = Closes();
    ASSERT_EQ(closes.size(), 4u) << client_.LogText();
    EXPECT_EQ(closes[3].event, "close main 0 0 posted destroy");
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("4")});
}

TEST_F(EnterClassTest, TheRoomIdReachesTheClientAsOneUrlArgument) {
    StartClient("");
    struct Case {
        std::string room, query;
    };
    // Quotes, spaces and tabs are percent-encoded so the room cannot split or end the shell's
    // argument; an empty room still gives termId=&.
    const Case cases[] = {
        {"10000000", "termId=10000000&"},
        {"", "termId=&"},
        {"1\" --evil \"2", "termId=1%22%20--evil%20%222&"},
        {"7 8\t9", "termId=7%208%099&"},
        {"课堂", "termId=%BF%CE%CC%C3&"},
    };
    const std::string prefix = std::string(kCourseUrlScheme) + "://opencourse?";
    for (size_t i = 0; i < std::size(cases); ++i) {
        EnterClass(cases[i].room);
        const std::vector<std::string> urls = Urls(i + 1);
        ASSERT_EQ(urls.size(), i + 1) << client_.LogText();
        EXPECT_EQ(urls[i], prefix + cases[i].query) << cases[i].room;
    }
    // The client double logged no url-argument event for any of these URLs.
    EXPECT_TRUE(client_.Events("url-argument").empty()) << client_.LogText();
}

TEST_F(EnterClassTest, TheRoomIdIsTakenWhenTheCallBegins) {
    StartClient("window main main\nshow main\nclose main hide at 2\n");
    std::string room = "111";
    // The ticker rewrites room during the wait, which must not change the URL already built from
    // 111.
    Ticker ticker(20, [&](int) { room = "222"; });
    EnterClass(room);
    EXPECT_EQ(room, "222") << "the ticker ran during the wait";
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("111")});
}

TEST_F(EnterClassTest, AnEntryStartedDuringTheWaitRunsToItsEndAndBothUrlsAreOpened) {
    // Two requests from the outer call, then the inner call's until the
    // fifth, which hides the window; each call then opens its own URL.
    StartClient("window main main\nshow main\nclose main hide at 5\n");
    bool entered = false;
    // At 300 ms the outer call has sent two requests; the tick starts the inner call, whose
    // requests run until the fifth hides the window.
    Ticker ticker(300, [&](int) {
        if (entered) return;
        entered = true;
        EnterClass("inner");
    });
    EnterClass("outer");
    ASSERT_TRUE(entered);
    EXPECT_EQ(Closes().size(), 5u) << client_.LogText();
    std::vector<std::string> urls = Urls(2);
    // The URLs are sorted because the test does not fix which of the two reaches the client first.
    std::sort(urls.begin(), urls.end());
    EXPECT_EQ(urls, (std::vector<std::string>{CourseUrl("inner"), CourseUrl("outer")}));
}

}  // namespace
