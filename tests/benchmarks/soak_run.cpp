// A soak run of the whole program: morvane.exe beside the classroom client
// double, whose classroom window comes up with a sign-in prompt and goes
// again every few seconds, for a few minutes. It prints, at the start, now
// and then and at the end, what could grow with the cycles: the program's
// working set, the resident and data memory of its Linux process under Wine
// (/proc/PID/status), the number of its windows, and the sign-ins and clicks
// the double has seen. (Under Wine the GDI and USER object counts, handle
// counts and private bytes read 0, so they are not shown.)
//
//   soak_run.exe [minutes] [seconds per cycle]
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/classroom_client.h"
#include "tests/support/client_double.h"
#include "tests/support/program_under_test.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/url_scheme.h"
#include "tests/support/wait_for.h"

namespace {

constexpr DWORD kTimeoutMs = 20000;

// The classroom window at (200, 150), its prompt's box at (300, 250).
constexpr char kScenario[] =
    "window main main\n"
    "show main\n"
    "window room classroom 200 150 400 300\n"
    "element room 300 250 80 31 签到\n";

// The Linux process that runs the program file at path: the one whose
// command line names the file's folder and the file. Wine shows the Linux
// file system as drive Z:.
std::string LinuxProcessFolder(const std::string& folderName) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    std::string match;
    do {
        const std::string name = found.cFileName;
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string folder = "Z:\\proc\\" + name;
        const std::string command = ReadTestFile(folder + "\\cmdline");
        if (command.find(folderName) != std::string::npos &&
            command.find("morvane.exe") != std::string::npos) {
            match = folder;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return match;
}

// A "Name:   123 kB" line of /proc/PID/status, in kB; -1 when missing.
long StatusKb(const std::string& status, const char* key) {
    const size_t at = status.find(std::string("\n") + key + ":");
    if (at == std::string::npos) return -1;
    return std::strtol(status.c_str() + at + std::strlen(key) + 2, nullptr, 10);
}

struct Figures {
    double seconds = 0;
    int cycles = 0;
    size_t signIns = 0, clicks = 0;
    int windows = 0;
    double workingSetMb = 0;
    long rssKb = -1, dataKb = -1;
};

void Print(const char* label, const Figures& f) {
    std::printf("%-6s %7.0f %7d %9zu %7zu %8d %12.1f %9ld %9ld\n", label, f.seconds, f.cycles,
                f.signIns, f.clicks, f.windows, f.workingSetMb, f.rssKb, f.dataKb);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 3.0;
    const DWORD cycleMs = static_cast<DWORD>((argc > 2 ? std::atof(argv[2]) : 4.0) * 1000);

    ScratchFolder folder("morvane-soak");
    ScratchFolder clientFolder("morvane-soak-client");
    // The guide is there already, so the first start asks nothing.
    WriteTestFile(folder.file(kGuideName), "guide");
    RegisteredUrlScheme scheme(kCourseUrlScheme, ClientUrlCommand());
    ClientDouble client(clientFolder.path());
    // The double outlives the run, whose end it must not decide.
    if (!client.Start(kScenario, static_cast<unsigned>(minutes * 60) + 120)) {
        std::printf("the client double did not start\n%s", client.LogText().c_str());
        return 1;
    }
    ProgramUnderTest program(folder.path());
    if (!program.Start()) {
        std::printf("morvane.exe did not start\n");
        return 1;
    }
    HWND main = program.WaitForWindow(kMainTitle, kTimeoutMs);
    if (!main) {
        std::printf("no main window: %s\n", program.VisibleWindows().c_str());
        return 1;
    }
    const std::string folderName = folder.path().substr(folder.path().find_last_of('\\') + 1);
    const std::string linuxProcess = LinuxProcessFolder(folderName);

    const ULONGLONG start = GetTickCount64();
    auto measure = [&](int cycles) {
        Figures f;
        f.seconds = static_cast<double>(GetTickCount64() - start) / 1000.0;
        f.cycles = cycles;
        f.signIns = client.Events("signed-in room").size();
        f.clicks = client.Events("mouse room WM_LBUTTONDOWN").size();
        f.windows = program.WindowCount();
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        if (GetProcessMemoryInfo(program.handle(), &memory, sizeof(memory))) {
            f.workingSetMb = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
        }
        if (!linuxProcess.empty()) {
            const std::string status = "\n" + ReadTestFile(linuxProcess + "\\status");
            f.rssKb = StatusKb(status, "VmRSS");
            f.dataKb = StatusKb(status, "VmData");
        }
        return f;
    };

    std::printf("soak: %.1f min, the classroom window up and down every %.1f s\n", minutes,
                cycleMs / 1000.0);
    std::printf("Linux process: %s\n",
                linuxProcess.empty() ? "not found" : linuxProcess.c_str() + 2);
    std::printf("%-6s %7s %7s %9s %7s %8s %12s %9s %9s\n", "", "seconds", "cycles", "sign-ins",
                "clicks", "windows", "working set", "VmRSS", "VmData");
    std::printf("%-6s %7s %7s %9s %7s %8s %12s %9s %9s\n", "", "", "", "", "", "", "MB", "kB",
                "kB");
    const Figures first = measure(0);
    Print("start", first);

    const ULONGLONG end = start + static_cast<ULONGLONG>(minutes * 60000);
    ULONGLONG nextReport = GetTickCount64() + 30000;
    int cycles = 0;
    // The first sign-in loads what the accessibility calls need, once; the
    // growth that matters is the one after it.
    Figures warm;
    bool warmed = false;
    while (GetTickCount64() < end && program.running() && client.running()) {
        // Up for half a cycle, or until the prompt has been answered and a
        // moment more; then down for the other half, long enough for the
        // program's once-a-second tick to see it gone.
        const ULONGLONG up = GetTickCount64();
        const size_t before = client.Events("signed-in room").size();
        client.Command("show room");
        client.WaitForEvents("signed-in room", before + 1, cycleMs / 2);
        WaitFor([&] { return GetTickCount64() - up >= cycleMs / 2; }, cycleMs);
        client.Command("hide room");
        const ULONGLONG down = GetTickCount64();
        WaitFor([&] { return GetTickCount64() - down >= cycleMs / 2; }, cycleMs);
        ++cycles;
        if (GetTickCount64() >= nextReport) {
            const Figures now = measure(cycles);
            Print("", now);
            if (!warmed) {
                warm = now;
                warmed = true;
            }
            nextReport += 30000;
        }
    }
    const Figures last = measure(cycles);
    Print("end", last);
    if (!program.running() || !client.running()) {
        std::printf("the run was cut short: %s ended\n",
                    program.running() ? "the client double" : "morvane.exe");
        return 1;
    }
    std::printf(
        "growth: working set %+.1f MB, VmRSS %+ld kB, VmData %+ld kB, windows %+d over "
        "%d cycles\n",
        last.workingSetMb - first.workingSetMb, last.rssKb - first.rssKb,
        last.dataKb - first.dataKb, last.windows - first.windows, cycles);
    if (warmed) {
        std::printf(
            "after the first report: working set %+.1f MB, VmRSS %+ld kB, VmData %+ld kB, "
            "windows %+d over %d cycles\n",
            last.workingSetMb - warm.workingSetMb, last.rssKb - warm.rssKb,
            last.dataKb - warm.dataKb, last.windows - warm.windows, cycles - warm.cycles);
    }

    const ULONGLONG closing = GetTickCount64();
    const DWORD code = program.CloseWithOk(main, kTimeoutMs);
    std::printf("closed with OK: exit code %lu after %.1f s\n", code,
                static_cast<double>(GetTickCount64() - closing) / 1000.0);
    return program.running() ? 1 : 0;
}
