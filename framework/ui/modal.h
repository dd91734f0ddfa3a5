// What makes a window modal: the other windows take no input while it is
// open, and a loop dispatches messages until it is destroyed.
#pragma once

#include <windows.h>

#include <vector>

// Disables the parent, or without one every visible, enabled top-level
// window of the calling thread but the modal one, and enables them again.
class DisabledWindows {
public:
    DisabledWindows(HWND parent, HWND modal);
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;
    ~DisabledWindows() { Restore(); }

    // Enables again those still there; once.
    void Restore();

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self);

    HWND modal_;
    std::vector<HWND> windows_;
};

// Takes and dispatches messages until destroyed becomes true. A WM_QUIT is
// posted again for the loop it was meant for, and ends this one; false then.
bool RunModalLoop(const bool& destroyed);
