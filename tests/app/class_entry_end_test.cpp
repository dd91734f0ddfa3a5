// Class entry when the program ends during its wait: the main window goes, the
// message loop is on its way out, and the wait must end without a URL. On its
// own, because once a message loop has ended the program counts as ending.
#include "app/class_entry.h"

#include <gtest/gtest.h>

#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"
#include "framework/ui/timer.h"
#include "tests/app/class_entry_fixture.h"
#include "toolkit/windows/shell.h"

namespace {

Form* mainWindow = nullptr;
int64_t endedAt = 0;     // when the main window was gone
int64_t returnedAt = 0;  // when EnterClass returned

void CALLBACK DestroyMainWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    mainWindow->Destroy();
    endedAt = Now();
}

// The class timer's first tick enters a class; the main window is destroyed
// half a second into the wait.
void EnterOnFirstTick(Form&, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    SetTimer(nullptr, 0, 500, DestroyMainWindow);
    EnterClass("5");
    returnedAt = Now();
}

WindowLayout MainWindow() {
    WindowLayout window;
    window.caption = "主窗口";
    window.left = 100, window.top = 100, window.width = 200, window.height = 100;
    window.visible = false;
    window.controls = {ControlLayout::Make(ControlKind::Timer, "时钟_检测课堂")
                           .Period(20)
                           .OnTick(EnterOnFirstTick)};
    return window;
}

TEST_F(EnterClassTest, TheWaitEndsWithoutAUrlWhenTheMainWindowGoes) {
    // The client gives in by itself at last, so that a loop that went on
    // ends and the test fails rather than hangs.
    StartClient("window main main\nshow main\nclose main ignore\nafter 3000 close main hide\n");
    mainWindow = LoadWindow(MainWindow());
    ASSERT_NE(mainWindow, nullptr);
    RunMessageLoop();
    ASSERT_NE(endedAt, 0);
    ASSERT_NE(returnedAt, 0);
    EXPECT_LT(returnedAt - endedAt, 300) << "at most the wait under way";
    const size_t closes = Closes().size();
    EXPECT_GE(closes, 2u);
    EXPECT_LE(closes, 4u) << "no requests once the program ends";

    // A URL opened now reaches the client after any that came before it.
    OpenDocument(CourseUrl("marker"));
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("marker")}) << client_.LogText();
    EXPECT_EQ(Closes().size(), closes);
}

// As after a confirmed close or the session's end, while the handlers on
// the stack unwind: an entry that starts then, with no window to wait for,
// opens nothing.
TEST_F(EnterClassTest, OnceTheProgramIsEndingAnEntryOpensNoCourse) {
    StartClient("window main main\n");
    EndProgram();
    const int64_t elapsed = TimedEnterClass("6");
    EXPECT_LT(elapsed, 150);
    OpenDocument(CourseUrl("marker"));
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("marker")}) << client_.LogText();
    EXPECT_TRUE(Closes().empty());
}

}  // namespace
