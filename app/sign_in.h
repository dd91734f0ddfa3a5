// Automatic sign-in: while the main window's switch is on, the classroom
// window's "签到" element is clicked once each time the window comes up.
#pragma once

// The tick of the main window's timer 时钟_检测签到, every 1000 ms.
void OnSignInTimer();
