// Drives the classroom client double (TXEDU.exe) as a separate process: starts
// it with a scenario, sends it commands and reads its log. The commands and
// the log's lines are described in tests/doubles/classroom_client/main.cpp.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

struct ClientLogLine {
    int64_t ms = 0;     // ClientClockMs() when the double wrote it
    std::string event;  // the line after the stamp
};

// The clock of the log's stamps, shared by every process of the session.
int64_t ClientClockMs();

class ClientDouble {
public:
    // The scenario and the log go into folder, which must exist.
    explicit ClientDouble(const std::string& folder);
    ClientDouble(const ClientDouble&) = delete;
    ClientDouble& operator=(const ClientDouble&) = delete;
    ~ClientDouble() { Stop(); }

    // Starts the double with the scenario's commands (one a line) and returns
    // once it has run them; false when it did not start or a command failed.
    // The double ends by itself after lifetimeSeconds (0: its own default of
    // three minutes).
    bool Start(const std::string& scenario, unsigned lifetimeSeconds = 0);
    // Ends the double.
    void Stop();

    // Runs a command in the double and returns its answer (0 for a failure).
    LRESULT Command(const std::string& command);
    // The handle of the double's window of that name; 0 when it has none.
    HWND Window(const std::string& name);
    // Returns once the double has handled every message that this thread
    // posted to its windows before the call.
    bool Sync();

    // The log's complete lines so far.
    std::vector<ClientLogLine> Lines() const;
    // The lines whose event is the given words, alone or followed by more.
    std::vector<ClientLogLine> Events(const std::string& words) const;
    // Waits until at least count lines are Events(words); those lines, or
    // fewer when the time ran out.
    std::vector<ClientLogLine> WaitForEvents(const std::string& words, size_t count,
                                             DWORD timeoutMs) const;
    // The events of Events(words), without their stamps.
    std::vector<std::string> EventTexts(const std::string& words) const;
    // The URLs handed to the double so far, in order.
    std::vector<std::string> Urls() const;
    // The same, waiting until there are at least count of them.
    std::vector<std::string> WaitForUrls(size_t count, DWORD timeoutMs) const;
    // The first line of Events(words), waiting for it; nothing on time-out.
    std::optional<ClientLogLine> WaitForEvent(const std::string& words, DWORD timeoutMs) const;
    // The whole log, for failure messages.
    std::string LogText() const;

    DWORD processId() const { return process_.id(); }
    bool running() const { return process_.running(); }

private:
    std::string folder_, logPath_;
    ChildProcess process_;
    HWND control_ = nullptr;
    unsigned syncs_ = 0;
};

// The command line with which the shell starts the double for a URL, as the
// client's own scheme is registered: "TXEDU.exe" --url "%1".
std::string ClientUrlCommand();
