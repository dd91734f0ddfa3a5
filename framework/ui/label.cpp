/*
 * Draws labels itself: Draw fills the background and then writes the caption with the DrawText
 * flags that LabelTextFormat works out from the layout. Clicks reach onClick through STN_CLICKED.
 */
#include "framework/ui/label.h"

#include "framework/ui/gdi.h"

UINT LabelTextFormat(const ControlLayout& layout) {
    UINT format = DT_NOPREFIX | DT_EXPANDTABS;
    switch (layout.align) {
        case TextAlign::Centre: format |= DT_CENTER; break;
        case TextAlign::Right: format |= DT_RIGHT; break;
        case TextAlign::Left: format |= DT_LEFT; break;
    }
    // A single-line label keeps its line breaks only when it wraps.
    format |= layout.wordWrap ? DT_WORDBREAK : 0;
    // DT_VCENTER works only with DT_SINGLELINE. With both settings, wrapping wins and the text
    // starts at the top.
    if (layout.centredVertically && !layout.wordWrap) format |= DT_SINGLELINE | DT_VCENTER;
    return format;
}

void Label::Draw(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    FillSolid(dc, item.rcItem, BackgroundColour());
    SelectedObject font(dc, this->font());
    SetBkMode(dc, TRANSPARENT);
    // A disabled label uses the system grey, whatever text colour the layout gives.
    SetTextColor(dc, Enabled() ? TextColour() : GetSysColor(COLOR_GRAYTEXT));
    const std::string text = Caption();
    RECT rect = item.rcItem;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, LabelTextFormat(layout()));
}

void Label::Notify(WORD code) {
    if (code == STN_CLICKED) Raise(layout().onClick);
}
