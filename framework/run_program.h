// Starting another program.
#pragma once

#include <windows.h>

#include <string>

// Starts a command line as CreateProcessA does without an application name
// (the program is looked for as Windows does, the search path included),
// its window shown normally, and waits up to readyWaitMs for it to be ready
// for input; it does not wait for it to end. True when it was started.
bool RunProgram(const std::string& commandLine, DWORD readyWaitMs = 1000);
