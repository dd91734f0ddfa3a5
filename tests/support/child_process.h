// A process a test starts; ended and closed when the owner goes.
#pragma once

#include <windows.h>

#include <string>

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    // Starts a command line; false when CreateProcessA fails.
    bool Start(const std::string& commandLine, const std::string& workingFolder = "");

    bool running() const;
    DWORD id() const { return info_.dwProcessId; }
    HANDLE handle() const { return info_.hProcess; }
    // Waits for the process to end by itself; its exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD timeoutMs);
    // Ends the process (if it still runs) and closes its handles.
    void Stop();

private:
    PROCESS_INFORMATION info_{};
};
