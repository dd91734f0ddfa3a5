/*
 * Owns one started process through its PROCESS_INFORMATION. Start creates the process, running and
 * WaitForExit poll or wait on its handle, and Stop terminates it if it is still alive and closes
 * both handles. A move takes the other object's handles and zeroes them there, so only one object
 * owns each handle.
 */
#include "tests/support/child_process.h"

#include <utility>
#include <vector>

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : info_(std::exchange(other.info_, PROCESS_INFORMATION{})) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        Stop();
        info_ = std::exchange(other.info_, PROCESS_INFORMATION{});
    }
    return *this;
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const std::string& commandLine, const std::string& workingFolder) {
    Stop();
    // CreateProcessA may write into its command-line buffer, so the string is copied into a
    // writable, null-terminated vector.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                          &info_) != 0;
}

bool ChildProcess::running() const {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD ChildProcess::WaitForExit(DWORD timeoutMs) {
    if (!info_.hProcess) return 0;
    // A timeout or a failed wait both give STILL_ACTIVE.
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

void ChildProcess::Stop() {
    if (info_.hProcess) {
        if (running()) {
            TerminateProcess(info_.hProcess, 1);
            // Waits up to 5 s for the terminated process to be gone before its handle is closed.
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hProcess);
    }
    if (info_.hThread) CloseHandle(info_.hThread);
    // Zeroed so a second Stop, or the destructor after it, finds no handles to close.
    info_ = PROCESS_INFORMATION{};
}
