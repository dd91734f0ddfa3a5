// Acts on a window that a modal loop shows: the test arms a driver, then
// calls the routine that shows the window and waits for it; the driver's
// timer, dispatched by that routine's own loop, finds the window and runs
// the action on it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class WindowDriver {
public:
    using Action = std::function<void(HWND window)>;

    // Looks every 10 ms for a visible top-level window of this thread with
    // that class and title (an empty title matches any), other than the one
    // excepted, and runs the action once, when it is found. Should the window
    // still be there 10 s later, it is sent WM_CLOSE, so that a failing test
    // does not hang.
    WindowDriver(std::string className, std::string title, Action action, HWND except = nullptr);
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    ~WindowDriver();

    bool ran() const { return ran_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
    void OnTick();

    std::string className_;
    std::string title_;
    Action action_;
    HWND except_;
    UINT_PTR timer_ = 0;
    bool ran_ = false;
    HWND window_ = nullptr;
    ULONGLONG ranAt_ = 0;
};

// The first visible top-level window of this thread with that class and
// title (an empty title matches any), other than the one excepted, or null.
HWND FindThreadWindow(const std::string& className, const std::string& title,
                      HWND except = nullptr);
