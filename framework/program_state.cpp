#include "framework/program_state.h"

#include "framework/events.h"

namespace {
bool programEnding = false;  // the UI thread is the only one that touches it
}

bool ProgramIsEnding() { return programEnding || QuitIsPending(); }

void SetProgramEnding(bool ending) { programEnding = ending; }
