// The whole program, morvane.exe, run as a student runs it: a copy of it in a
// program folder of the caller's own, started as a process of its own and
// driven only from outside, through its windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"

// The class of every window the program makes from a layout, the titles of
// its main window, its close confirmation and its start-up messages, and the
// guide's name.
inline constexpr char kProgramWindowClass[] = "MorvaneWindow";
inline constexpr char kMainTitle[] = "Morvane";
inline constexpr char kCloseTitle[] = "是否关闭？";
inline constexpr char kErrorTitle[] = "错误";
inline constexpr char kGuideTitle[] = "帮助说明";
inline constexpr char kGuideName[] = "课程表如何使用？.txt";

class ProgramUnderTest {
public:
    // Copies the program built beside the tests into folder, which must exist.
    explicit ProgramUnderTest(const std::string& folder);
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // False when the copy failed or the process did not start. A started
    // program that still runs is ended first.
    bool Start();
    // Ends the program if it still runs.
    void Stop() { process_.Stop(); }

    // A visible top-level window of the program of the framework's class
    // with that title; 0 when there is none.
    HWND Window(const std::string& title) const;
    // The same, waiting for it to show; 0 on time-out or when the program
    // ended meanwhile.
    HWND WaitForWindow(const std::string& title, DWORD timeoutMs) const;
    // The titles of its visible top-level windows, for failure messages.
    std::string VisibleWindows() const;
    // Every window of the process, top-level (hidden too) and children.
    int WindowCount() const;

    // Answers a message window with its button of that caption; true once
    // the window has gone.
    bool Answer(HWND message, const std::string& caption, DWORD timeoutMs) const;
    // Clicks the main window's close button, confirms with OK and waits for
    // the program to end; its exit code, or STILL_ACTIVE.
    DWORD CloseWithOk(HWND mainWindow, DWORD timeoutMs);

    // Waits for the program to end by itself; its exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD timeoutMs) { return process_.WaitForExit(timeoutMs); }
    bool running() const { return process_.running(); }
    DWORD processId() const { return process_.id(); }
    HANDLE handle() const { return process_.handle(); }

    // The program folder's file of that name.
    std::string file(const std::string& name) const { return folder_ + "\\" + name; }

private:
    std::string folder_, exePath_;
    ChildProcess process_;
};

// The first descendant of window with that class (compared without regard
// to case) whose text is exactly text; 0 for none.
HWND FindDescendant(HWND window, const std::string& className, const std::string& text);
// Every descendant of window with that class, in enumeration order.
std::vector<HWND> FindDescendants(HWND window, const std::string& className);

// The main window's close button: the right one of the title bar's two
// picture buttons, which have no caption.
HWND CloseButtonOf(HWND mainWindow);
// The text of a message window's label.
std::string MessageTextOf(HWND message);

// A left click as the mouse gives it (move, press, release), posted to the
// control at a point of its client area; the centre when none is given.
void PostLeftClick(HWND control);
void PostLeftClick(HWND control, int x, int y);
// A left double click posted at a point of the control's client area.
void PostLeftDoubleClick(HWND control, int x, int y);
// Clicks the button of window (at any depth) whose caption is exactly
// caption; false when there is none.
bool ClickButton(HWND window, const std::string& caption);

struct ProcessRecord {
    DWORD id = 0;
    DWORD parentId = 0;
    std::string exeName;
};
// The running processes.
std::vector<ProcessRecord> RunningProcesses();
// The running processes that the given process started, of any name.
std::vector<ProcessRecord> ProcessesStartedBy(DWORD parentId);
// Those of them whose file is named exeName, letter case ignored.
std::vector<ProcessRecord> ProcessesStartedBy(DWORD parentId, const std::string& exeName);
// Ends a process by its id; true when it has ended.
bool EndProcess(DWORD id);
// The command line the process was started with, as it holds it now, up to
// its first zero character (a program may cut its own command line so);
// empty when it cannot be read.
std::string CommandLineOfProcess(DWORD id);
// The title of the first visible top-level window of the process; empty
// when it has none.
std::string WindowTitleOfProcess(DWORD id);
