// Where the test programs and the doubles built beside them live.
#pragma once

#include <string>

// The folder of the running test program, without a closing backslash.
std::string TestBinDirectory();

// The path of a program built into the same folder, such as "idle_process.exe".
std::string TestBinary(const std::string& fileName);
