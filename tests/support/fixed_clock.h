// Sets the program's clock (CurrentLocalTime) while a test runs; the
// machine's clock comes back when the object goes.
//
//   FixedClock clock(2026, 12, 14, 9, 0);   // Monday 14 December 2026, 9:00:00
//   clock.SetTime(10, 0);                   // the same day, 10:00:00
#pragma once

#include "framework/clock.h"

class FixedClock {
public:
    FixedClock(int year, int month, int day, int hour, int minute, int second = 0);
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
    ~FixedClock();

    // A valid date and time; the weekday follows from the date.
    void Set(int year, int month, int day, int hour, int minute, int second = 0);
    void SetTime(int hour, int minute, int second = 0);
    const LocalTime& now() const { return now_; }

private:
    static LocalTime Read();

    LocalTime now_;
    LocalTime (*previous_)();
};
