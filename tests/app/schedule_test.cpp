// Today's schedule in the real main window under Wine: the course list and
// its badges, the label, the class tick and its entries.
#include "app/schedule.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/schedule_file.h"
#include "tests/app/main_window_fixture.h"

namespace {

using Rooms = std::vector<std::string>;

// One opening scenario. The badge string has one letter per listed item: O for records before the
// current one, L for the current one, and U for those not yet started, as the cases below bear
// out.
struct DayCase {
    const char* what;
    const char* file;  // today's file; null: none
    int hour, minute;
    bool autoEnter;
    const char* badges;  // of the listed items, in order
    bool noScheduleShown;
    Rooms entered;  // when the window opens
};

class ScheduleAtOpening : public MainWindowTest, public ::testing::WithParamInterface<DayCase> {};

// When autoEnter is false, Start=false is written under [Run] before opening. The badges still
// follow the clock, but the opening enters nothing.
TEST_P(ScheduleAtOpening, ListsMarksAndEnters) {
    const DayCase& c = GetParam();
    SCOPED_TRACE(c.what);
    if (c.file) WriteToday(c.file);
    if (!c.autoEnter) {
        ASSERT_TRUE(WriteTestFile(SettingsPath(), "[Run]\r\nStart=false\r\n"));
    }
    clock_.SetTime(c.hour, c.minute);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Badges(), c.badges);
    EXPECT_EQ(NoScheduleShown(), c.noScheduleShown);
    EXPECT_EQ(EnteredRooms(), c.entered);
}

// In the last case the first line loses its field boundary and becomes an end record, so the list
// is empty. The second record has still started by 10:00 and is entered.
const char kUtf8Day[] =
    "9:00|\xE8\xAF\xBE|1\r\n"                // 课: three bytes, the last pairs with "|"
    "10:00|\xE6\x95\xB0\xE5\xAD\xA6|2\r\n";  // 数学: six bytes, the fields stay

// At 10:00 on kGuideDay two records have started, so item 1 shows O, item 2 shows L, and 10000001
// is entered. At 17:00 the index reaches the end record, which is not entered, and all six items
// show O. In the one-bar case the 9:00 line becomes an end record with room "0", so only the 8:00
// course is listed, yet at 10:00 the index is 3 and room "3" is entered.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleAtOpening,
    ::testing::Values(
        DayCase{"the guide's day at 8:59", kGuideDay, 8, 59, true, "UUUUUU", false, {}},
        DayCase{"the guide's day at 9:00", kGuideDay, 9, 0, true, "LUUUUU", false, {"10000000"}},
        DayCase{"the guide's day at 10:00", kGuideDay, 10, 0, true, "OLUUUU", false, {"10000001"}},
        DayCase{"the guide's day at 17:00: the end record is not entered",
                kGuideDay,
                17,
                0,
                true,
                "OOOOOO",
                false,
                {}},
        DayCase{"automatic entry off: the badges still move",
                kGuideDay,
                10,
                0,
                false,
                "OLUUUU",
                false,
                {}},
        DayCase{"no file for today", nullptr, 10, 0, true, "", true, {}},
        DayCase{"only an end line: empty list, label hidden",
                "17:00|结束\r\n",
                9,
                0,
                true,
                "",
                false,
                {}},
        DayCase{"a course ending in one bar is an end record; the course after it is entered "
                "while not listed",
                "8:00|早读|1\r\n9:00|数学|\r\n10:00|语文|3\r\n",
                10,
                0,
                true,
                "O",
                false,
                {"3"}},
        DayCase{"two bars: a listed course with an empty room",
                "9:00|数学||\r\n",
                9,
                0,
                true,
                "L",
                false,
                {""}},
        DayCase{"empty lines between courses are skipped, no final CR LF loses nothing",
                "9:00|a|1\r\n\r\n\r\n10:00|b|2",
                10,
                0,
                true,
                "OL",
                false,
                {"2"}},
        DayCase{"LF lines make one line: one record of its first three fields",
                "9:00|a|1\n10:00|b|2\n",
                9,
                0,
                true,
                "L",
                false,
                {"1\n10:00"}},
        DayCase{"9:5 has started at 9:05", "9:5|a|1\r\n", 9, 5, true, "L", false, {"1"}},
        DayCase{"9:5 has not at 9:04", "9:5|a|1\r\n", 9, 4, true, "U", false, {}},
        DayCase{"09:05 at 9:05", "09:05|a|1\r\n", 9, 5, true, "L", false, {"1"}},
        DayCase{"09:05 at 9:04", "09:05|a|1\r\n", 9, 4, true, "U", false, {}},
        DayCase{"a leading blank at 9:05", " 9:05|a|1\r\n", 9, 5, true, "L", false, {"1"}},
        DayCase{"a leading blank at 9:04", " 9:05|a|1\r\n", 9, 4, true, "U", false, {}},
        DayCase{"full-width digits read as digits",
                "\xA3\xB9:\xA3\xB0\xA3\xB5|a|1\r\n",
                9,
                4,
                true,
                "U",
                false,
                {}},
        DayCase{"a full-width colon never ends the count: started even at midnight",
                "9\xA3\xBA"
                "05|a|1\r\n",
                0,
                0,
                true,
                "L",
                false,
                {"1"}},
        DayCase{
            "24:00 never starts", "9:00|a|1\r\n24:00|b|2\r\n", 23, 59, true, "LU", false, {"1"}},
        DayCase{"out of order: the first later start ends the count",
                "10:00|a|1\r\n9:00|b|2\r\n",
                9,
                30,
                true,
                "UU",
                false,
                {}},
        DayCase{
            "out of order at 10:00", "10:00|a|1\r\n9:00|b|2\r\n", 10, 0, true, "OL", false, {"2"}},
        DayCase{"a UTF-8 file: a field boundary lost, the rest read",
                kUtf8Day,
                10,
                0,
                true,
                "",
                false,
                {"2"}}));

