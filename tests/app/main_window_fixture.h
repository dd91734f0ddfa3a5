// What the tests of the main window and of today's schedule share: the
// globals as the program's start makes them, a program folder of the test's
// own, a clock the test sets (Monday 14 December 2026, 9:00, at first), the
// tray calls recorded rather than made, and the class entries recorded.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/resources/main_window_layout.h"
#include "app/schedule.h"
#include "framework/events.h"
#include "framework/ui/check_box.h"
#include "framework/ui/form.h"
#include "framework/ui/label.h"
#include "framework/ui/list_box.h"
#include "framework/ui/load_window.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/form_control.h"
#include "tests/support/notify_icon_recorder.h"
#include "tests/support/program_under_test.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_folder.h"

// The rooms of the classes entered, in order.
inline std::vector<std::string>& EnteredRooms() {
    static std::vector<std::string> rooms;
    return rooms;
}

inline void RecordEntry(std::string room) { EnteredRooms().push_back(std::move(room)); }

// The guide's example day: six courses on the hour from 9:00, the end at 17:00.
inline const char kGuideDay[] =
    "9:00|王老师的课堂|10000000\r\n10:00|王老师的课堂|10000001\r\n"
    "11:00|王老师的课堂|10000002\r\n12:00|王老师的课堂|10000003\r\n"
    "13:00|王老师的课堂|10000004\r\n14:00|王老师的课堂|10000005\r\n17:00|结束\r\n";

// The window of the main window's control of that name; null for none.
inline HWND HandleOf(const char* name) { return ControlOf(MainWindowHandle(), name); }

// A left click as the mouse gives it, posted to a control and handled.
inline void Click(HWND control, int x = 10, int y = 10) {
    PostLeftClick(control, x, y);
    ProcessEvents();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The real pointer is kept off the window: it would enter and leave
        // controls of its own accord.
        SetCursorPos(0, 0);
        EnteredRooms().clear();
        previousEntry_ = schedule_detail::enterClass;
        schedule_detail::enterClass = RecordEntry;
        InitGlobals();
        lastLessonIndex = 0;
        lastDay = 0;
        signedIn = 0;
        classroomWindow = nullptr;
    }

    void TearDown() override {
        if (Form* window = MainWindow()) window->Destroy();
        FreeGlobals();
        schedule_detail::enterClass = previousEntry_;
    }

    // Loads the main window as the program's start does.
    Form* Open() {
        Form* window = LoadWindow(MainWindowLayout());
        EXPECT_TRUE(window);
        EXPECT_EQ(window, MainWindow());
        return window;
    }

    void WriteSchedule(int weekday, const std::string& bytes) {
        CreateDirectoryA(folder_.file("lesson").c_str(), nullptr);
        ASSERT_TRUE(WriteTestFile(ScheduleFilePath(weekday), bytes));
    }
    void WriteToday(const std::string& bytes) { WriteSchedule(clock_.now().weekday, bytes); }

    std::string SettingsPath() const { return folder_.file("Setting.ini"); }

    // The main window's controls; null (and a failure) when there is none.
    template <typename T>
    T* Get(const char* name) {
        T* control = MainWindow() ? MainWindow()->Find<T>(name) : nullptr;
        if (!control) ADD_FAILURE() << "no control " << name;
        return control;
    }
    CheckBox* AutoEnterBox() { return Get<CheckBox>(kAutoEnterBox); }
    CheckBox* AutoSignInBox() { return Get<CheckBox>(kAutoSignInBox); }
    ListBox* List() { return Get<ListBox>(kCourseList); }

    // The badge of every item of the course list, in order: O for
    // finished, L for the course in progress, U for upcoming, - for none.
    std::string Badges() {
        ListBox* list = List();
        if (!list) return "no list";
        std::string badges;
        for (int n = 1; n <= list->ItemCount(); ++n) {
            HBITMAP icon = list->ItemIcon(n);
            badges += icon == nullptr         ? '-'
                      : icon == finishedBadge ? 'O'
                      : icon == currentBadge  ? 'L'
                      : icon == upcomingBadge ? 'U'
                                              : '?';
        }
        return badges;
    }
    std::vector<std::string> ItemTexts() {
        std::vector<std::string> texts;
        ListBox* list = List();
        for (int n = 1; list && n <= list->ItemCount(); ++n) texts.push_back(list->ItemText(n));
        return texts;
    }
    bool NoScheduleShown() {
        Label* label = Get<Label>(kNoScheduleLabel);
        return label && label->Visible();
    }

    ScratchFolder folder_{"mainwin"};
    ProgramFolder program_{folder_.path()};
    NotifyIconRecorder tray_;
    FixedClock clock_{2026, 12, 14, 9, 0};

private:
    void (*previousEntry_)(std::string) = nullptr;
};
