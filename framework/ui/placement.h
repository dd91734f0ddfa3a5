// Where a window is and what it says, for forms and controls alike.
#pragma once

#include <windows.h>

#include <climits>
#include <string>

// Leaves that coordinate of a move as it is.
constexpr int kKeep = INT_MIN;

// The outer rectangle of a window: in its parent's client coordinates for a
// child window, in screen coordinates for a top-level one. Empty for none.
RECT RectInParent(HWND window);

// The size of a window's client area; 0 for none.
SIZE ClientSize(HWND window);

// Moves and sizes a window; a coordinate of kKeep stays as it is. The
// z-order and the activation do not change.
void MoveKeeping(HWND window, int left, int top, int width, int height);

// The window's text; empty for none.
std::string WindowText(HWND window);