// The list stops before 午休 because its room is "0", but schedule keeps all four records, so the
// item count and the record count differ. The ampersand is shown as written.
TEST_F(MainWindowTest, ListsTheCourseNamesUpToTheFirstRoomZero) {
    WriteToday("9:00|数学|1\r\n10:00|语文 & 作文|2\r\n11:00|午休|0\r\n12:00|英语|4\r\n");
    ASSERT_TRUE(Open());
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"数学", "语文 & 作文"}));
    EXPECT_EQ(schedule.size(), 4u);
}

// Opening records the clock's day of the month in lastDay. Each OnClassTimer call reads the clock
// again and enters the current lesson only when it differs from the last one seen. So a second
// tick at 9:00 or a tick at 9:59 enters nothing, and the jump from 10:00 to 14:30 enters only
// 10000005, skipping the lessons in between. At 17:00 the end record enters nothing.
TEST_F(MainWindowTest, EntersEachClassOnceAtTheFirstTickInItsStartMinute) {
    WriteToday(kGuideDay);
    clock_.SetTime(8, 59);
    ASSERT_TRUE(Open());
    EXPECT_EQ(lastDay, 14);
    struct Step {
        int hour, minute;
        const char* badges;
        Rooms entered;  // so far
    };
    const Step steps[] = {
        {8, 59, "UUUUUU", {}},
        {9, 0, "LUUUUU", {"10000000"}},
        {9, 0, "LUUUUU", {"10000000"}},  // the same minute: nothing more
        {9, 59, "LUUUUU", {"10000000"}},
        {10, 0, "OLUUUU", {"10000000", "10000001"}},
        {14, 30, "OOOOOL", {"10000000", "10000001", "10000005"}},
        {17, 0, "OOOOOO", {"10000000", "10000001", "10000005"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.hour) + ":" + std::to_string(step.minute));
        clock_.SetTime(step.hour, step.minute);
        OnClassTimer();
        EXPECT_EQ(Badges(), step.badges);
        EXPECT_EQ(EnteredRooms(), step.entered);
    }
}

