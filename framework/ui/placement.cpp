/*
 * Small helpers on window handles, each giving an empty or zero result for a null handle. The move
 * helper reads the window's present rectangle, so that coordinates passed as kKeep keep their
 * values.
 */
#include "framework/ui/placement.h"

#include <vector>

RECT RectInParent(HWND window) {
    RECT rect{};
    if (!window || !GetWindowRect(window, &rect)) return RECT{};
    // GetParent would give a top-level window's owner.
    HWND parent = GetAncestor(window, GA_PARENT);
    if (parent && parent != GetDesktopWindow()) {
        // The RECT is treated as two points, so both of its corners are converted.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

SIZE ClientSize(HWND window) {
    RECT rect{};
    if (window) GetClientRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void MoveKeeping(HWND window, int left, int top, int width, int height) {
    if (!window) return;
    const RECT now = RectInParent(window);
    // MoveKeeping(w, kKeep, kKeep, 200, kKeep) changes only the width.
    const int x = left == kKeep ? now.left : left;
    const int y = top == kKeep ? now.top : top;
    const int w = width == kKeep ? now.right - now.left : width;
    const int h = height == kKeep ? now.bottom - now.top : height;
    SetWindowPos(window, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string WindowText(HWND window) {
    if (!window) return "";
    const int length = GetWindowTextLengthA(window);
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(window, text.data(), length + 1);
    // The count actually copied is used, since the text can be shorter than the length asked for
    // first.
    return std::string(text.data(), got > 0 ? static_cast<size_t>(got) : 0);
}
