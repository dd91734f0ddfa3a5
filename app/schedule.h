// Today's schedule in the main window's course list, and the class tick:
// every 5000 ms, and at the end of every load, it works out which class is
// current, re-marks the badges when that changes and, with automatic entry
// on, enters the class that has just started.
#pragma once

#include <cstdint>
#include <string>

// The folder of the schedule files: the program's folder and "\lesson".
std::string LessonFolder();

// The schedule file of a weekday (0 Sunday ... 6 Saturday): the program's
// folder, "\lesson\lesson", the digit and ".txt".
std::string ScheduleFilePath(int weekday);

// Reads today's file into `schedule`, lists its courses with their badges
// and runs one class tick.
void LoadTodaySchedule();

// The number of records, in file order, before the first one that starts
// after the current minute; all of them when none does.
int32_t CurrentLessonIndex();

// Badges of the listed items: finished before the index, current at it,
// upcoming after it.
void MarkLessonStates(int32_t index);

// The class tick.
void OnClassTimer();

// An item of the course list activated: its course is entered, whatever the
// automatic-entry switch says. Numbers without a record are ignored.
void OnCourseListItemEvent(int32_t item);

namespace schedule_detail {
// How a class is entered: EnterClass. Tests replace it to see the entries.
extern void (*enterClass)(std::string roomId);
}  // namespace schedule_detail
