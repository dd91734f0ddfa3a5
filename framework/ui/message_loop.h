// The program's message loop, which runs while any window that LoadWindow
// made still exists.
#pragma once

// Returns at once when no such window exists. Otherwise takes every message
// from the thread's queue and dispatches it, until the last of those windows
// has been destroyed (or a WM_QUIT arrives); windows destroyed before the
// loop started do not count. Returns the WM_QUIT's exit code.
int RunMessageLoop();

// True once the program is shutting down: EndProgram was called, or the
// message loop has seen its last window go (its WM_QUIT is on the way) or
// has returned. A handler waiting in a nested loop checks it to stop
// waiting. False again when a new message loop starts.
bool ProgramIsEnding();

// The program starts to end at once, before the handlers on the stack have
// returned: every handler waiting in a nested loop sees ProgramIsEnding()
// and stops waiting. The message loop still ends only when the last window
// is gone; the caller sees to that.
void EndProgram();

// How many windows made by LoadWindow exist now.
int LoadedWindowCount();

// Destroys every such window that still exists, newest first; their
// will-be-destroyed events run. For the program's end.
void DestroyEveryForm();
