// Finds a control of one of the program's windows, made from a layout.
#pragma once

#include <windows.h>

#include "framework/ui/control.h"
#include "framework/ui/form.h"

// The window of the control of that name; null for none.
inline HWND ControlOf(HWND window, const char* name) {
    Form* form = Form::FromHandle(window);
    Control* control = form ? form->FindControl(name) : nullptr;
    return control ? control->handle() : nullptr;
}
