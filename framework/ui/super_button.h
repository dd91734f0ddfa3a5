// A super button: a flat push button with a centred caption, drawn in the
// layout's normal, pointer-over and focused colours (darker while pressed),
// optionally with a hand pointer. Space, Enter while focused, and a click
// raise its clicked event. A button whose left-button-down event is handled
// leaves the press to the handler: it is not pushed and does not capture the
// mouse, so that a handler may start moving the window.
#pragma once

#include "framework/ui/control.h"

class SuperButton : public Control {
public:
    SuperButton(Form& form, const ControlLayout& layout) : Control(form, layout) {}
    void Draw(const DRAWITEMSTRUCT& item) override;
    void Notify(WORD code) override;

protected:
    const char* WindowClass() const override { return "BUTTON"; }
    DWORD Style() const override { return BS_OWNERDRAW | WS_TABSTOP; }
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Fills the button with the background of its state; the colours of
    // that state.
    StateColours DrawBackground(const DRAWITEMSTRUCT& item) const;
};
