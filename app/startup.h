// The program's start-up: the classroom client must run and be logged in;
// on the first start the guide to the schedule files is written and shown;
// then the main window is loaded.
#pragma once

#include <windows.h>

#include <string>

// The guide beside the program: its folder followed by "\课程表如何使用？.txt".
std::string GuidePath();

// The client's login window, hidden ones too; 0 when there is none.
HWND FindClientLoginWindow();

// The checks, each once, and the first start's guide; ends with the main
// window loaded (not waited for), or with no window at all when a check
// failed or the student did not confirm the guide. Always 0.
int StartupRoutine();
