// Whether the program is on its way out, for work that waits while it
// dispatches messages and must not outlive the program's windows.
#pragma once

// True once the program has been marked as ending, or while a WM_QUIT waits
// in the calling thread's queue for the message loop to end on.
bool ProgramIsEnding();

// Marks the program as ending (the message loop does so when its last window
// is gone) or, with false, clears the mark.
void SetProgramEnding(bool ending);
