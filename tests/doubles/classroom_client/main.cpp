// A stand-in for the classroom client, built as TXEDU.exe, for tests that
// drive the program against it as a separate process.
//
//   TXEDU.exe --log FILE [--scenario FILE] [--lifetime SECONDS]
//       Runs as the client until it is ended, or given the command "quit",
//       or for at most SECONDS (three minutes by default), so that a
//       forgotten double does not linger. Every event is appended to FILE.
//   TXEDU.exe --url URL
//       How the shell starts it for the course URL scheme: hands the URL to
//       the running double, which logs it, and exits (1 when none runs).
//
// A scenario is a file of commands, one a line; blank lines and lines that
// start with "#" are skipped. The same commands can be sent while the double
// runs (see protocol.h). Boxes are LEFT TOP WIDTH HEIGHT in screen pixels.
//
//   window NAME KIND [BOX]     a hidden top-level window of class TXGuiFoundation,
//                              frameless; KIND login ("登录 - 腾讯课堂"), main
//                              ("腾讯课堂") or classroom (no title). Default box
//                              100 100 400 300.
//   show NAME | hide NAME | destroy NAME
//                              (shown without being activated: under Wine with
//                              no window manager, hiding an active window waits
//                              two seconds for one)
//   move NAME BOX
//   close NAME hide|destroy|ignore [at N]
//                              what a WM_CLOSE does (default hide); with
//                              "at N" the requests before the N-th are ignored
//   element NAME BOX [TEXT]    adds a push button named TEXT (the rest of the
//                              line, blanks included) below the root of the
//                              window's accessible tree
//   tree NAME DESCRIPTION      replaces the window's tree: the description
//                              format of tests/doubles/accessible_tree.h, its
//                              elements separated by ";"
//   clear-elements NAME        leaves the tree its root alone
//   after MS COMMAND...        runs the command MS milliseconds later
//   after-calls NAME N COMMAND...
//                              runs the command once the window's tree has
//                              answered N more calls (as counted by
//                              QueryAccessibleTree's total), between that call
//                              and the next: "after-calls room 5 destroy room"
//                              closes the classroom in the middle of a listing
//   on-url COMMAND...          runs the command whenever a URL arrives, as the
//                              client opens the course (for example "show room")
//   handle NAME                answers the window's handle
//   quit
//   url URL, url-argument ARG  what the hand-off of the shell's URL sends
//
// Every window serves its tree (a bare root until elements are added) and
// answers the tree's control messages, so that QueryAccessibleTree counts
// the calls it received.
//
// Log lines are "<ms> <event>", ms from a clock all processes share:
//   started PID | ready | error REASON: COMMAND | ended
//   created NAME KIND 0xHANDLE | shown NAME | hidden NAME | destroyed NAME
//   close NAME WPARAM LPARAM posted|sent hide|destroy|ignore
//   mouse NAME WM_... WPARAM X Y      (X and Y the signed words of lParam)
//   signed-in NAME N                  a left click at one point inside element
//                                     N of the tree (the root is 0, its first
//                                     element 1), which is named "签到"
//   getobject NAME OBJID              before the tree answers it
//   url URL | url-argument ARG        a URL handed over by the shell, and any
//                                     further argument it came with
//   sync N                            (see protocol.h)
#include <windows.h>
#include <objbase.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/doubles/classroom_client/client.h"
#include "tests/doubles/classroom_client/event_log.h"
#include "tests/doubles/classroom_client/protocol.h"

namespace {

constexpr UINT kDefaultLifetimeMs = 3 * 60 * 1000;

bool SendCommand(HWND control, const std::string& command) {
    LRESULT reply = 0;
    return client_double::SendCommand(control, command, reply) && reply != 0;
}

// The shell's hand-off: the URL and any further argument go to the client
// that already runs, as a single-instance program passes them on.
int HandOverUrl(int first, int argc, char** argv) {
    const HWND control =
        FindWindowExA(HWND_MESSAGE, nullptr, client_double::kControlClass, nullptr);
    if (!control) return 1;
    bool ok = SendCommand(control, std::string("url ") + argv[first]);
    for (int i = first + 1; i < argc; ++i) {
        ok = SendCommand(control, std::string("url-argument ") + argv[i]) && ok;
    }
    return ok ? 0 : 1;
}

bool RunScenario(Client& client, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log().Write("error cannot read scenario: " + path);
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        if (!client.Execute(line)) return false;
    }
    return true;
}

int RunWindows(const std::string& scenarioPath, UINT lifetimeMs) {
    Client client;
    if (!client.Start()) {
        Log().Write("error cannot make the control window");
        return 3;
    }
    if (!scenarioPath.empty() && !RunScenario(client, scenarioPath)) return 2;
    SetTimer(nullptr, 0, lifetimeMs, nullptr);
    Log().Write("ready");
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr) break;  // the lifetime is up
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Log().Write("ended");
    return 0;
}

int RunClient(const std::string& logPath, const std::string& scenarioPath, UINT lifetimeMs) {
    if (!Log().Open(logPath)) return 3;
    Log().Write("started " + std::to_string(GetCurrentProcessId()));
    // The virtual display's pointer rests at its centre, and a window shown
    // under it gets real mouse moves; parked in the corner it stays out of
    // the windows' way, so that the log holds only the mouse messages posted
    // to them.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The accessible trees are COM objects of this thread's apartment.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 3;
    const int code = RunWindows(scenarioPath, lifetimeMs);
    CoUninitialize();
    return code;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::string logPath, scenarioPath;
    UINT lifetimeMs = kDefaultLifetimeMs;
    for (int i = 1; i < __argc; ++i) {
        const std::string argument = __argv[i];
        if (argument == "--url" && i + 1 < __argc) return HandOverUrl(i + 1, __argc, __argv);
        if (argument == "--log" && i + 1 < __argc) {
            logPath = __argv[++i];
        } else if (argument == "--scenario" && i + 1 < __argc) {
            scenarioPath = __argv[++i];
        } else if (argument == "--lifetime" && i + 1 < __argc) {
            const long seconds = std::strtol(__argv[++i], nullptr, 10);
            if (seconds <= 0 || seconds > 24 * 60 * 60) return 2;
            lifetimeMs = static_cast<UINT>(seconds) * 1000;
        } else {
            return 2;
        }
    }
    if (logPath.empty()) return 2;
    return RunClient(logPath, scenarioPath, lifetimeMs);
}
