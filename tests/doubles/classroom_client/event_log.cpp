/*
 * Appends timestamped lines to one process-wide log file; Write does nothing until Open has
 * succeeded.
 */
#include "tests/doubles/classroom_client/event_log.h"

#include "tests/doubles/classroom_client/protocol.h"

bool EventLog::Open(const std::string& path) {
    // Append-only access sends every write to the end, the share flags let other processes read or
    // delete the file meanwhile, and OPEN_ALWAYS creates it when missing.
    file_.reset(CreateFileA(path.c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file_);
}

void EventLog::Write(const std::string& event) {
    if (!file_) return;
    // One WriteFile per line: an appending write lands whole.
    const std::string line = std::to_string(client_double::ClockMs()) + " " + event + "\n";
    DWORD written = 0;
    WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

EventLog& Log() {
    // A function-local static, made at first use.
    static EventLog log;
    return log;
}
