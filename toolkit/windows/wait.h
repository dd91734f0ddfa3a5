// Waiting while the thread keeps dispatching its window messages.
#pragma once

#include <windows.h>

#include <cstdint>

// Waits interval units and returns true. Unit 0 is a millisecond, 1 a second,
// 2 a minute, 3 an hour, and any other value v is v milliseconds. While it
// waits, every message that arrives for the thread is dispatched, so timers
// and window events run (and may wait again) inside it. A wait of 0 or less
// returns at once without dispatching anything.
bool Wait(int32_t interval = 0, int64_t unit = 0);

// The due time of a wait, in the relative 100-ns units of SetWaitableTimer:
// interval x unit length x -10000, computed in double precision, truncated
// toward zero and clamped to the signed 64-bit range.
int64_t WaitDueTime(int32_t interval, int64_t unit);

namespace wait_detail {
// How Wait makes its timer; a test replaces it to see Wait without one.
extern HANDLE (*createTimer)();
}  // namespace wait_detail
