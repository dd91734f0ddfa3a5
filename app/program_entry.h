// The program's entry routine, which the framework runs once after its own
// start, and the hook that start-up offers.
#pragma once

// Starts the framework, makes the globals (released at exit by FreeGlobals),
// runs the start-up and then the message loop, which ends with the last
// window. Always 0.
int ProgramEntry();

// A place for work before the start-up checks; there is none. Always 0.
int StartupHook();
void StartupHookBody();
