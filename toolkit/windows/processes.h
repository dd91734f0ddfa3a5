// Looking for running processes.
#pragma once

#include <string>

// True when a running process has exactly this executable file name (no
// path). Unless caseSensitive, ASCII letters compare without regard to case.
bool ProcessExists(const std::string& exeName, bool caseSensitive = false);
