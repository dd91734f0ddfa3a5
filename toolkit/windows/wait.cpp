#include "toolkit/windows/wait.h"

#include <cmath>
#include <limits>

#include "framework/events.h"
#include "framework/handles.h"

namespace wait_detail {
HANDLE (*createTimer)() = [] { return CreateWaitableTimerA(nullptr, FALSE, nullptr); };
}  // namespace wait_detail

namespace {

// The wake mask: key, mouse move, mouse button, posted message, timer,
// paint, sent message and hot key input.
constexpr DWORD kWakeMask = 0xFF;

double UnitLengthMs(int64_t unit) {
    switch (unit) {
        case 0: return 1;
        case 1: return 1000;
        case 2: return 60000;
        case 3: return 3600000;
        default: return static_cast<double>(unit);
    }
}

uint64_t NowMs() { return GetTickCount64(); }

DWORD RemainingMs(uint64_t deadlineMs) {
    const uint64_t now = NowMs();
    if (now >= deadlineMs) return 0;
    const uint64_t left = deadlineMs - now;
    return left >= INFINITE ? INFINITE - 1 : static_cast<DWORD>(left);
}

}  // namespace

int64_t WaitDueTime(int32_t interval, int64_t unit) {
    const double due = static_cast<double>(interval) * UnitLengthMs(unit) * -10000.0;
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(due)) return 0;
    if (due >= kLimit) return std::numeric_limits<int64_t>::max();
    if (due <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(due);  // truncates toward zero
}

bool Wait(int32_t interval, int64_t unit) {
    const int64_t due = WaitDueTime(interval, unit);
    if (due >= 0) return true;  // already due: nothing to wait for

    // A second clock beside the timer, so that the wait ends on time even
    // when the timer cannot be made or a wait fails.
    const uint64_t waitMs = static_cast<uint64_t>(-(due / 10000));
    const uint64_t start = NowMs();
    const uint64_t deadline = waitMs > std::numeric_limits<uint64_t>::max() - start
                                  ? std::numeric_limits<uint64_t>::max()
                                  : start + waitMs;

    UniqueHandle timer(wait_detail::createTimer());
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = due;
    const bool haveTimer =
        timer && SetWaitableTimer(timer.get(), &dueTime, 0, nullptr, nullptr, FALSE);

    for (;;) {
        DWORD result;
        if (haveTimer) {
            HANDLE handle = timer.get();
            result = MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, kWakeMask);
            if (result == WAIT_OBJECT_0) break;
        } else {
            const DWORD left = RemainingMs(deadline);
            if (left == 0) break;
            result = MsgWaitForMultipleObjects(0, nullptr, FALSE, left, kWakeMask);
            if (result == WAIT_TIMEOUT) break;
        }
        if (result == WAIT_FAILED) {
            // Nothing more can be waited for with messages; sleep out the rest.
            const DWORD left = RemainingMs(deadline);
            if (left > 0) Sleep(left);
            break;
        }
        ProcessEvents();
    }
    return true;
}
