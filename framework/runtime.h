// The program's start and end around its entry routine.
#pragma once

// The framework's own start, the first thing the entry routine does: the
// current folder becomes the program's folder and OLE is initialised for
// the thread (a single-threaded apartment), for the COM objects the program
// uses. True when OLE could be initialised.
bool InitialiseRuntime();

// A routine to run once when the program ends, after the entry routine has
// returned; routines run in the reverse order of registration.
void RegisterExitRoutine(void (*routine)());

// Runs the entry routine and then ends the program's framework: windows
// still open are destroyed (their will-be-destroyed events run), then the
// exit routines run and OLE is uninitialised. Returns the entry routine's
// result, the process's exit code.
int RunEntryRoutine(int (*entry)());
