/*
 * Disables windows for as long as a modal window is open and runs the loop that waits for it. The
 * constructor picks either the parent or, without one, the thread's top-level windows through
 * Collect, and disables exactly those; Restore enables the same list again. RunModalLoop reads its
 * flag by reference, so a handler that sets it ends the loop after the current message.
 */
#include "framework/ui/modal.h"

#include "framework/message_dispatch.h"

DisabledWindows::DisabledWindows(HWND parent, HWND modal) : modal_(modal) {
    if (parent) {
        // A parent that is already disabled, as under another modal window, is not recorded, so
        // Restore leaves it disabled.
        if (IsWindowEnabled(parent)) windows_.push_back(parent);
    } else {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    }
    for (HWND window : windows_) EnableWindow(window, FALSE);
}

BOOL CALLBACK DisabledWindows::Collect(HWND window, LPARAM self) {
    auto* disabled = reinterpret_cast<DisabledWindows*>(self);
    // Hidden helper windows (input method, COM) are left alone: they take no input.
    if (window != disabled->modal_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
        disabled->windows_.push_back(window);
    }
    return TRUE;
}

void DisabledWindows::Restore() {
    for (HWND window : windows_) {
        if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    // Cleared, so the destructor's call after an earlier Restore does nothing.
    windows_.clear();
}

bool RunModalLoop(const bool& destroyed) {
    MSG msg{};
    while (!destroyed) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (got == -1) return false;
        DispatchQueuedMessage(msg);
    }
    return true;
}
