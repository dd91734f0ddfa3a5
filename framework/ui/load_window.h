// Building a window from its layout.
#pragma once

#include <windows.h>

#include "framework/ui/form.h"
#include "framework/ui/layout.h"

// Creates the window and its controls from the layout, runs its created
// event and then shows it when the layout says so.
//
// Not modal: returns the window, or null when it could not be made or its
// created event destroyed it. The parent, if any, owns it.
//
// Modal: the parent, or without one every other visible window of the
// thread, takes no input until the window is destroyed; messages keep being
// dispatched meanwhile, so other windows' timers go on. Returns null once
// the window has been destroyed. A WM_QUIT that arrives meanwhile destroys
// the window (the program is ending) and is kept for the outer loop.
Form* LoadWindow(const WindowLayout& layout, bool modal = false, HWND parent = nullptr);
