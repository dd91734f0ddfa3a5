#include "app/schedule_file.h"

#include <cstring>

#include "framework/text.h"

std::vector<ScheduleRecord> ParseScheduleText(const std::string& bytes) {
    const std::string text(bytes.c_str(), strnlen(bytes.c_str(), bytes.size()));
    std::vector<ScheduleRecord> records;
    for (const std::string& line : SplitText(text, "\r\n")) {
        std::vector<std::string> fields = SplitText(line, "|");
        if (fields.size() >= 3) {
            records.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
        } else if (fields.size() == 2) {
            records.push_back({std::move(fields[0]), "结束", "0"});
        }
    }
    return records;
}

int ListedRecordCount(const std::vector<ScheduleRecord>& records) {
    int count = 0;
    while (count < static_cast<int>(records.size()) && records[count].room != "0") ++count;
    return count;
}

int LessonIndexAt(const std::vector<ScheduleRecord>& records, int hour, int minute) {
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string> pieces = SplitText(records[i].start, ":");
        if (pieces.size() < 2) continue;
        const int h = ToInteger(pieces[0]);
        const int m = ToInteger(pieces[1]);
        if (h > hour || (h == hour && m > minute)) return static_cast<int>(i);
    }
    return static_cast<int>(records.size());
}
