// Waiting for a condition that another process brings about.
#pragma once

#include <windows.h>

#include <functional>

// Sleeps about 10 ms, answering meanwhile the messages other threads send to
// this one's windows (their window changes may wait on them).
void PauseBriefly();

// Tests the condition until it holds or the time is up; its last answer.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs);
