/*
 * Tests TrayIcon::HookWindow, which puts TrayWindowProcEntry in place of an added icon's window
 * procedure. It stores on the window, as properties, the old procedure, the callback and
 * taskbar-created messages and an event routine. The entry hands the tray callback, the
 * taskbar-created message and the window's end to the routine as five int32_t values, and passes
 * everything else to the old procedure. RecordEvent keeps each call in the global events, which
 * SetUp clears, and RemoveIcon puts the old procedure back.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/notify_icon_recorder.h"
#include "tests/support/test_window.h"
#include "toolkit/tray/tray_icon.h"

namespace {

using Event = std::array<int32_t, 5>;
// Shared by every test through RecordEvent, so SetUp and the routine test clear it first.
std::vector<Event> events;

int32_t RecordEvent(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    events.push_back({a1, a2, a3, a4, a5});
    // The fixed answer lets CallEventRoutine's test check that the result is passed back.
    return 99;
}

constexpr UINT kOtherMessage = WM_APP + 5;

// An added icon on a window of the test's own, whose own procedure answers
// the callback message with 77 and kOtherMessage with 55.
class HookedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // Returning false leaves a message to TestWindow's default handling; returning true makes
        // result the answer.
        window_.SetHandler([](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message == kTrayCallbackMessage)
                result = 77;
            else if (message == kOtherMessage)
                result = 55;
            else
                return false;
            return true;
        });
        // Taken before AddIcon and any hook, so tests can check that exactly this procedure is put
        // back.
        ownProcedure_ = GetWindowLongPtrA(window(), GWLP_WNDPROC);
        icon_.Init();
        icon_.AddIcon(window());
        // Messages from the setup are dropped, so OwnProcedureSaw counts only what the test sends.
        window_.ClearReceived();
    }

    HWND window() const { return window_.handle(); }
    LONG_PTR procedure() const { return GetWindowLongPtrA(window(), GWLP_WNDPROC); }
    UINT_PTR Property(const char* name) const {
        return reinterpret_cast<UINT_PTR>(GetPropA(window(), name));
    }
    LRESULT Click() const {
        // Sends a left-button release on icon kTrayIconId, as the tray sends it.
        return SendMessageA(window(), kTrayCallbackMessage, kTrayIconId, WM_LBUTTONUP);
    }
    size_t OwnProcedureSaw(UINT message) const { return window_.Received(message).size(); }

    NotifyIconRecorder tray_;
    TestWindow window_;
    TrayIcon icon_;
    LONG_PTR ownProcedure_ = 0;
};

const auto kEntry = reinterpret_cast<LONG_PTR>(TrayWindowProcEntry);

TEST_F(HookedWindow, HookingReplacesTheProcedureAndSetsFourProperties) {
    icon_.HookWindow(RecordEvent);
    EXPECT_EQ(procedure(), kEntry);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(icon_.oldWndProc()), ownProcedure_);
    EXPECT_EQ(static_cast<LONG_PTR>(Property("WinProc")), ownProcedure_);
    EXPECT_EQ(Property("CallbackMessage"), 0x2DA5u);
    EXPECT_EQ(Property("TaskbarCreatedMessage"), RegisterWindowMessageA("TaskbarCreated"));
    EXPECT_EQ(Property("Exec Event"), reinterpret_cast<UINT_PTR>(RecordEvent));
}

TEST_F(HookedWindow, TheRoutineHearsTheIconAndANewTaskbarInsteadOfTheWindow) {
    icon_.HookWindow(RecordEvent);
    // The entry answers 0 for a message it gives the routine, not the routine's 99.
    EXPECT_EQ(Click(), 0);
    EXPECT_EQ(SendMessageA(window(), icon_.taskbarCreatedMsg(), 0, 0), 0);
    // A click arrives as its mouse message with the other values zero; the taskbar-created message
    // arrives as 1120.
    EXPECT_EQ(events, (std::vector<Event>{{WM_LBUTTONUP, 0, 0, 0, 0}, {1120, 0, 0, 0, 0}}));
    EXPECT_EQ(OwnProcedureSaw(kTrayCallbackMessage), 0u);
    EXPECT_EQ(OwnProcedureSaw(icon_.taskbarCreatedMsg()), 0u);
}

TEST_F(HookedWindow, EveryOtherMessageGoesToTheWindowsOwnProcedure) {
    icon_.HookWindow(RecordEvent);
    // The own procedure's 55 comes back to the sender, with wParam and lParam unchanged.
    EXPECT_EQ(SendMessageA(window(), kOtherMessage, 12, 34), 55);
    const auto seen = window_.Received(kOtherMessage);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, 12u);
    EXPECT_EQ(seen[0].lParam, 34);
    EXPECT_TRUE(events.empty());
}

TEST_F(HookedWindow, TheWindowsEndReachesTheRoutineAndTheOwnProcedure) {
    icon_.HookWindow(RecordEvent);
    // The routine hears the end once, as 1130, and the own procedure still gets both destroy
    // messages.
    DestroyWindow(window());
    EXPECT_EQ(events, (std::vector<Event>{{1130, 0, 0, 0, 0}}));
    EXPECT_EQ(OwnProcedureSaw(WM_DESTROY), 1u);
    EXPECT_EQ(OwnProcedureSaw(WM_NCDESTROY), 1u);
}

TEST_F(HookedWindow, WithoutARoutineEveryMessageGoesOn) {
    // Without a routine the procedure is still replaced, but the entry passes every message on.
    icon_.HookWindow();
    EXPECT_EQ(procedure(), kEntry);
    EXPECT_EQ(Property("CallbackMessage"), 0x2DA5u);
    EXPECT_EQ(Property("Exec Event"), 0u);
    EXPECT_EQ(Click(), 77);
    EXPECT_EQ(SendMessageA(window(), icon_.taskbarCreatedMsg(), 0, 0), 0);
    EXPECT_EQ(OwnProcedureSaw(kTrayCallbackMessage), 1u);
    EXPECT_EQ(OwnProcedureSaw(icon_.taskbarCreatedMsg()), 1u);
}

TEST_F(HookedWindow, RemovingTheIconPutsTheOwnProcedureBack) {
    icon_.HookWindow(RecordEvent);
    // RemoveIcon restores the procedure that was saved at the hook.
    icon_.RemoveIcon();
    EXPECT_EQ(procedure(), ownProcedure_);
    EXPECT_EQ(icon_.oldWndProc(), nullptr);
    EXPECT_EQ(Click(), 77);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Property("Exec Event"), reinterpret_cast<UINT_PTR>(RecordEvent))
        << "the properties stay on the window";
}

TEST_F(HookedWindow, HookingWithoutAnAddedIconChangesNothing) {
    icon_.RemoveIcon();
    // After removal there is no added icon, so the hook is refused; neverAdded never had an icon
    // at all.
    icon_.HookWindow(RecordEvent);
    TrayIcon neverAdded;
    neverAdded.Init();
    neverAdded.HookWindow(RecordEvent);
    EXPECT_EQ(procedure(), ownProcedure_);
    EXPECT_EQ(Property("WinProc"), 0u);
    EXPECT_EQ(Property("Exec Event"), 0u);
}

TEST_F(HookedWindow, ALaterHookWithoutARoutineKeepsTheEarlierRoutine) {
    icon_.HookWindow(RecordEvent);
    icon_.RemoveIcon();
    icon_.AddIcon(window());
    // No routine is given, so the "Exec Event" property from the first hook stays on the window
    // and still receives the click.
    icon_.HookWindow();
    EXPECT_EQ(Click(), 0);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HookedWindow, HookingTwiceDoesNotHandMessagesBackToTheHook) {
    icon_.HookWindow(RecordEvent);
    // The second hook must not save the entry itself as the old procedure, or messages passed on
    // would come back to it without end.
    icon_.HookWindow(RecordEvent);
    EXPECT_EQ(static_cast<LONG_PTR>(Property("WinProc")), ownProcedure_);
    EXPECT_EQ(SendMessageA(window(), kOtherMessage, 0, 0), 55);
    EXPECT_EQ(Click(), 0);
    EXPECT_EQ(events.size(), 1u);
    icon_.RemoveIcon();
    EXPECT_EQ(procedure(), ownProcedure_);
}

TEST(CallEventRoutine, HandsOnFiveArgumentsAndTheResult) {
    events.clear();
    EXPECT_EQ(CallEventRoutine(RecordEvent, 1, 2, 3, 4, 5), 99);
    // Arguments not given are passed as 0, and a null routine is not called and gives 0.
    EXPECT_EQ(CallEventRoutine(RecordEvent, 7), 99);
    EXPECT_EQ(CallEventRoutine(nullptr, 1), 0);
    EXPECT_EQ(events, (std::vector<Event>{{1, 2, 3, 4, 5}, {7, 0, 0, 0, 0}}));
}

}  // namespace
