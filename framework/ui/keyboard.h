// The keyboard of the windows built from layouts, as in dialog boxes: Tab
// and Shift+Tab move the focus, Space presses the focused button, Enter
// presses the focused button or else the window's default button, and Esc
// acts as the close box where the layout says so.
#pragma once

#include <windows.h>

// Handles a key message taken from the queue for one of those windows or
// its controls; true when it was handled and must not be dispatched.
bool HandleWindowKeys(MSG& msg);
