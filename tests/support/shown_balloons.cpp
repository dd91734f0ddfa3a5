/*
 * Lists the balloons on screen now: it walks every top-level window with EnumWindows and keeps the
 * visible tooltip-class windows whose style has the balloon bit.
 */
#include "tests/support/shown_balloons.h"

#include <commctrl.h>

#include "toolkit/windows/top_level_windows.h"

namespace {

BOOL CALLBACK CollectBalloon(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && WindowClassName(window) == TOOLTIPS_CLASSA &&
        (GetWindowLongPtrA(window, GWL_STYLE) & TTS_BALLOON)) {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    }
    // Returning TRUE keeps the walk going, so every balloon is collected, not only the first.
    return TRUE;
}

}  // namespace

std::vector<HWND> ShownBalloons() {
    std::vector<HWND> balloons;
    EnumWindows(CollectBalloon, reinterpret_cast<LPARAM>(&balloons));
    return balloons;
}
