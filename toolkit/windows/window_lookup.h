// Finding, testing and closing windows.
#pragma once

#include <windows.h>

#include <string>

// FindWindowExA(parent, childAfter, className, title); an empty class name
// or title matches any. With no parent the top-level windows are searched
// from the top of the z-order, hidden ones too. 0 when none matches.
HWND FindWindowByClassTitle(HWND parent, HWND childAfter, const std::string& className,
                            const std::string& title);

// IsWindowVisible, unchanged: 1 for a visible window, 0 otherwise.
int IsVisible(HWND window);

// Posts WM_CLOSE (0, 0) and returns at once.
void CloseWindowAsync(HWND window);
