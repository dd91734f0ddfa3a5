/*
 * Wraps FindWindowExA, IsWindowVisible and PostMessageA; empty strings go as null so that they
 * match any.
 */
#include "toolkit/windows/window_lookup.h"

#include "toolkit/windows/text_pointer.h"

HWND FindWindowByClassTitle(HWND parent, HWND childAfter, const std::string& className,
                            const std::string& title) {
    return FindWindowExA(parent, childAfter, TextPointer(className), TextPointer(title));
}

int IsVisible(HWND window) { return IsWindowVisible(window); }

// The PostMessageA result is ignored.
void CloseWindowAsync(HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }
