/*
 * Drives RunEntryRoutine with entry functions that record into a shared event list. The first
 * entry checks that a window left open is destroyed after the entry returns and before the
 * registered exit routines run, newest first. It also checks that those routines are used up after
 * one run. The second entry checks that InitialiseRuntime makes the program folder current and
 * puts the thread in a single-threaded COM apartment.
 */
#include "framework/runtime.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "framework/program_directory.h"
#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"

namespace {

// This list is shared by the entry routine, the exit routines and the window handler. The test
// clears it between runs.
std::vector<std::string> events;

void FirstExitRoutine() { events.push_back("first exit routine"); }
void SecondExitRoutine() { events.push_back("second exit routine"); }
void OnDestroyed(Form&) { events.push_back("window destroyed"); }

int EntryLeavingAWindowOpen() {
    InitialiseRuntime();
    RegisterExitRoutine(FirstExitRoutine);
    RegisterExitRoutine(SecondExitRoutine);
    WindowLayout layout;
    layout.caption = "没关的窗口";
    layout.width = 100, layout.height = 100;
    layout.visible = false;
    layout.onDestroyed = OnDestroyed;
    LoadWindow(layout);
    events.push_back("entry returns");
    return 5;
}

TEST(RunEntryRoutine, DestroysOpenWindowsBeforeRunningTheExitRoutinesNewestFirst) {
    EXPECT_EQ(RunEntryRoutine(EntryLeavingAWindowOpen), 5);
    EXPECT_EQ(events, (std::vector<std::string>{"entry returns", "window destroyed",
                                                "second exit routine", "first exit routine"}));
    EXPECT_EQ(LoadedWindowCount(), 0);
    // The exit routines ran once; a second run has none left.
    events.clear();
    EXPECT_EQ(RunEntryRoutine([] { return 0; }), 0);
    EXPECT_TRUE(events.empty());
}

int EntryThatLooksAround() {
    // The root is made current first, so the check below proves that InitialiseRuntime changes the
    // current folder.
    SetCurrentDirectoryA("C:\\");
    EXPECT_TRUE(InitialiseRuntime());
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    EXPECT_EQ(std::string(folder), ProgramDirectory());
    // The thread is in a single-threaded apartment already.
    const HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(again, S_FALSE);
    // S_FALSE still counts as success and must be balanced by a CoUninitialize, or the apartment's
    // use count is left one too high.
    if (SUCCEEDED(again)) CoUninitialize();
    return 0;
}

TEST(InitialiseRuntime, MakesTheProgramFolderCurrentAndInitialisesOle) {
    EXPECT_EQ(RunEntryRoutine(EntryThatLooksAround), 0);
}

}  // namespace
