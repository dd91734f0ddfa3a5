#include "framework/clock.h"

#include <windows.h>

namespace {

LocalTime MachineLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    LocalTime time;
    time.year = now.wYear;
    time.month = now.wMonth;
    time.day = now.wDay;
    time.weekday = now.wDayOfWeek;
    time.hour = now.wHour;
    time.minute = now.wMinute;
    time.second = now.wSecond;
    return time;
}

}  // namespace

LocalTime (*clock_detail::readLocalTime)() = MachineLocalTime;

LocalTime CurrentLocalTime() { return clock_detail::readLocalTime(); }
