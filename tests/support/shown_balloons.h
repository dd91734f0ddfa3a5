// The balloons that the notification area shows now, seen from any process.
// The shell shows each as a visible top-level tooltip window with the
// balloon style: Wine's explorer makes it about two seconds after a program
// asks for it and keeps it at least ten seconds.
#pragma once

#include <windows.h>

#include <vector>

std::vector<HWND> ShownBalloons();
