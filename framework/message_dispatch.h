// The one place where a message taken from the queue is handed on, shared by
// the message loops and ProcessEvents.
#pragma once

#include <windows.h>

// Translates and dispatches one message taken from the thread's queue; the
// keys of the windows built from layouts are handled as in dialog boxes.
void DispatchQueuedMessage(MSG& msg);
