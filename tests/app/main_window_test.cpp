// The main window under Wine with real windows: its settings, its icon, its
// handlers and its look.
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/message_window.h"
#include "app/settings.h"
#include "framework/ui/message_loop.h"
#include "framework/ui/timer.h"
#include "tests/app/main_window_fixture.h"
#include "toolkit/windows/files.h"
#include "tests/support/form_control.h"
#include "tests/support/program_under_test.h"
#include "tests/support/test_window.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_picture.h"
#include "toolkit/windows/top_level_windows.h"

namespace {

// The text colours of a switch: black while it is on, grey 96,96,96 while it is off.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(96, 96, 96);

// One settings file and the two switch states the window must show after reading it.
struct SettingsCase {
    const char* what;
    // When null, no file is written, so the window starts from its defaults, which the first case
    // shows to be both on.
    const char* file;  // null: no file
    bool autoEnter, autoSignIn;
};

// Runs SetTheSwitchesAndTheirTextColours once for each SettingsCase below.
class SettingsRead : public MainWindowTest, public ::testing::WithParamInterface<SettingsCase> {};

// Opens the window and checks that four views of each switch agree: the box's state, its text
// colour, and the value returned by AutoEnterChecked or AutoSignInChecked.
TEST_P(SettingsRead, SetTheSwitchesAndTheirTextColours) {
    const SettingsCase& c = GetParam();
    if (c.file) {
        ASSERT_TRUE(WriteTestFile(SettingsPath(), c.file));
    }
    ASSERT_TRUE(Open());
    ASSERT_TRUE(AutoEnterBox() && AutoSignInBox());
    EXPECT_EQ(AutoEnterBox()->Checked(), c.autoEnter);
    EXPECT_EQ(AutoSignInBox()->Checked(), c.autoSignIn);
    EXPECT_EQ(AutoEnterBox()->TextColour(), c.autoEnter ? kBlack : kGrey);
    EXPECT_EQ(AutoSignInBox()->TextColour(), c.autoSignIn ? kBlack : kGrey);
    EXPECT_EQ(AutoEnterChecked(), c.autoEnter);
    EXPECT_EQ(AutoSignInChecked(), c.autoSignIn);
}

// Start sets the enter switch and Autocheck sets the sign-in switch, and only under [Run]. A
// switch is on when its value is "true", when the value is empty, or when the key is missing. Any
// other value turns it off, so "True", "1", "no" and "yes" are all off.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
    ::testing::Values(
        SettingsCase{"no file", nullptr, true, true},
        SettingsCase{"both true", "[Run]\r\nStart=true\r\nAutocheck=true\r\n", true, true},
        SettingsCase{"both false", "[Run]\r\nStart=false\r\nAutocheck=false\r\n", false, false},
        SettingsCase{"a capital or a digit is off", "[Run]\r\nStart=True\r\nAutocheck=1\r\n", false,
                     false},
        SettingsCase{"an empty value is on", "[Run]\r\nStart=\r\nAutocheck=no\r\n", true, false},
        SettingsCase{"a missing key is on", "[Run]\r\nStart=yes\r\n", false, true},
        SettingsCase{"another section does not count", "[Other]\r\nStart=false\r\n", true, true}));

// The file is written only at Destroy, with Start before Autocheck and each line ending in CR LF,
// and it need not exist beforehand.
TEST_F(MainWindowTest, WritesBothSwitchesWhenDestroyedStartFirstInANewFile) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(FileExists(SettingsPath())) << "nothing is written while the window is open";
    MainWindow()->Destroy();
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=true\r\n");
}

