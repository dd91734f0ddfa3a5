// The main window moved with the real mouse under Wine: input made with
// SendInput, as the student's hand makes it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/app/main_window_fixture.h"
#include "tests/support/test_window.h"

namespace {

// Dispatches messages until the condition holds or 10 s have passed.
template <typename Condition>
bool PumpUntil(Condition condition) {
    const ULONGLONG end = GetTickCount64() + 10000;
    while (!condition()) {
        if (GetTickCount64() > end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        ProcessEvents();
    }
    return true;
}

// Real mouse input: the pointer is put at a point of the control, pressed
// there, moved by (dx, dy) once Windows is moving the window, and let go.
void DragWithTheMouse(HWND control, POINT at, int dx, int dy) {
    RECT rect{};
    GetWindowRect(control, &rect);
    const POINT start{rect.left + at.x, rect.top + at.y};
    SetCursorPos(start.x, start.y);
    ASSERT_EQ(WindowFromPoint(start), control);
    const DWORD uiThread = GetCurrentThreadId();
    std::atomic<bool> done{false};
    std::thread mouse([&] {
        auto send = [](DWORD flags, int x = 0, int y = 0) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flags;
            input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
            input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
            SendInput(1, &input, sizeof(input));
        };
        send(MOUSEEVENTF_LEFTDOWN);
        // Windows' move loop runs on the window's thread once the handler
        // has asked for it.
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        const ULONGLONG end = GetTickCount64() + 5000;
        while (GetTickCount64() < end && GetGUIThreadInfo(uiThread, &info) &&
               !(info.flags & GUI_INMOVESIZE)) {
            Sleep(5);
        }
        for (int step = 1; step <= 4; ++step) {
            send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, start.x + dx * step / 4,
                 start.y + dy * step / 4);
            Sleep(10);
        }
        send(MOUSEEVENTF_LEFTUP);
        done = true;
    });
    PumpUntil([&] { return done.load(); });
    mouse.join();
    PumpMessagesFor(100);
}

TEST_F(MainWindowTest, PressingTheTitleBarOrTheTitleButtonAndMovingTheMouseMovesTheWindow) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    struct Grip {
        const char* control;
        POINT at;
    };
    // The title box is gripped between the title button and the minimise button.
    for (const Grip& grip : {Grip{kTitleBox, {330, 20}}, Grip{kTitleButton, {20, 20}}}) {
        SCOPED_TRACE(grip.control);
        RECT before{}, after{};
        GetWindowRect(handle, &before);
        DragWithTheMouse(HandleOf(grip.control), grip.at, 60, 40);
        GetWindowRect(handle, &after);
        EXPECT_EQ(after.left - before.left, 60);
        EXPECT_EQ(after.top - before.top, 40);
        EXPECT_EQ(GetCapture(), nullptr) << "no control keeps the mouse";
    }
}

}  // namespace
