#include "app/schedule.h"

#include <utility>

#include "app/class_entry.h"
#include "app/globals.h"
#include "app/main_window.h"
#include "framework/clock.h"
#include "framework/program_directory.h"
#include "framework/ui/label.h"
#include "framework/ui/list_box.h"
#include "framework/whole_file.h"
#include "toolkit/windows/files.h"

void (*schedule_detail::enterClass)(std::string roomId) = EnterClass;

std::string LessonFolder() { return ProgramDirectory() + "\\lesson"; }

namespace {

int32_t RecordCount() { return static_cast<int32_t>(schedule.size()); }

// The room is copied before the call: a reload while the entry waits
// replaces the records.
void Enter(int32_t record) {
    std::string room = schedule[static_cast<size_t>(record - 1)].room;
    schedule_detail::enterClass(std::move(room));
}

}  // namespace

std::string ScheduleFilePath(int weekday) {
    return LessonFolder() + "\\lesson" + std::to_string(weekday) + ".txt";
}

void LoadTodaySchedule() {
    schedule.clear();
    lastLessonIndex = -1;
    ListBox* list = CourseList();
    if (list) list->Clear();

    const int weekday = CurrentLocalTime().weekday;
    EnsureDirectory(LessonFolder());
    schedule = ParseScheduleText(ReadFileBytes(ScheduleFilePath(weekday)));

    if (list) {
        ListUpdate update(list);
        const int listed = ListedRecordCount(schedule);
        list->Reserve(listed);
        for (int n = 1; n <= listed; ++n) list->AddItem(schedule[static_cast<size_t>(n - 1)].name);
    }
    // End records count: a file of only an end line hides the label too.
    if (Label* label = NoScheduleLabel()) label->SetVisible(schedule.empty());
    OnClassTimer();
}

int32_t CurrentLessonIndex() {
    const LocalTime now = CurrentLocalTime();
    return LessonIndexAt(schedule, now.hour, now.minute);
}

void MarkLessonStates(int32_t index) {
    ListBox* list = CourseList();
    if (!list) return;
    ListUpdate update(list);
    const int listed = ListedRecordCount(schedule);
    for (int n = 1; n <= listed; ++n) {
        list->SetItemIcon(n, n < index ? finishedBadge : n == index ? currentBadge : upcomingBadge);
    }
}

void OnClassTimer() {
    const int32_t day = CurrentLocalTime().day;
    if (day != lastDay) {
        lastDay = day;
        // The load ends with a tick of its own, which does this tick's work.
        LoadTodaySchedule();
    }
    const int32_t index = CurrentLessonIndex();
    if (index == lastLessonIndex) return;
    lastLessonIndex = index;
    MarkLessonStates(index);
    if (!AutoEnterChecked()) return;
    if (schedule.empty() || index == 0) return;
    if (schedule[static_cast<size_t>(index - 1)].room != "0") Enter(index);
}

void OnCourseListItemEvent(int32_t item) {
    if (item >= 1 && item <= RecordCount()) Enter(item);
}
