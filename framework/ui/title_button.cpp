/*
 * Draws a title button's caption on its super-button background as a single line, inset from each
 * side by the gap the font leaves above and below.
 */
#include "framework/ui/title_button.h"

#include "framework/ui/gdi.h"
#include "framework/ui/label.h"

void TitleButton::Draw(const DRAWITEMSTRUCT& item) {
    const StateColours colours = DrawBackground(item);
    HDC dc = item.hDC;
    SelectedObject font(dc, this->font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : colours.text);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT rect = item.rcItem;
    // A 30-pixel button with a 16-pixel font gives (30 - 16) / 2 = 7 pixels on left and right; a
    // font taller than the button gives no inset.
    const int margin = (rect.bottom - rect.top - metrics.tmHeight) / 2;
    if (margin > 0) InflateRect(&rect, -margin, 0);
    const std::string text = Caption();
    UINT format = LabelTextFormat(layout()) & ~(DT_WORDBREAK | DT_EXPANDTABS);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              format | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
