// Today's schedule file: one course per line, "start|name|room", in the ANSI
// code page. Plain byte code with no Windows header, so that it also builds
// and is tested natively.
#pragma once

#include <string>
#include <vector>

struct ScheduleRecord {
    std::string start;  // as written, normally hours:minutes; never checked
    std::string name;   // "结束" for an end record
    std::string room;   // the course's room id; "0" for an end record
};

// The records of a schedule file's bytes, in file order. The text ends at the
// first zero byte; lines are cut at CR LF only and fields at every "|" (the
// rules of SplitText). A line of three or more fields is a course (further
// fields are ignored), a line of exactly two an end record, anything shorter
// is skipped. Fields are neither trimmed nor checked.
std::vector<ScheduleRecord> ParseScheduleText(const std::string& bytes);

// How many records the course list shows: those before the first record whose
// room is "0", or all of them.
int ListedRecordCount(const std::vector<ScheduleRecord>& records);

// The number of records before the first one, in file order, that starts
// after hour:minute; a start equal to it has started. A start that does not
// cut into at least two pieces at ":" never ends the count.
int LessonIndexAt(const std::vector<ScheduleRecord>& records, int hour, int minute);
