// Mouse actions performed by posting a window the messages it would
// receive; no real pointer moves and no input is synthesised.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

// PostMessageA with 32-bit wParam and lParam; true when it was posted.
bool PostMsg(HWND window, UINT message, uint32_t wParam, uint32_t lParam);

// Buttons: 0 or 1 left, 2 right, 3 middle, 4 one wheel step away from the
// user, 5 one toward the user, any other only moves the pointer. Actions
// (buttons 0 to 3): 0 or 1 click, 2 double click, 3 press, 4 release, any
// other none. x and y are in the window's coordinates as the caller measures
// them. Every argument may be left out and is then 0, so a window of 0 is
// the desktop window. True when every message of the action was posted:
// false, for instance, once the window has been destroyed.
bool PostMouseAction(HWND window = nullptr, int32_t x = 0, int32_t y = 0, int32_t button = 0,
                     int32_t action = 0);

// The same, with its own defaults: a window of 0 is the desktop window, an
// omitted x or y is 2, an omitted button or action 0.
bool PostMouseActionBody(std::optional<HWND> window = std::nullopt,
                         std::optional<int32_t> x = std::nullopt,
                         std::optional<int32_t> y = std::nullopt,
                         std::optional<int32_t> button = std::nullopt,
                         std::optional<int32_t> action = std::nullopt);

namespace mouse_actions_detail {
// How PostMsg posts; a test replaces it to see messages for windows it does
// not own.
extern BOOL(WINAPI* postMessage)(HWND, UINT, WPARAM, LPARAM);
}  // namespace mouse_actions_detail
