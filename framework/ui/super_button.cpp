#include "framework/ui/super_button.h"

#include "framework/ui/form.h"
#include "framework/ui/gdi.h"

namespace {

// The colour of a pressed button: the background a little darker.
COLORREF PressedColour(COLORREF background) {
    auto darker = [](BYTE channel) { return static_cast<BYTE>(channel * 7 / 8); };
    return RGB(darker(GetRValue(background)), darker(GetGValue(background)),
               darker(GetBValue(background)));
}

}  // namespace

StateColours SuperButton::DrawBackground(const DRAWITEMSTRUCT& item) const {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    // The pointer-over look wins over the focused one: it answers the mouse.
    StateColours colours = layout().normal;
    colours.text = TextColour();
    if (PointerIsOver() && !disabled) {
        colours = layout().hover;
    } else if (focused) {
        colours = layout().focused;
    }
    COLORREF background = colours.background != kNoColour ? colours.background : BackgroundColour();
    if (pressed) background = PressedColour(background);
    FillSolid(item.hDC, item.rcItem, background);
    return colours;
}

void SuperButton::Draw(const DRAWITEMSTRUCT& item) {
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const StateColours colours = DrawBackground(item);

    HDC dc = item.hDC;
    SelectedObject font(dc, this->font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : colours.text);
    const std::string text = Caption();
    RECT rect = item.rcItem;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (focused && form().FocusMarksShown() && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT mark = item.rcItem;
        InflateRect(&mark, -3, -3);
        SetTextColor(dc, colours.text);
        DrawFocusRect(dc, &mark);
    }
}

void SuperButton::Notify(WORD code) {
    if (code == BN_CLICKED) Raise(layout().onClick);
}

bool SuperButton::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_LBUTTONDOWN && layout().onLeftButtonDown) {
        // A press the button handled itself would keep the mouse captured
        // after a drag the handler started.
        Raise(layout().onLeftButtonDown);
        result = 0;
        return true;
    }
    if (message == WM_GETDLGCODE) {
        // The focused button is the one Enter presses, as in dialog boxes.
        result = DLGC_BUTTON | (GetFocus() == window_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        return true;
    }
    return Control::Handle(message, wParam, lParam, result);
}
