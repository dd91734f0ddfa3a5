// A shape box: a rectangle with a line of the layout's colour and width and
// the layout's fill (none: the parent's background shows). It may hold
// other controls.
#pragma once

#include "framework/ui/control.h"

class ShapeBox : public Control {
public:
    ShapeBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}
    COLORREF BackgroundColour() const override;
    void Draw(const DRAWITEMSTRUCT& item) override;
    void Notify(WORD code) override;

protected:
    const char* WindowClass() const override { return "STATIC"; }
    DWORD Style() const override { return SS_OWNERDRAW | SS_NOTIFY | WS_CLIPCHILDREN; }
    // The keyboard reaches the controls inside it.
    DWORD ExtendedStyle() const override { return WS_EX_CONTROLPARENT; }
};
