#include "framework/events.h"

#include <windows.h>

#include "framework/message_dispatch.h"

int ProcessEvents() {
    int dispatched = 0;
    MSG msg;
    // Look before taking: a WM_QUIT taken and posted again would wake every
    // later message wait at once, and a waiting caller would spin.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) break;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) break;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        DispatchQueuedMessage(msg);
        ++dispatched;
    }
    return dispatched;
}

bool QuitIsPending() {
    MSG msg;
    return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}
