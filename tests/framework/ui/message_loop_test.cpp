/*
 * Checks when RunMessageLoop returns and what ProgramIsEnding and QuitIsPending report. Each
 * window comes from Closing, whose only control is a timer that runs a handler after a period; by
 * default the handler notes the event and destroys its own form. The tests time the loop with
 * GetTickCount64 and compare the ordered notes. They cover windows closed before the loop starts,
 * modal windows opened inside it, and handlers that pump messages themselves while they wait for
 * EndProgram or for the last window to go.
 */
#include "framework/ui/message_loop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/events.h"
#include "framework/ui/load_window.h"
#include "framework/ui/timer.h"

namespace {

std::vector<std::string> events;

void Note(const std::string& what) { events.push_back(what); }

void CloseOnTick(Form& form, Control&) {
    Note(form.Caption() + " closes");
    form.Destroy();
}

// The timer ticks every afterMs, and CloseOnTick destroys the form on the first tick, so by
// default the window lives about afterMs.
WindowLayout Closing(const std::string& caption, UINT afterMs, ControlEvent onTick = CloseOnTick) {
    WindowLayout window;
    window.caption = caption;
    window.left = 100, window.top = 100, window.width = 200, window.height = 100;
    window.controls = {
        ControlLayout::Make(ControlKind::Timer, "时钟").Period(afterMs).OnTick(onTick)};
    return window;
}

class MessageLoopTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    void TearDown() override { DestroyEveryForm(); }
};

TEST_F(MessageLoopTest, ReturnsAtOnceWhenNoWindowIsLoaded) {
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(RunMessageLoop(), 0);
    // Returning in under 50 ms shows the loop did not wait for messages. With no window loaded,
    // the program already counts as ending.
    EXPECT_LT(GetTickCount64() - start, 50u);
    EXPECT_TRUE(ProgramIsEnding());
}

TEST_F(MessageLoopTest, WindowsClosedBeforeItStartedDoNotEndIt) {
    // Like the start-up's messages: shown and closed before the loop runs.
    LoadWindow(Closing("消息", 30), true);
    EXPECT_FALSE(QuitIsPending());
    const ULONGLONG start = GetTickCount64();
    LoadWindow(Closing("主窗口", 200));
    EXPECT_EQ(RunMessageLoop(), 0);
    // At least 190 ms means the loop ran until the 200 ms window closed, and did not end when the
    // earlier modal window did.
    EXPECT_GE(GetTickCount64() - start, 190u);
    EXPECT_EQ(events, (std::vector<std::string>{"消息 closes", "主窗口 closes"}));
    EXPECT_TRUE(ProgramIsEnding());
    EXPECT_FALSE(QuitIsPending());
}

TEST_F(MessageLoopTest, EndsWithTheLastOfItsWindows) {
    const ULONGLONG start = GetTickCount64();
    LoadWindow(Closing("甲", 50));
    LoadWindow(Closing("乙", 250));
    RunMessageLoop();
    // The loop outlasted "甲" at 50 ms and ended only after "乙" closed at about 250 ms.
    EXPECT_GE(GetTickCount64() - start, 240u);
    EXPECT_EQ(events, (std::vector<std::string>{"甲 closes", "乙 closes"}));
    EXPECT_EQ(LoadedWindowCount(), 0);
}

TEST_F(MessageLoopTest, AModalWindowOpenedAndClosedInsideDoesNotEndIt) {
    struct Inner {
        static void OpenMessage(Form& form, Control& timer) {
            // Stops this timer before opening the modal window, whose own message pumping would
            // otherwise deliver more ticks to this handler.
            static_cast<Timer&>(timer).SetPeriod(0);
            LoadWindow(Closing("内", 30), true);
            Note("message gone");
            form.Destroy();
        }
    };
    // "外" lives 300 ms. "开" ticks at 20 ms and opens "内", which closes about 30 ms later, so the
    // outer loop must still be running when "外" closes.
    LoadWindow(Closing("外", 300));
    LoadWindow(Closing("开", 20, Inner::OpenMessage));
    RunMessageLoop();
    EXPECT_EQ(events, (std::vector<std::string>{"内 closes", "message gone", "外 closes"}));
}

// A handler that waits, dispatching messages, until the program ends; the
// window that runs it is closed meanwhile from elsewhere.
bool sawRunning = false;
bool sawEnding = false;

// A thread timer callback with no window. It kills its own timer so it fires once, then finds the
// main window by class and caption and destroys it from outside the waiting handler.
void CALLBACK CloseMainLater(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HWND main = FindWindowA("MorvaneWindow", "主窗口");
    if (Form* form = Form::FromHandle(main)) form->Destroy();
}

void WaitUntilTheEnd(Form&, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    sawRunning = !ProgramIsEnding();
    SetTimer(nullptr, 0, 100, CloseMainLater);
    const ULONGLONG give_up = GetTickCount64() + 5000;
    // Waits at most 5 s, sleeping on the queue for up to 20 ms at a time and dispatching with
    // ProcessEvents, so timers such as CloseMainLater still run during the wait.
    while (!ProgramIsEnding() && GetTickCount64() < give_up) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        ProcessEvents();
    }
    sawEnding = ProgramIsEnding();
}

TEST_F(MessageLoopTest, TellsAWaitingHandlerThatTheProgramIsEnding) {
    LoadWindow(Closing("主窗口", 20, WaitUntilTheEnd));
    const ULONGLONG start = GetTickCount64();
    RunMessageLoop();
    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(sawEnding);
    // Far under the 5 s limit, so the wait ended because ProgramIsEnding turned true once the main
    // window closed, not because it gave up.
    EXPECT_LT(GetTickCount64() - start, 3000u) << "the wait ended with the program";
    EXPECT_EQ(LoadedWindowCount(), 0);
}

// A handler waits until the program ends; another one ends it while every
// window is still there, and the waiting one then closes the last window.
int windowsWhenTheWaitEnded = -1;

void EndTheProgram(Form& form, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    Note(form.Caption() + " ends the program");
    EndProgram();
}

void WaitThenCloseEverything(Form&, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    const ULONGLONG give_up = GetTickCount64() + 5000;
    while (!ProgramIsEnding() && GetTickCount64() < give_up) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        ProcessEvents();
    }
    // Counted before DestroyEveryForm, so it shows how many windows were left when EndProgram
    // ended the wait.
    windowsWhenTheWaitEnded = LoadedWindowCount();
    Note(ProgramIsEnding() ? "the wait saw the end" : "the wait gave up");
    DestroyEveryForm();
}

TEST_F(MessageLoopTest, EndProgramStopsTheWaitsAtOnceAndTheLoopEndsWithItsLastWindow) {
    LoadWindow(Closing("等", 20, WaitThenCloseEverything));
    // "止" ticks at 150 ms and calls EndProgram while "等"'s handler is still waiting inside its
    // tick, so both windows still exist at that moment.
    LoadWindow(Closing("止", 150, EndTheProgram));
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_LT(GetTickCount64() - start, 3000u);
    EXPECT_EQ(events, (std::vector<std::string>{"止 ends the program", "the wait saw the end"}));
    EXPECT_EQ(windowsWhenTheWaitEnded, 2) << "the windows were still there";
    EXPECT_EQ(LoadedWindowCount(), 0);
    EXPECT_TRUE(ProgramIsEnding());
    EXPECT_FALSE(QuitIsPending()) << "one quit, taken by the loop";
}

}  // namespace
