/*
 * Checks the Timer control built from a layout. It ticks at its Period, a period of zero stops it,
 * and restarting it after its form is destroyed creates no thread timer. Ticks are counted in the
 * file-level ticks, which SetUp resets, and TearDown destroys every form.
 */
#include "framework/ui/timer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"
#include "tests/support/test_window.h"

namespace {

int ticks = 0;
void CountTick(Form&, Control&) { ++ticks; }

WindowLayout WithTimer(UINT period) {
    WindowLayout window;
    window.caption = "时钟";
    window.width = 100, window.height = 100;
    window.visible = false;
    window.controls = {
        ControlLayout::Make(ControlKind::Timer, "时钟").Period(period).OnTick(CountTick)};
    return window;
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { ticks = 0; }
    void TearDown() override { DestroyEveryForm(); }
};

TEST_F(TimerTest, TicksEveryPeriodFromTheLayoutOn) {
    Form* form = LoadWindow(WithTimer(20));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Find<Timer>("时钟")->Period(), 20u);
    PumpMessagesFor(300);
    // A 20 ms period over 300 ms gives about 15 ticks; the bounds of 5 to 16 allow for timer
    // resolution and slow machines.
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 16);
}

TEST_F(TimerTest, APeriodOfZeroIsStoppedAndANewPeriodStartsIt) {
    Form* form = LoadWindow(WithTimer(0));
    ASSERT_TRUE(form);
    Timer* timer = form->Find<Timer>("时钟");
    PumpMessagesFor(100);
    EXPECT_EQ(ticks, 0);
    timer->SetPeriod(20);
    PumpMessagesFor(200);
    EXPECT_GE(ticks, 3);
    timer->SetPeriod(0);
    const int stoppedAt = ticks;
    PumpMessagesFor(100);
    EXPECT_EQ(ticks, stoppedAt) << "a tick already queued must not run either";
}

void DestroyThenRestart(Form& form, Control& timer) {
    ++ticks;
    form.Destroy();
    // Restarts the timer after its form is gone; the test checks that this leaves no timer
    // ticking.
    static_cast<Timer&>(timer).SetPeriod(10);
}

TEST_F(TimerTest, StartingItAfterItsWindowIsGoneMakesNoTimer) {
    WindowLayout layout = WithTimer(20);
    layout.controls[0].OnTick(DestroyThenRestart);
    ASSERT_TRUE(LoadWindow(layout));
    // A timer for no window would be a thread timer that ticks forever.
    int strayTicks = 0;
    const ULONGLONG end = GetTickCount64() + 200;
    // Pumps by hand instead of PumpMessagesFor so each message can be inspected; a WM_TIMER with a
    // null hwnd would come from a thread timer.
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_TIMER && !msg.hwnd) ++strayTicks;
            DispatchMessageA(&msg);
        }
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(strayTicks, 0);
    EXPECT_EQ(LoadedWindowCount(), 0);
}

}  // namespace
