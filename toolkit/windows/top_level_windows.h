// Listing the desktop's top-level windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct WindowInfo {
    HWND handle = nullptr;
    uint32_t processId = 0;
    uint32_t threadId = 0;
    std::string title;
    std::string className;  // at most 49 bytes
};

// Appends one record per top-level window, in EnumWindows order, after the
// records the list already holds; returns the number of records it holds.
int ListTopLevelWindows(std::vector<WindowInfo>& list);

BOOL CALLBACK EnumWindowsCallback(HWND window, LPARAM list);
void AppendWindowRecord(HWND window, std::vector<WindowInfo>* list);

uint32_t WindowProcessId(HWND window);
uint32_t WindowThreadId(HWND window);
std::string WindowTitle(HWND window);
std::string WindowClassName(HWND window);