// A click changes the box and its colour, and at once the global read by the rest of the program.
// The file still changes only when the window goes. The second half reopens the window to prove
// the stored false is read back, then clicks again to restore both the colour and the stored true.
TEST_F(MainWindowTest, AClickedSwitchTurnsGreyAtOnceAndIsStoredAndReadBack) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(AutoSignInBox());
    Click(HandleOf(kAutoSignInBox));
    EXPECT_FALSE(AutoSignInBox()->Checked());
    EXPECT_EQ(AutoSignInBox()->TextColour(), kGrey);
    EXPECT_FALSE(AutoSignInChecked()) << "the sign-in reads the switch at its next tick";
    EXPECT_TRUE(AutoEnterChecked());
    EXPECT_FALSE(FileExists(SettingsPath())) << "stored only when the window goes";
    MainWindow()->Destroy();
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=false\r\n");

    ASSERT_TRUE(Open());
    EXPECT_FALSE(AutoSignInBox()->Checked());
    EXPECT_EQ(AutoSignInBox()->TextColour(), kGrey);
    Click(HandleOf(kAutoSignInBox));
    EXPECT_TRUE(AutoSignInBox()->Checked());
    EXPECT_EQ(AutoSignInBox()->TextColour(), kBlack);
    MainWindow()->Destroy();
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=true\r\n");
}

// The window must still open, take the click and be destroyed without harm when its write cannot
// land.
TEST_F(MainWindowTest, AnUnwritableSettingsFileLeavesTheSwitchesUnkept) {
    // A folder in the file's place: the profile routines cannot write it.
    ASSERT_TRUE(CreateDirectoryA(SettingsPath().c_str(), nullptr));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(AutoEnterBox()->Checked());
    Click(HandleOf(kAutoEnterBox));
    MainWindow()->Destroy();
    // The folder is left in place, so no settings file has taken its spot.
    EXPECT_TRUE(FolderExists(SettingsPath()));
    // Reading a switch through the folder gives the default on, although the box was clicked off
    // before Destroy.
    EXPECT_EQ(ReadSwitch(kAutoEnterKey), true);
}

// Checks the outer size and centring, then each control's parent, its place and its caption.
// Centring halves with integer division: on a 1024-pixel-wide screen the left edge is (1024 - 562)
// / 2 = 231.
TEST_F(MainWindowTest, IsTheBorderlessWindowOfItsLayoutCentredOnTheScreen) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    EXPECT_EQ(window->Caption(), "Morvane");
    EXPECT_TRUE(IsWindowVisible(handle));
    const LONG_PTR style = GetWindowLongPtrA(handle, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, 0) << "no title bar";
    EXPECT_EQ(style & WS_THICKFRAME, 0);
    RECT outer{};
    GetWindowRect(handle, &outer);
    EXPECT_EQ(outer.right - outer.left, 562);
    EXPECT_EQ(outer.bottom - outer.top, 386);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 562) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 386) / 2);

    // The title buttons and the course list are measured against the box that holds them, not
    // against the window.
    struct Place {
        const char* name;
        const char* parent;  // null: the window
        RECT rect;           // left, top, right, bottom in the parent's client area
        const char* caption;
    };
    const Place places[] = {
        {kTitleBox, nullptr, {17, 14, 545, 60}, ""},
        {kTitleButton, kTitleBox, {0, 0, 270, 46}, "Morvane - Morvane"},
        {kMinimiseButton, kTitleBox, {436, 0, 482, 46}, ""},
        {kCloseButton, kTitleBox, {482, 0, 528, 46}, ""},
        {kAutoSignInBox, nullptr, {32, 68, 136, 100}, " 自动签到"},
        {kAutoEnterBox, nullptr, {144, 68, 272, 100}, " 自动进入课堂"},
        {kAboutLabel, nullptr, {496, 68, 528, 100}, "关于"},
        {kScheduleBox, nullptr, {17, 108, 545, 366}, ""},
        {kCourseList, kScheduleBox, {15, 0, 513, 258}, ""},
        {kNoScheduleLabel, nullptr, {17, 168, 545, 264}, "没有课程表"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        HWND control = HandleOf(place.name);
        ASSERT_TRUE(control);
        EXPECT_EQ(GetParent(control), place.parent ? HandleOf(place.parent) : handle);
        RECT rect{};
        GetWindowRect(control, &rect);
        // Treating the RECT as two POINTs converts both corners from screen coordinates into the
        // parent's client coordinates.
        MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, place.rect.left);
        EXPECT_EQ(rect.top, place.rect.top);
        EXPECT_EQ(rect.right, place.rect.right);
        EXPECT_EQ(rect.bottom, place.rect.bottom);
        EXPECT_EQ(WindowTitle(control), place.caption);
    }
}

