/*
 * Runs a copy of morvane.exe as a child process and drives it from outside. It finds the program's
 * windows by listing every top-level window and keeping those whose process id, class and title
 * match. It clicks by posting mouse messages and inspects other processes through Toolhelp
 * snapshots and reads of their memory. Start copies the binary into the folder only once, then
 * launches it. CloseWithOk chains a click, a wait for the question, the answer and a wait for
 * exit, giving each of them the full timeout.
 */
#include "tests/support/program_under_test.h"

#include <tlhelp32.h>
#include <winternl.h>

#include "framework/ansi.h"
#include "framework/handles.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait_for.h"
#include "toolkit/windows/files.h"
#include "toolkit/windows/top_level_windows.h"

namespace {

// Window classes compare without regard to case, as Windows compares them.
bool ClassIs(HWND window, const std::string& className) {
    return _stricmp(WindowClassName(window).c_str(), className.c_str()) == 0;
}

// The top-level windows of one process, hidden ones too.
struct ProcessWindows {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM data) {
    auto* collected = reinterpret_cast<ProcessWindows*>(data);
    // EnumWindows lists the top-level windows of every process, hidden ones included; returning
    // TRUE keeps the enumeration going.
    if (WindowProcessId(window) == collected->processId) collected->windows.push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    ProcessWindows collected{processId, {}};
    // A zero id enumerates nothing and gives an empty list.
    if (processId) EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&collected));
    return collected.windows;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

