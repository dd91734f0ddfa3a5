/*
 * Swaps the program's local-time reader (clock_detail::readLocalTime) for Read while a FixedClock
 * lives, so the program sees the time the test set. The constructor saves the old reader, stores
 * the time and points a file-wide pointer at the object. The destructor puts the saved reader
 * back.
 */
#include "tests/support/fixed_clock.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The clock Read answers from; the destructor sets it to null rather than to an earlier clock.
FixedClock* current = nullptr;

}  // namespace

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second)
    : previous_(clock_detail::readLocalTime) {
    Set(year, month, day, hour, minute, second);
    current = this;
    clock_detail::readLocalTime = Read;
}

FixedClock::~FixedClock() {
    clock_detail::readLocalTime = previous_;
    current = nullptr;
}

void FixedClock::Set(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    // The round trip through a file time fills in the weekday.
    FILETIME file{};
    SYSTEMTIME checked{};
    // An impossible date such as 2026-02-30 fails the conversion, so the test fails and now_ keeps
    // its earlier value.
    ASSERT_TRUE(SystemTimeToFileTime(&time, &file) && FileTimeToSystemTime(&file, &checked))
        << "not a date and time: " << year << "-" << month << "-" << day << " " << hour << ":"
        << minute << ":" << second;
    now_ = LocalTimeOf(checked);
}

void FixedClock::SetTime(int hour, int minute, int second) {
    Set(now_.year, now_.month, now_.day, hour, minute, second);
}

// With no clock alive, an empty LocalTime rather than the machine's time.
LocalTime FixedClock::Read() { return current ? current->now_ : LocalTime{}; }
