/*
 * Lists top-level windows through EnumWindows. The caller's vector travels in the LPARAM to a
 * callback, which appends a record per window with its ids, title and class name.
 */
#include "toolkit/windows/top_level_windows.h"

#include "framework/ui/placement.h"

int ListTopLevelWindows(std::vector<WindowInfo>& list) {
    // The EnumWindows result is ignored, and the count includes records the list held before.
    EnumWindows(EnumWindowsCallback, reinterpret_cast<LPARAM>(&list));
    return static_cast<int>(list.size());
}

BOOL CALLBACK EnumWindowsCallback(HWND window, LPARAM list) {
    AppendWindowRecord(window, reinterpret_cast<std::vector<WindowInfo>*>(list));
    // Returning TRUE keeps the enumeration going until every window is visited.
    return TRUE;
}

void AppendWindowRecord(HWND window, std::vector<WindowInfo>* list) {
    WindowInfo& record = list->emplace_back();
    record.handle = window;
    record.processId = WindowProcessId(window);
    record.threadId = WindowThreadId(window);
    record.title = WindowTitle(window);
    record.className = WindowClassName(window);
}

uint32_t WindowProcessId(HWND window) {
    DWORD processId = 0;
    // The call returns the thread id and writes the process id here.
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

uint32_t WindowThreadId(HWND window) {
    DWORD unused = 0;
    return GetWindowThreadProcessId(window, &unused);
}

// A window that went away meanwhile has no title.
std::string WindowTitle(HWND window) { return WindowText(window); }

std::string WindowClassName(HWND window) {
    // 50 bytes with the terminator: a longer name comes back as its first 49.
    char buffer[50];
    const int copied = GetClassNameA(window, buffer, sizeof(buffer));
    // GetClassNameA returns 0 on failure, which gives an empty name.
    return std::string(buffer, copied > 0 ? static_cast<size_t>(copied) : 0);
}
