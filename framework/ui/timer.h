// A timer of a window: no window of its own, it ticks through its form's
// WM_TIMER every period milliseconds; period 0 stops it.
#pragma once

#include "framework/ui/control.h"

class Timer : public Control {
public:
    Timer(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    UINT Period() const { return period_; }
    // Starts the timer anew with this period, or stops it for 0.
    void SetPeriod(UINT milliseconds);

    bool Create(HWND parentWindow, Control* parent, int id) override;
    // Runs the tick event; called by the form.
    void Tick();

protected:
    const char* WindowClass() const override { return ""; }
    DWORD Style() const override { return 0; }

private:
    UINT period_ = 0;
};
