// A check box: a small box, ticked or not, with the caption beside it in
// the control's text colour. A click or Space changes the tick and raises
// the change event; setting it from the program raises nothing. An empty
// box is drawn in the layout's line colour, a ticked one filled with the
// layout's fill colour (grey and the highlight colour when none is given).
#pragma once

#include "framework/ui/control.h"

class CheckBox : public Control {
public:
    CheckBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    void Draw(const DRAWITEMSTRUCT& item) override;
    void Notify(WORD code) override;

protected:
    const char* WindowClass() const override { return "BUTTON"; }
    DWORD Style() const override { return BS_OWNERDRAW | WS_TABSTOP; }
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool checked_ = false;
};
