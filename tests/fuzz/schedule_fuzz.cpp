// libFuzzer target for the schedule file parser: scripts/fuzz-schedule.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/schedule_file.h"

// Parses arbitrary bytes and traps when an invariant breaks: the listed count must lie in
// 0..records.size(), and LessonIndexAt must never go down as the time of day moves forward.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<ScheduleRecord> records = ParseScheduleText(bytes);
    const int listed = ListedRecordCount(records);
    if (listed < 0 || listed > static_cast<int>(records.size())) __builtin_trap();
    int previous = 0;
    // Samples the day every 13 minutes. For example, 611 gives hour 10, minute 11; each index may
    // stay the same or rise, up to records.size().
    for (int minute = 0; minute < 24 * 60; minute += 13) {
        const int index = LessonIndexAt(records, minute / 60, minute % 60);
        if (index < previous || index > static_cast<int>(records.size())) __builtin_trap();
        previous = index;
    }
    return 0;
}
