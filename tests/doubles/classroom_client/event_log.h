// The double's log: one line per event, "<ClockMs> <event>", appended and
// flushed at once so that a test can read it while the double runs.
#pragma once

#include <string>

#include "framework/handles.h"

class EventLog {
public:
    // False when the file cannot be opened for appending.
    bool Open(const std::string& path);
    void Write(const std::string& event);

private:
    UniqueHandle file_;
};

// The one log of the process.
EventLog& Log();