// The reload is keyed on the day of the month alone. Moving to the 14th of another month, a
// Thursday, keeps Monday's six items even though a Thursday file exists. The 15th, a Tuesday,
// triggers the reload, and its 8:00 class, started by 9:00, is entered at that same tick.
TEST_F(MainWindowTest, ReloadsWhenTheDayOfTheMonthChangesOnly) {
    WriteSchedule(1, kGuideDay);                     // Monday
    WriteSchedule(2, "8:00|周二的课|20000000\r\n");  // Tuesday
    WriteSchedule(4, "8:00|周四的课|40000000\r\n");  // Thursday
    clock_.SetTime(10, 0);
    ASSERT_TRUE(Open());
    EXPECT_EQ(EnteredRooms(), Rooms{"10000001"});

    // Another month, the same day of the month: no reload, Monday's list stays.
    clock_.Set(2027, 1, 14, 10, 0);
    ASSERT_EQ(clock_.now().weekday, 4);
    OnClassTimer();
    EXPECT_EQ(List()->ItemCount(), 6);

    // Tuesday the 15th: Tuesday's file, and its class in progress entered once.
    clock_.Set(2026, 12, 15, 9, 0);
    OnClassTimer();
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"周二的课"});
    EXPECT_EQ(Badges(), "L");
    EXPECT_EQ(EnteredRooms(), (Rooms{"10000001", "20000000"}));
    EXPECT_EQ(lastDay, 15);
}

// Items are numbered from 1, so item 3 is the third record, room 10000002. Activation enters that
// record even with Start=false, and Return on the selected item enters it again without any check
// for a repeat. OnCourseListItemEvent accepts 1 up to the record count, which is 7 here, so 0, -1,
// 8 and 1000 enter nothing.
TEST_F(MainWindowTest, ActivatingAnItemEntersItsCourseWhateverTheSwitch) {
    ASSERT_TRUE(WriteTestFile(SettingsPath(), "[Run]\r\nStart=false\r\n"));
    WriteToday(kGuideDay);
    clock_.SetTime(10, 0);
    ASSERT_TRUE(Open());
    ListBox* list = List();
    ASSERT_TRUE(list);
    // A double click on item 3.
    const RECT item = list->ItemRect(3);
    const LPARAM at = MAKELPARAM(item.left + 100, (item.top + item.bottom) / 2);
    PostMessageA(list->handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, at);
    PostMessageA(list->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, at);
    ProcessEvents();
    EXPECT_EQ(EnteredRooms(), Rooms{"10000002"});
    EXPECT_EQ(list->Selected(), 3);
    // Enter on the selected item.
    SetFocus(list->handle());
    PostMessageA(list->handle(), WM_KEYDOWN, VK_RETURN, 1);
    ProcessEvents();
    EXPECT_EQ(EnteredRooms(), (Rooms{"10000002", "10000002"}));
    // Numbers without a record are ignored.
    for (int number : {0, -1, 8, 1000}) OnCourseListItemEvent(number);
    EXPECT_EQ(EnteredRooms().size(), 2u);
    OnCourseListItemEvent(7);  // the end record itself, which no item shows
    EXPECT_EQ(EnteredRooms().back(), "0");
}

// The point at y 200 lies below the only listed item, so the double click maps to no item. A lone
// WM_LBUTTONDBLCLK on the item is then enough to enter it.
TEST_F(MainWindowTest, ADoubleClickBelowTheLastItemEntersNothing) {
    WriteToday("9:00|数学|1\r\n17:00|结束\r\n");
    clock_.SetTime(8, 0);
    ASSERT_TRUE(Open());
    ListBox* list = List();
    ASSERT_TRUE(list);
    const LPARAM below = MAKELPARAM(100, 200);
    PostMessageA(list->handle(), WM_LBUTTONDOWN, MK_LBUTTON, below);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, below);
    PostMessageA(list->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, below);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, below);
    ProcessEvents();
    EXPECT_TRUE(EnteredRooms().empty());
    // The same on the item enters it.
    const LPARAM on = MAKELPARAM(100, 20);
    PostMessageA(list->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, on);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, on);
    ProcessEvents();
    EXPECT_EQ(EnteredRooms(), Rooms{"1"});
}

// The window is closed while the entry at start-up waits, and the next class
// starts meanwhile: what runs after the wait must not reach the destroyed
// window's controls, nor enter that class.
FixedClock* clockToMove = nullptr;

// Replaces enterClass. It records the room, destroys the main window from inside the entry, and
// moves the clock to 11:00, so the tick that runs after the wait sees a new lesson.
void CloseTheMainWindowAndMoveTheClockOn(std::string room) {
    RecordEntry(std::move(room));
    if (Form* window = MainWindow()) window->Destroy();
    clockToMove->SetTime(11, 0);
}

