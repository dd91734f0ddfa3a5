#include "toolkit/windows/wait.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "framework/events.h"
#include "tests/support/test_window.h"

namespace {

double NowMs() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// CPU time (user and kernel) this thread has used, in milliseconds.
double ThreadCpuMs() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               10000.0;
    };
    return ms(kernel) + ms(user);
}

template <typename F>
double TimeMs(F&& f) {
    const double start = NowMs();
    f();
    return NowMs() - start;
}

TEST(Wait, ReturnsAfterTheIntervalAndNotBefore) {
    const double elapsed = TimeMs([] { EXPECT_TRUE(Wait(200)); });
    EXPECT_GE(elapsed, 199.0);
    EXPECT_LT(elapsed, 700.0);
}

TEST(Wait, UnitsScaleTheInterval) {
    const double threeOfSeven = TimeMs([] { Wait(3, 7); });  // 3 x 7 ms
    EXPECT_GE(threeOfSeven, 20.0);
    EXPECT_LT(threeOfSeven, 400.0);
    const double oneSecond = TimeMs([] { Wait(1, 1); });
    EXPECT_GE(oneSecond, 999.0);
    EXPECT_LT(oneSecond, 1700.0);
}

TEST(Wait, KeepsDispatchingWhileMessagesKeepArriving) {
    TestWindow window;
    int ticks = 0, posted = 0;
    window.SetHandler([&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message == WM_TIMER) {
            ++ticks;
            PostMessageA(window.handle(), WM_APP, 0, 0);
        } else if (message == WM_APP) {
            ++posted;
        } else {
            return false;
        }
        result = 0;
        return true;
    });
    SetTimer(window.handle(), 1, 10, nullptr);
    const double elapsed = TimeMs([] { Wait(200); });
    KillTimer(window.handle(), 1);
    EXPECT_GE(elapsed, 199.0) << "arriving messages must not end the wait early";
    EXPECT_GE(ticks, 5);
    EXPECT_GE(posted, 5);
}

TEST(Wait, DispatchesAMessagePostedBeforeIt) {
    TestWindow window;
    PostMessageA(window.handle(), WM_APP + 1, 7, 8);
    Wait(30);
    const auto got = window.Received(WM_APP + 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 7u);
}

TEST(Wait, NestsInsideAHandlerAndTheOuterWaitReturnsLast) {
    TestWindow window;
    std::vector<const char*> order;
    window.SetHandler([&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_APP) return false;
        Wait(150);
        order.push_back("inner");
        result = 0;
        return true;
    });
    PostMessageA(window.handle(), WM_APP, 0, 0);
    const double elapsed = TimeMs([] { Wait(40); });
    order.push_back("outer");
    ASSERT_EQ(order.size(), 2u);
    EXPECT_STREQ(order[0], "inner");
    EXPECT_GE(elapsed, 149.0);
}

TEST(Wait, NothingToWaitForReturnsAtOnceWithoutDispatching) {
    struct Case {
        int32_t interval;
        int64_t unit;
    };
    const Case cases[] = {{0, 0}, {-5, 0}, {5, -1}, {0, 3}, {-1, 1}};
    TestWindow window;
    for (const Case& c : cases) {
        window.ClearReceived();
        PostMessageA(window.handle(), WM_APP, 0, 0);
        const double elapsed = TimeMs([&] { EXPECT_TRUE(Wait(c.interval, c.unit)); });
        EXPECT_LT(elapsed, 20.0) << c.interval << " x " << c.unit;
        EXPECT_TRUE(window.Received(WM_APP).empty()) << c.interval << " x " << c.unit;
        PumpMessagesFor(1);
    }
}

TEST(Wait, OmittedIntervalReturnsAtOnce) {
    EXPECT_LT(TimeMs([] { Wait(); }), 20.0);
}

TEST(Wait, DoesNotSpinWhileAQuitWaitsInTheQueue) {
    PostQuitMessage(5);
    const double cpuBefore = ThreadCpuMs();
    const double elapsed = TimeMs([] { Wait(300); });
    const double cpu = ThreadCpuMs() - cpuBefore;
    EXPECT_GE(elapsed, 299.0);
    EXPECT_LT(cpu, 100.0) << "a spinning wait burns the whole interval";
    EXPECT_TRUE(QuitIsPending()) << "the quit belongs to the message loop";
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    EXPECT_EQ(msg.wParam, 5u);
}

TEST(Wait, WithoutATimerStillWaitsOutTheIntervalAndDispatches) {
    auto saved = wait_detail::createTimer;
    wait_detail::createTimer = [] { return HANDLE(nullptr); };
    TestWindow window;
    PostMessageA(window.handle(), WM_APP, 0, 0);
    const double cpuBefore = ThreadCpuMs();
    const double elapsed = TimeMs([] { Wait(200); });
    const double cpu = ThreadCpuMs() - cpuBefore;
    wait_detail::createTimer = saved;
    EXPECT_GE(elapsed, 199.0);
    EXPECT_LT(elapsed, 700.0);
    EXPECT_LT(cpu, 100.0);
    EXPECT_EQ(window.Received(WM_APP).size(), 1u);
}

TEST(WaitDueTime, IsTheIntervalIn100NanosecondUnitsClampedTo64Bits) {
    struct Case {
        int32_t interval;
        int64_t unit;
        int64_t due;
    };
    const Case cases[] = {
        {200, 0, -2000000},
        {2, 1, -20000000},
        {3, 7, -210000},
        {1, 2, -600000000},
        {1, 3, -36000000000},
        {0, 0, 0},
        {-1, 0, 10000},
        {INT32_MAX, 3, INT64_MIN},
        {-1, INT64_MAX, INT64_MAX},
        {1, INT64_MIN, INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaitDueTime(c.interval, c.unit), c.due) << c.interval << " x " << c.unit;
    }
}

}  // namespace
