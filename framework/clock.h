// The local date and time, as the program's timers and events see them.
#pragma once

#include <windows.h>

struct LocalTime {
    int year = 0;
    int month = 0;    // 1 to 12
    int day = 0;      // day of the month, 1 to 31
    int weekday = 0;  // 0 Sunday, 1 Monday ... 6 Saturday
    int hour = 0;     // 0 to 23
    int minute = 0;
    int second = 0;
};

// The machine's local date and time now.
LocalTime CurrentLocalTime();

// The same date and time as Windows gives it.
LocalTime LocalTimeOf(const SYSTEMTIME& time);

namespace clock_detail {
// Where CurrentLocalTime reads the time; tests replace it to set the
// program's clock (tests/support/fixed_clock.h).
extern LocalTime (*readLocalTime)();
}  // namespace clock_detail
