// Dispatching the calling thread's pending window messages.
#pragma once

// Dispatches every message already waiting in the calling thread's queue and
// returns how many were dispatched. A WM_QUIT is left in the queue, for the
// message loop it was meant for, and ends the dispatching.
int ProcessEvents();

// True when a WM_QUIT waits in the calling thread's queue.
bool QuitIsPending();