// The layout has twelve controls in all. The sign-in timer ticks every second and the class timer
// every five seconds.
TEST_F(MainWindowTest, StartsBothTimersAtOneAndFiveSeconds) {
    Form* window = Open();
    ASSERT_TRUE(window);
    Timer* signIn = window->Find<Timer>(kSignInTimer);
    Timer* classes = window->Find<Timer>(kClassTimer);
    ASSERT_TRUE(signIn && classes);
    EXPECT_EQ(MainWindowLayout().controls.size(), 12u);
    EXPECT_EQ(signIn->Period(), 1000u);
    EXPECT_EQ(classes->Period(), 5000u);

    // The class timer's tick is the class tick: at 9:00 the first course starts.
    WriteToday(kGuideDay);
    EXPECT_TRUE(EnteredRooms().empty()) << "no file when the window was made";
    lastDay = 0;  // the next tick reloads, as on a new day
    // Sending WM_TIMER with the class timer's id runs its handler straight away, with no
    // five-second wait. With the clock at 9:00 and the guide's day written, the first course's
    // room, 10000000, is entered.
    SendMessageA(window->handle(), WM_TIMER, static_cast<WPARAM>(classes->id()), 0);
    EXPECT_EQ(EnteredRooms(), std::vector<std::string>{"10000000"});
}

// Exactly one NIM_ADD is made, for this window with id 1 and the window's own small icon. It is
// followed by a NIM_MODIFY that sets the tip. The single NIM_DELETE, for the same window and id,
// comes only when the window is destroyed.
TEST_F(MainWindowTest, AddsTheTrayIconWithTheWindowsSmallIconAndTipAndRemovesItAtTheEnd) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    const auto adds = tray_.CallsOf(NIM_ADD);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].record.hWnd, handle);
    EXPECT_EQ(adds[0].record.uID, 1u);
    const HICON smallIcon =
        reinterpret_cast<HICON>(SendMessageA(handle, WM_GETICON, ICON_SMALL, 0));
    EXPECT_TRUE(smallIcon) << "the program's icon";
    EXPECT_EQ(adds[0].record.hIcon, smallIcon);
    EXPECT_EQ(tray_.last().message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(tray_.last().tip(), "Morvane-后台运行中");
    EXPECT_TRUE(tray_.CallsOf(NIM_DELETE).empty());

    window->Destroy();
    const auto deletes = tray_.CallsOf(NIM_DELETE);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].record.hWnd, handle);
    EXPECT_EQ(deletes[0].record.uID, 1u);
}

