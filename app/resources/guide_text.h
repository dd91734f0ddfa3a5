// The guide to the schedule files that the program writes beside itself on
// its first start, opened in Notepad for the student.
#pragma once

#include <string>

// The guide's bytes (GBK): 51 lines, each ended by CR LF.
std::string GuideText();
