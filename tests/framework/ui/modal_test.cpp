/*
 * Checks modal LoadWindow calls. They must return null once the window is gone, and while open
 * they keep other shown windows of the thread, or only the given parent, from input; afterwards
 * they enable them again. A quit that arrives during the modal window must be left for the outer
 * loop. Each modal window has one timer whose handler records into events, often noting whether
 * the window in watched takes input at that moment, and then closes or quits. TestWindow supplies
 * the other windows, and SetUp clears both file-level values.
 */
#include "framework/ui/load_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/ui/message_loop.h"
#include "framework/ui/timer.h"
#include "tests/support/test_window.h"

namespace {

std::vector<std::string> events;
HWND watched = nullptr;  // a window whose state the handlers record

void Note(const std::string& what) { events.push_back(what); }

// Ticks once after the layout's period, records whether the watched window
// takes input, and closes its own window.
void CloseOnTick(Form& form, Control&) {
    Note(std::string("tick, watched ") + (IsWindowEnabled(watched) ? "enabled" : "disabled"));
    form.Destroy();
}

// Stops the timer so the quit is posted once; the exit code 7 is checked after the modal call
// returns.
void QuitOnTick(Form&, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    Note("quit posted");
    PostQuitMessage(7);
}

WindowLayout ModalLayout(ControlEvent onTick, UINT period = 150) {
    WindowLayout window;
    window.caption = "模态";
    window.left = 200, window.top = 200, window.width = 200, window.height = 120;
    using C = ControlLayout;
    window.controls = {C::Make(ControlKind::Timer, "时钟").Period(period).OnTick(onTick)};
    return window;
}

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        watched = nullptr;
    }
    void TearDown() override { DestroyEveryForm(); }
};

TestWindow::Options Visible(const char* title) {
    TestWindow::Options options;
    options.visible = true;
    options.title = title;
    return options;
}

TEST_F(ModalTest, ReturnsOnlyOnceTheWindowIsDestroyed) {
    const ULONGLONG start = GetTickCount64();
    // The modal call returns null, and only after at least 140 ms of the 150 ms period, so it
    // blocked until the tick destroyed the window.
    EXPECT_EQ(LoadWindow(ModalLayout(CloseOnTick), true), nullptr);
    EXPECT_GE(GetTickCount64() - start, 140u);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(LoadedWindowCount(), 0);
}

TEST_F(ModalTest, WithoutAParentKeepsEveryOtherShownWindowOfTheThreadFromInput) {
    TestWindow shown(Visible("看得见"));
    TestWindow hidden;
    TestWindow alreadyDisabled(Visible("本来就禁用"));
    // Disabled before the modal window opens, so the modal window must not enable it when it gives
    // input back.
    EnableWindow(alreadyDisabled.handle(), FALSE);
    watched = shown.handle();
    LoadWindow(ModalLayout(CloseOnTick), true);
    EXPECT_EQ(events, (std::vector<std::string>{"tick, watched disabled"}));
    // Once the modal call has returned, the window it disabled takes input again.
    EXPECT_TRUE(IsWindowEnabled(shown.handle()));
    EXPECT_TRUE(IsWindowEnabled(hidden.handle())) << "hidden helper windows are left alone";
    EXPECT_FALSE(IsWindowEnabled(alreadyDisabled.handle())) << "what was disabled stays so";
}

TEST_F(ModalTest, WithAParentKeepsOnlyTheParentFromInput) {
    TestWindow parent(Visible("父窗口"));
    TestWindow bystander(Visible("旁观者"));
    watched = bystander.handle();
    // The third argument is the parent; only that window is kept from input, so the bystander
    // stays enabled during the tick.
    LoadWindow(ModalLayout(CloseOnTick), true, parent.handle());
    EXPECT_EQ(events, (std::vector<std::string>{"tick, watched enabled"}));
    EXPECT_TRUE(IsWindowEnabled(parent.handle()));
}

TEST_F(ModalTest, AQuitEndsTheModalWindowAndIsKeptForTheOuterLoop) {
    TestWindow shown(Visible("看得见"));
    EXPECT_EQ(LoadWindow(ModalLayout(QuitOnTick, 50), true), nullptr);
    EXPECT_EQ(LoadedWindowCount(), 0) << "the modal window is destroyed";
    EXPECT_TRUE(IsWindowEnabled(shown.handle()));
    MSG msg{};
    // The WM_QUIT posted inside the modal window must still be queued with its exit code, so
    // PeekMessage finds it here.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

// Opens a second modal window from the first one's tick.
void OpenInnerOnTick(Form& form, Control& timer) {
    static_cast<Timer&>(timer).SetPeriod(0);
    // Points watched at the outer modal window, so the inner window's tick reports whether the
    // outer one was kept from input.
    watched = form.handle();
    LoadWindow(ModalLayout(CloseOnTick), true);
    Note(std::string("inner closed, outer ") +
         (IsWindowEnabled(form.handle()) ? "enabled" : "disabled"));
    form.Destroy();
}

TEST_F(ModalTest, NestedModalWindowsEachGiveBackWhatTheyTook) {
    TestWindow shown(Visible("看得见"));
    LoadWindow(ModalLayout(OpenInnerOnTick, 50), true);
    EXPECT_EQ(events,
              (std::vector<std::string>{"tick, watched disabled", "inner closed, outer enabled"}));
    EXPECT_TRUE(IsWindowEnabled(shown.handle()));
}

}  // namespace
