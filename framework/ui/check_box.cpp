/*
 * Implements an owner-drawn check box on a BUTTON window. The tick state lives in checked_, not in
 * the Windows control. A click notification toggles it, redraws and raises the change event, while
 * SetChecked only redraws. Draw paints the background, the box, the caption and, when the form
 * shows them, the focus mark.
 */
#include "framework/ui/check_box.h"

#include "framework/ui/form.h"
#include "framework/ui/gdi.h"

namespace {

constexpr int kBoxSide = 14;
constexpr int kGap = 4;  // between the box and the caption

// A white tick in the box.
void DrawTick(HDC dc, const RECT& box) {
    // The tick points are offsets from the box's top-left corner and assume the 14-pixel box.
    UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
    SelectedObject selected(dc, pen.get());
    const int x = box.left, y = box.top;
    const POINT points[] = {{x + 3, y + 7}, {x + 6, y + 10}, {x + 11, y + 4}};
    Polyline(dc, points, 3);
}

}  // namespace

void CheckBox::SetChecked(bool checked) {
    // An unchanged state returns without a redraw.
    if (checked_ == checked) return;
    checked_ = checked;
    Redraw();
}

void CheckBox::Draw(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    FillSolid(dc, rect, BackgroundColour());
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;

    // Centres the box vertically: in a 20-pixel-high item the box starts 3 pixels below rect.top.
    const int top = rect.top + (rect.bottom - rect.top - kBoxSide) / 2;
    const RECT box{rect.left + 1, top, rect.left + 1 + kBoxSide, top + kBoxSide};
    // kNoColour marks a colour the layout leaves unset, so the default applies.
    const COLORREF line =
        layout().lineColour != kNoColour ? layout().lineColour : RGB(160, 160, 160);
    const COLORREF fill =
        layout().fillColour != kNoColour ? layout().fillColour : GetSysColor(COLOR_HIGHLIGHT);
    if (checked_) {
        FillSolid(dc, box, disabled ? GetSysColor(COLOR_GRAYTEXT) : fill);
        DrawTick(dc, box);
    } else {
        FillSolid(dc, box, RGB(255, 255, 255));
        FrameSolid(dc, box, disabled ? GetSysColor(COLOR_GRAYTEXT) : line, 1);
    }

    SelectedObject font(dc, this->font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : TextColour());
    const std::string text = Caption();
    RECT textRect{box.right + kGap, rect.top, rect.right, rect.bottom};
    const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textRect, format);
    if ((item.itemState & ODS_FOCUS) && form().FocusMarksShown()) {
        RECT mark = textRect;
        // DT_CALCRECT measures the caption without drawing. The mark is then centred on the item's
        // height and grown by one pixel on each side.
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &mark, format | DT_CALCRECT);
        const int height = mark.bottom - mark.top;
        mark.top = rect.top + (rect.bottom - rect.top - height) / 2;
        mark.bottom = mark.top + height;
        InflateRect(&mark, 1, 1);
        DrawFocusRect(dc, &mark);
    }
}

void CheckBox::Notify(WORD code) {
    if (code != BN_CLICKED) return;
    // The state flips before the event, so the handler reads the new value from Checked().
    checked_ = !checked_;
    Redraw();
    Raise(layout().onChange);
}

bool CheckBox::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_GETDLGCODE) {
        // A button, but not one that Enter presses.
        result = DLGC_BUTTON;
        return true;
    }
    return Control::Handle(message, wParam, lParam, result);
}