std::vector<HWND> DescendantsOf(HWND window) {
    std::vector<HWND> children;
    // EnumChildWindows visits children at every depth, so this lists every descendant, not just
    // the direct ones.
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

LPARAM CentreOf(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    // For a 100x40 client area this gives (50, 20). These are client coordinates, as mouse
    // messages carry them.
    return MAKELPARAM(client.right / 2, client.bottom / 2);
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(const std::string& folder)
    : folder_(folder), exePath_(folder + "\\morvane.exe") {}

bool ProgramUnderTest::Start() {
    // Ends any earlier run first, so calling Start again restarts the program.
    process_.Stop();
    // Copies only when the folder has no exe yet. With TRUE, CopyFileA refuses to overwrite, so an
    // exe already in the folder is kept.
    if (!FileExists(exePath_) &&
        !CopyFileA(TestBinary("morvane.exe").c_str(), exePath_.c_str(), TRUE)) {
        return false;
    }
    // Started from elsewhere, as from a shortcut: the program finds its
    // folder itself.
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    // Quoted so that a folder with spaces stays one argument.
    return process_.Start("\"" + exePath_ + "\"", system);
}

HWND ProgramUnderTest::Window(const std::string& title) const {
    for (HWND window : TopLevelWindowsOf(process_.id())) {
        // Hidden windows and windows of other classes are passed over even when their title
        // matches.
        if (IsWindowVisible(window) && ClassIs(window, kProgramWindowClass) &&
            WindowTitle(window) == title) {
            return window;
        }
    }
    return nullptr;
}

HWND ProgramUnderTest::WaitForWindow(const std::string& title, DWORD timeoutMs) const {
    HWND found = nullptr;
    // The wait also stops when the program ends, returning null at once instead of waiting out
    // timeoutMs. found is set inside the predicate, so the last look is what is returned.
    WaitFor([&] { return (found = Window(title)) != nullptr || !running(); }, timeoutMs);
    return found;
}

std::string ProgramUnderTest::VisibleWindows() const {
    std::string titles;
    for (HWND window : TopLevelWindowsOf(process_.id())) {
        if (!IsWindowVisible(window)) continue;
        titles += (titles.empty() ? "" : ", ") + WindowClassName(window) + " \"" +
                  WindowTitle(window) + "\"";
    }
    return titles.empty() ? "no visible window" : titles;
}

int ProgramUnderTest::WindowCount() const {
    int count = 0;
    for (HWND window : TopLevelWindowsOf(process_.id())) {
        // Each top-level window counts itself plus all its descendants; hidden top-level windows
        // count too.
        count += 1 + static_cast<int>(DescendantsOf(window).size());
    }
    return count;
}

bool ProgramUnderTest::Answer(HWND message, const std::string& caption, DWORD timeoutMs) const {
    // ClickButton only posts the click, so the wait for the window to go is what shows the answer
    // was handled. The result is false when no button has that caption or the window outlives
    // timeoutMs.
    return ClickButton(message, caption) && WaitFor([&] { return !IsWindow(message); }, timeoutMs);
}

DWORD ProgramUnderTest::CloseWithOk(HWND mainWindow, DWORD timeoutMs) {
    PostLeftClick(CloseButtonOf(mainWindow));
    // If the question never shows, no answer is sent and the exit wait alone decides.
    HWND question = WaitForWindow(kCloseTitle, timeoutMs);
    if (question) Answer(question, "确定", timeoutMs);
    return WaitForExit(timeoutMs);
}

HWND CloseButtonOf(HWND mainWindow) {
    HWND rightmost = nullptr;
    LONG right = LONG_MIN;
    // Among the buttons without a caption, the one whose right edge (in screen coordinates) is
    // greatest wins: with edges at 780 and 800, the second.
    for (HWND button : FindDescendants(mainWindow, "Button")) {
        RECT rect{};
        GetWindowRect(button, &rect);
        if (WindowTitle(button).empty() && rect.right > right) {
            right = rect.right;
            rightmost = button;
        }
    }
    return rightmost;
}

std::string MessageTextOf(HWND message) {
    // The shape boxes round the buttons are labels without text.
    for (HWND label : FindDescendants(message, "Static")) {
        const std::string text = WindowTitle(label);
        if (!text.empty()) return text;
    }
    return "";
}

HWND FindDescendant(HWND window, const std::string& className, const std::string& text) {
    for (HWND child : DescendantsOf(window)) {
        // The first match in enumeration order, by both class and exact text.
        if (ClassIs(child, className) && WindowTitle(child) == text) return child;
    }
    return nullptr;
}

std::vector<HWND> FindDescendants(HWND window, const std::string& className) {
    std::vector<HWND> found;
    for (HWND child : DescendantsOf(window)) {
        if (ClassIs(child, className)) found.push_back(child);
    }
    return found;
}

void PostLeftClick(HWND control) {
    const LPARAM at = CentreOf(control);
    // LOWORD and HIWORD unpack what CentreOf packed, so a centre of (50, 20) is posted as x 50, y
    // 20.
    PostLeftClick(control, LOWORD(at), HIWORD(at));
}

void PostLeftClick(HWND control, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(control, WM_MOUSEMOVE, 0, at);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
}

void PostLeftDoubleClick(HWND control, int x, int y) {
    // Windows delivers a double click as down, up, double-click, up; this posts the same four
    // after the move.
    PostLeftClick(control, x, y);
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
}

bool ClickButton(HWND window, const std::string& caption) {
    HWND button = FindDescendant(window, "Button", caption);
    if (!button) return false;
    PostLeftClick(button);
    return true;
}

std::vector<ProcessRecord> RunningProcesses() {
    std::vector<ProcessRecord> processes;
    // A snapshot of every process at this moment; an empty list when it cannot be taken.
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return processes;
    PROCESSENTRY32 entry{};
    // Process32First fails unless dwSize is set first.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.szExeFile});
    }
    return processes;
}

std::vector<ProcessRecord> ProcessesStartedBy(DWORD parentId) {
    std::vector<ProcessRecord> children;
    for (ProcessRecord& process : RunningProcesses()) {
        // The id check drops a process recorded as its own parent, as the idle process (id 0) is
        // when parentId is 0.
        if (process.parentId == parentId && process.id != parentId) {
            children.push_back(std::move(process));
        }
    }
    return children;
}

std::vector<ProcessRecord> ProcessesStartedBy(DWORD parentId, const std::string& exeName) {
    std::vector<ProcessRecord> named;
    for (ProcessRecord& process : ProcessesStartedBy(parentId)) {
        // Compared without regard to case, so "TXEDU.EXE" matches "txedu.exe".
        if (_stricmp(process.exeName.c_str(), exeName.c_str()) == 0) {
            named.push_back(std::move(process));
        }
    }
    return named;
}

bool EndProcess(DWORD id) {
    UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    if (!process) return false;
    // Exit code 1. Only the wait of up to five seconds tells whether the process has really ended.
    TerminateProcess(process.get(), 1);
    return WaitForSingleObject(process.get(), 5000) == WAIT_OBJECT_0;
}

std::string CommandLineOfProcess(DWORD id) {
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
    if (!process) return "";
    // The command line lives in the process's parameters, which its
    // environment block names.
    PROCESS_BASIC_INFORMATION basic{};
    ULONG length = 0;
    // Gives the address of the other process's PEB; a nonzero NTSTATUS means failure.
    if (NtQueryInformationProcess(process.get(), ProcessBasicInformation, &basic, sizeof(basic),
                                  &length) != 0) {
        return "";
    }
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    // The PEB and the parameters block live in the other process, so each must be read with
    // ReadProcessMemory; the pointer in one leads to the next.
    if (!ReadProcessMemory(process.get(), basic.PebBaseAddress, &peb, sizeof(peb), nullptr) ||
        !ReadProcessMemory(process.get(), peb.ProcessParameters, &parameters, sizeof(parameters),
                           nullptr)) {
        return "";
    }
    // Length counts bytes, so 40 bytes make 20 wide characters. An empty command line gives empty
    // text.
    std::wstring text(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (text.empty() || !ReadProcessMemory(process.get(), parameters.CommandLine.Buffer, &text[0],
                                           parameters.CommandLine.Length, nullptr)) {
        return "";
    }
    // wcsnlen stops at the first zero character, so a command line that the process cut with a
    // zero ends there.
    return WideToAnsi(text.c_str(), wcsnlen(text.c_str(), text.size()));
}

std::string WindowTitleOfProcess(DWORD id) {
    for (HWND window : TopLevelWindowsOf(id)) {
        // The first visible window in enumeration order.
        if (IsWindowVisible(window)) return WindowTitle(window);
    }
    return "";
}
