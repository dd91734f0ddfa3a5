/*
 * Starts the program in a fixed order: the runtime, the globals, the exit routine that frees them,
 * the hook, the start-up, and then the message loop.
 */
#include "app/program_entry.h"

#include "app/globals.h"
#include "app/startup.h"
#include "framework/runtime.h"
#include "framework/ui/message_loop.h"

int ProgramEntry() {
    InitialiseRuntime();
    InitGlobals();
    // Registered as soon as the globals exist, before any start-up work runs.
    RegisterExitRoutine(FreeGlobals);
    StartupHook();
    StartupRoutine();
    // Returns at once when start-up loaded no window.
    RunMessageLoop();
    return 0;
}

int StartupHook() {
    StartupHookBody();
    return 0;
}

void StartupHookBody() {}
