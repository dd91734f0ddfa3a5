// How tests and the shell's URL hand-off talk to a running classroom client
// double. Shared by the double and by the tests' ClientDouble helper.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace client_double {

// The double's message-only control window; its title is the process id in
// decimal, so that a test finds the double it started.
inline constexpr char kControlClass[] = "MorvaneClientDoubleControl";

// WM_COPYDATA with this dwData carries one command line (no terminating
// zero is needed). The reply is 0 for a command that failed; otherwise 1,
// or the asked-for window handle for "handle NAME".
inline constexpr ULONG_PTR kCommandData = 0x4D435244;  // "MCRD"

// Sends one command to a double's control window and waits (up to ten
// seconds) for its reply; false when the window did not answer.
inline bool SendCommand(HWND control, const std::string& command, LRESULT& reply) {
    COPYDATASTRUCT data{};
    data.dwData = kCommandData;
    data.cbData = static_cast<DWORD>(command.size());
    data.lpData = const_cast<char*>(command.data());
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                             10000, &answer)) {
        return false;
    }
    reply = static_cast<LRESULT>(answer);
    return true;
}

// Posted to the control window with a number in wParam; the double logs
// "sync <number>". Messages posted earlier by the same thread to the double's
// windows have been handled by then.
inline constexpr UINT kSyncMessage = WM_APP + 0x51;

// Milliseconds of a clock that every process of a session shares, for the
// stamps at the start of each log line.
inline int64_t ClockMs() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency.QuadPart * 1000 +
           counter.QuadPart % frequency.QuadPart * 1000 / frequency.QuadPart;
}

}  // namespace client_double
