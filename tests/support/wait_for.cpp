/*
 * Polls a condition every 10 ms and answers only sent messages meanwhile, so posted messages stay
 * queued for the test to look at.
 */
#include "tests/support/wait_for.h"

void PauseBriefly() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
    MSG msg;
    // PM_NOREMOVE with PM_QS_SENDMESSAGE makes PeekMessageA deliver pending sent messages without
    // taking any posted message off the queue.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= end) return false;
        PauseBriefly();
    }
}
