// The program file's entry point: the framework runs the program's entry
// routine and ends with it. The program reads no command-line arguments.
#include <windows.h>

#include "app/program_entry.h"
#include "framework/runtime.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunEntryRoutine(ProgramEntry); }
