// A label: its caption in its font and text colour on its background,
// drawn as given ("&" is an ordinary character), wrapped at words when the
// layout says so, lines broken at CR LF; or as one line in the middle of its
// height.
#pragma once

#include "framework/ui/control.h"

class Label : public Control {
public:
    Label(Form& form, const ControlLayout& layout) : Control(form, layout) {}
    void Draw(const DRAWITEMSTRUCT& item) override;
    void Notify(WORD code) override;

protected:
    const char* WindowClass() const override { return "STATIC"; }
    DWORD Style() const override { return SS_OWNERDRAW | SS_NOTIFY; }
};

// The DrawText flags of a label's layout.
UINT LabelTextFormat(const ControlLayout& layout);
