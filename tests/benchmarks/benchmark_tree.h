// What the accessibility benchmarks share: a classroom-sized tree, a clock
// in milliseconds and the time of one cross-process call.
#pragma once

#include <windows.h>

#include <string>

// Milliseconds from the performance counter.
double NowMs();

// A tree description (tests/doubles/accessible_tree.h) of the given number
// of elements below the root, filled level by level: each container holds
// three full objects and five simple children, and the sixth level has no
// children. objects and deepest receive the number of full objects and the
// depth of the deepest element.
std::string BenchmarkTreeDescription(int elements, int& objects, int& deepest);

// The mean time of one call to the window's accessible object, asking for
// its name: directly through IAccessible, and late-bound by name through
// IDispatch.
void TimeSingleCalls(HWND window, int calls, double& directMs, double& lateBoundMs);
