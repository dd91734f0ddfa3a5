/*
 * Paints an owner-drawn rectangle with an optional frame and raises the click event.
 */
#include "framework/ui/shape_box.h"

#include "framework/ui/gdi.h"

COLORREF ShapeBox::BackgroundColour() const {
    return layout().fillColour != kNoColour ? layout().fillColour : Control::BackgroundColour();
}

void ShapeBox::Draw(const DRAWITEMSTRUCT& item) {
    FillSolid(item.hDC, item.rcItem, BackgroundColour());
    // A frame needs both a colour and a positive width.
    if (layout().lineColour != kNoColour && layout().lineWidth > 0) {
        FrameSolid(item.hDC, item.rcItem, layout().lineColour, layout().lineWidth);
    }
}

void ShapeBox::Notify(WORD code) {
    // SS_NOTIFY is what makes the static control send STN_CLICKED.
    if (code == STN_CLICKED) Raise(layout().onClick);
}
