#include "framework/clock.h"

namespace {

LocalTime MachineLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return LocalTimeOf(now);
}

}  // namespace

LocalTime LocalTimeOf(const SYSTEMTIME& time) {
    LocalTime local;
    local.year = time.wYear;
    local.month = time.wMonth;
    local.day = time.wDay;
    local.weekday = time.wDayOfWeek;
    local.hour = time.wHour;
    local.minute = time.wMinute;
    local.second = time.wSecond;
    return local;
}

LocalTime (*clock_detail::readLocalTime)() = MachineLocalTime;

LocalTime CurrentLocalTime() { return clock_detail::readLocalTime(); }