// badgeGroup must hold the three badges in the order current, finished, upcoming. Each must be a
// 48 by 48, 32-bit DIB section whose pixels are checked at fixed spots.
TEST_F(MainWindowTest, LoadsTheThreeBadgesAs48PixelPicturesWithTheirColours) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(badgeGroup->Count(), 3);
    EXPECT_EQ(currentBadge, badgeGroup->Bitmap(1));
    EXPECT_EQ(finishedBadge, badgeGroup->Bitmap(2));
    EXPECT_EQ(upcomingBadge, badgeGroup->Bitmap(3));
    struct Spot {
        HBITMAP* badge;
        int x, y;
        BYTE blue, green, red, alpha;  // premultiplied
    };
    const Spot spots[] = {
        {&currentBadge, 8, 24, 80, 176, 0, 255},      // the green box, beside the word
        {&currentBadge, 24, 24, 255, 255, 255, 255},  // the word, white
        {&currentBadge, 1, 1, 0, 0, 0, 0},            // the transparent surround
        {&finishedBadge, 8, 24, 0, 0, 0, 26},         // black at 10 %
        {&finishedBadge, 24, 24, 85, 85, 85, 206},    // the word's grey 105, premultiplied
        {&upcomingBadge, 8, 24, 0, 0, 0, 0},          // only the small chevron is drawn
    };
    for (const Spot& spot : spots) {
        DIBSECTION dib{};
        ASSERT_EQ(GetObjectA(*spot.badge, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
        EXPECT_EQ(dib.dsBm.bmWidth, 48);
        EXPECT_EQ(std::abs(dib.dsBm.bmHeight), 48);
        EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
        // Rows are 48 pixels of 4 bytes each, in blue, green, red, alpha order. The spot (8, 24)
        // therefore starts at byte (24 * 48 + 8) * 4 = 4640.
        const auto* pixel = static_cast<const BYTE*>(dib.dsBm.bmBits) + (spot.y * 48 + spot.x) * 4;
        // Each channel may be off by up to 2, which allows for rounding in premultiplication.
        EXPECT_NEAR(pixel[0], spot.blue, 2) << spot.x << "," << spot.y;
        EXPECT_NEAR(pixel[1], spot.green, 2);
        EXPECT_NEAR(pixel[2], spot.red, 2);
        EXPECT_NEAR(pixel[3], spot.alpha, 2);
    }
}

// Before any move the pointer is the arrow. A mouse move over a switch or the About label sets the
// window's MousePointer to the hand, which is then shown over both the control and the window.
// Leaving clears it back to null and the arrow. Moving over the schedule box never sets it.
TEST_F(MainWindowTest, ThePointerIsTheHandOverTheSwitchesAndTheAboutLabelOnly) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    for (const char* name : {kAutoSignInBox, kAutoEnterBox, kAboutLabel}) {
        SCOPED_TRACE(name);
        HWND control = HandleOf(name);
        EXPECT_EQ(CursorShownOver(control), arrow);
        PostMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        ProcessEvents();
        EXPECT_EQ(window->MousePointer(), hand);
        EXPECT_EQ(CursorShownOver(control), hand);
        EXPECT_EQ(CursorShownOver(window->handle()), hand) << "the window's own pointer";
        PostMessageA(control, WM_MOUSELEAVE, 0, 0);
        ProcessEvents();
        EXPECT_EQ(window->MousePointer(), nullptr);
        EXPECT_EQ(CursorShownOver(control), arrow);
    }
    PostMessageA(HandleOf(kScheduleBox), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ProcessEvents();
    EXPECT_EQ(window->MousePointer(), nullptr);
}

TEST_F(MainWindowTest, AboutShowsTheMessageWithOkOnlyAndChangesNothing) {
    Form* window = Open();
    ASSERT_TRUE(window);
    std::string text, ok;
    bool cancelShown = true;
    // The driver finds the message window by its class and title and runs this handler while the
    // message is open. It reads the label, the OK caption and whether cancel is shown, then
    // answers OK.
    WindowDriver driver(
        kProgramWindowClass, "Morvane",
        [&](HWND message) {
            text = WindowTitle(ControlOf(message, "标签_信息框内容"));
            ok = WindowTitle(ControlOf(message, "超级按钮_确定"));
            cancelShown = IsWindowVisible(ControlOf(message, "超级按钮_取消"));
            Click(ControlOf(message, "超级按钮_确定"));
        },
        window->handle());
    Click(HandleOf(kAboutLabel));
    ASSERT_TRUE(driver.ran());
    // An OK answer leaves messageResult at 1.
    EXPECT_EQ(messageResult, 1);
    const std::string expected =
        "\r\n本程序只适用于腾讯课堂，永久免费\r\n禁止倒卖！禁止倒卖！禁止倒卖！";
    ASSERT_GT(text.size(), expected.size());
    // Only the end of the text is fixed. The next check requires the first CR LF to be where that
    // end begins, so everything before it is one line.
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
    EXPECT_EQ(text.find("\r\n"), text.size() - expected.size()) << "one line credits the maker";
    EXPECT_EQ(ok, "知道了");
    EXPECT_FALSE(cancelShown);
    EXPECT_TRUE(IsWindowVisible(window->handle()));
    EXPECT_TRUE(AutoEnterBox()->Checked() && AutoSignInBox()->Checked());
    EXPECT_EQ(tray_.CallsOf(NIM_DELETE).size(), 0u);
}

// The cases run in order on the same window: cancel, then the message's close box, and OK last.
// The first two must leave the window open, with no NIM_DELETE and no settings file. OK closes it,
// so it cannot come earlier.
TEST_F(MainWindowTest, TheCloseButtonAsksAndOnlyOkClosesRemovesTheIconAndWrites) {
    struct Case {
        const char* what;
        void (*answer)(HWND message);
        bool closes;
    };
    const Case cases[] = {
        {"cancel", [](HWND m) { Click(ControlOf(m, "超级按钮_取消")); }, false},
        {"the message's close box", [](HWND m) { PostMessageA(m, WM_SYSCOMMAND, SC_CLOSE, 0); },
         false},
        {"OK", [](HWND m) { Click(ControlOf(m, "超级按钮_确定")); }, true},
    };
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text, ok, cancel;
        WindowDriver driver(kProgramWindowClass, kCloseTitle, [&](HWND message) {
            text = WindowTitle(ControlOf(message, "标签_信息框内容"));
            ok = WindowTitle(ControlOf(message, "超级按钮_确定"));
            cancel = WindowTitle(ControlOf(message, "超级按钮_取消"));
            c.answer(message);
        });
        Click(HandleOf(kCloseButton));
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(text, "您确定要关闭 Morvane吗！");
        EXPECT_EQ(ok, "确定");
        EXPECT_EQ(cancel, "取消");
        // IsWindow returns a BOOL, so it is compared against FALSE to give a bool.
        EXPECT_EQ(IsWindow(handle) != FALSE, !c.closes);
        EXPECT_EQ(tray_.CallsOf(NIM_DELETE).size(), c.closes ? 1u : 0u);
        EXPECT_EQ(FileExists(SettingsPath()), c.closes);
    }
    // After OK no main window or loaded window remains, and the untouched defaults have been
    // written.
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(LoadedWindowCount(), 0);
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=true\r\n");
}

