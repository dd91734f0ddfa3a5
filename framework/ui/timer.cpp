#include "framework/ui/timer.h"

#include "framework/ui/form.h"

bool Timer::Create(HWND, Control*, int id) {
    id_ = id;
    SetPeriod(layout().period);
    return true;
}

void Timer::SetPeriod(UINT milliseconds) {
    period_ = milliseconds;
    // A null window would make a thread timer that no one handles.
    HWND window = form().handle();
    if (!window) return;
    if (milliseconds == 0) {
        KillTimer(window, static_cast<UINT_PTR>(id()));
    } else {
        SetTimer(window, static_cast<UINT_PTR>(id()), milliseconds, nullptr);
    }
}

void Timer::Tick() {
    if (period_ != 0) Raise(layout().onTick);
}
