#include "framework/runtime.h"

#include <windows.h>
#include <ole2.h>

#include <vector>

#include "framework/program_directory.h"
#include "framework/ui/message_loop.h"

namespace {

std::vector<void (*)()>& ExitRoutines() {
    static std::vector<void (*)()> routines;
    return routines;
}

bool oleInitialised = false;

}  // namespace

bool InitialiseRuntime() {
    // "C:" alone would name the drive's current folder, not its root.
    SetCurrentDirectoryA((ProgramDirectory() + "\\").c_str());
    if (!oleInitialised) oleInitialised = SUCCEEDED(OleInitialize(nullptr));
    return oleInitialised;
}

void RegisterExitRoutine(void (*routine)()) {
    if (routine) ExitRoutines().push_back(routine);
}

int RunEntryRoutine(int (*entry)()) {
    const int result = entry ? entry() : 0;
    // The windows go before the exit routines: their handlers may still use
    // what those routines release.
    DestroyEveryForm();
    std::vector<void (*)()>& routines = ExitRoutines();
    while (!routines.empty()) {
        void (*routine)() = routines.back();
        routines.pop_back();
        routine();
    }
    if (oleInitialised) {
        OleUninitialize();
        oleInitialised = false;
    }
    return result;
}