// Answering WM_QUERYENDSESSION with TRUE must not ask. A WM_ENDSESSION with FALSE changes nothing.
// One with TRUE writes the switches as they stand, removes the icon and sets ProgramIsEnding.
TEST_F(MainWindowTest, TheSessionsEndKeepsTheSwitchesAsTheyStandWithoutAskingAndRemovesTheIcon) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    Click(HandleOf(kAutoSignInBox));
    ASSERT_FALSE(AutoSignInBox()->Checked());
    // This would cancel a confirmation if one opened, and the checks require that it never runs.
    WindowDriver question(kProgramWindowClass, kCloseTitle,
                          [](HWND m) { Click(ControlOf(m, "超级按钮_取消")); });

    EXPECT_EQ(SendMessageA(handle, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageA(handle, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);  // called off
    PumpMessagesFor(100);
    EXPECT_FALSE(question.ran()) << "ending the session is the student's own choice";
    EXPECT_FALSE(FileExists(SettingsPath()));
    EXPECT_TRUE(tray_.CallsOf(NIM_DELETE).empty());
    EXPECT_FALSE(ProgramIsEnding());

    // Here the session really ends.
    SendMessageA(handle, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=true\r\nAutocheck=false\r\n");
    EXPECT_EQ(tray_.CallsOf(NIM_DELETE).size(), 1u);
    EXPECT_TRUE(ProgramIsEnding()) << "a waiting class entry stops";
    EXPECT_FALSE(question.ran());

    // Destroyed after all: the switches as they stand then, never older ones.
    Click(HandleOf(kAutoEnterBox));
    window->Destroy();
    EXPECT_EQ(ReadTestFile(SettingsPath()), "[Run]\r\nStart=false\r\nAutocheck=false\r\n");
}

TEST_F(MainWindowTest, EveryCloseRequestGoesThroughTheConfirmation) {
    Form* window = Open();
    ASSERT_TRUE(window);
    HWND handle = window->handle();
    WindowDriver driver(kProgramWindowClass, kCloseTitle,
                        [](HWND m) { Click(ControlOf(m, "超级按钮_取消")); });
    // Sending SC_CLOSE directly must still open the confirmation. Because the driver cancels it,
    // the window survives.
    SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4, the taskbar's close
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(IsWindow(handle));
}

TEST_F(MainWindowTest, TheMinimiseButtonMinimisesTheWindow) {
    Form* window = Open();
    ASSERT_TRUE(window);
    // Minimising leaves the window in place: it stays a window and only becomes iconic.
    Click(HandleOf(kMinimiseButton));
    EXPECT_TRUE(IsIconic(window->handle()));
    EXPECT_TRUE(IsWindow(window->handle()));
}

}  // namespace