// LoadWindow returns null because the window is destroyed during its created event. The only entry
// is 10000001 from 10:00. lastLessonIndex 3 shows that the later tick computed the 11:00 index but
// entered nothing, and the settings file ends holding Start=true and Autocheck=true.
TEST_F(MainWindowTest, AWindowClosedWhileAnEntryWaitsIsLeftAlone) {
    schedule_detail::enterClass = CloseTheMainWindowAndMoveTheClockOn;
    clockToMove = &clock_;
    WriteToday(kGuideDay);
    clock_.SetTime(10, 0);
    EXPECT_EQ(LoadWindow(MainWindowLayout()), nullptr) << "destroyed in its created event";
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(EnteredRooms(), Rooms{"10000001"});
    EXPECT_EQ(lastLessonIndex, 3) << "the tick after the wait saw 11:00";
    // Later ticks, and a class start, find no window and enter nothing.
    clock_.SetTime(12, 0);
    OnClassTimer();
    EXPECT_EQ(EnteredRooms(), Rooms{"10000001"});
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=true\r\n");
}

// Courses through the day, one a minute, until the text holds size bytes.
std::string CourseLines(size_t size) {
    std::string text;
    for (size_t i = 0; text.size() < size; ++i) {
        const size_t minute = i % (24 * 60);
        text += std::to_string(minute / 60) + ":" + std::to_string(minute % 60) + "|第" +
                std::to_string(i + 1) + "节|" + std::to_string(10000000 + i) + "\r\n";
    }
    return text;
}

std::string RandomBytes(size_t size, bool zeros) {
    std::string bytes(size, '\0');
    // A fixed-seed linear congruential generator whose top byte becomes each byte of output. When
    // zeros is false, each zero byte is turned into '|', so the whole text is parsed instead of
    // being cut at its first zero.
    unsigned state = 20261214;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
        if (!zeros && byte == 0) byte = '|';
    }
    return bytes;
}

TEST_F(MainWindowTest, HugeAndRandomFilesLoadWithoutStalling) {
    clock_.SetTime(10, 0);
    ASSERT_TRUE(Open());
    struct File {
        const char* what;
        std::string bytes;
    };
    const File files[] = {
        {"10 MB of course lines", CourseLines(10 * 1000 * 1000)},
        {"10 MB of random bytes without a zero", RandomBytes(10 * 1000 * 1000, false)},
        {"1 MB of random bytes", RandomBytes(1000 * 1000, true)},
    };
    for (const File& file : files) {
        SCOPED_TRACE(file.what);
        WriteToday(file.bytes);
        // Resetting lastDay makes the next tick see a changed day and reload today's file. The
        // elapsed time therefore covers the parse and the rebuild of the list, and the item count
        // must then match ListedRecordCount.
        lastDay = 0;  // the next tick reloads
        const ULONGLONG start = GetTickCount64();
        OnClassTimer();
        const ULONGLONG elapsed = GetTickCount64() - start;
        EXPECT_LT(elapsed, 5000u) << "the 10 MB file loads in well under a second here";
        ASSERT_TRUE(List());
        EXPECT_EQ(List()->ItemCount(), ListedRecordCount(schedule));
        EXPECT_EQ(NoScheduleShown(), schedule.empty());
        EXPECT_EQ(Badges().find_first_not_of("OLU"), std::string::npos);
    }
}

// A file named lesson takes the folder's path, so the folder cannot be made and nothing is read:
// no items, the no-schedule label shown, and no entry.
TEST_F(MainWindowTest, ALessonFolderThatCannotBeMadeGivesAnEmptySchedule) {
    // A file where the folder should be.
    ASSERT_TRUE(WriteTestFile(folder_.file("lesson"), "not a folder"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_TRUE(NoScheduleShown());
    EXPECT_TRUE(EnteredRooms().empty());
}

// Removing the folder and forcing a reload through lastDay = 0 shows that the folder is made again
// at each load, not only when the window opens.
TEST_F(MainWindowTest, MakesTheLessonFolderAtEveryLoad) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(FolderExists(folder_.file("lesson")));
    ASSERT_TRUE(RemoveFolderTree(folder_.file("lesson")));
    lastDay = 0;
    OnClassTimer();
    EXPECT_TRUE(FolderExists(folder_.file("lesson")));
}

}  // namespace
