/*
 * Keeps every item's text and picture in items_ and drives a no-data, owner-drawn Windows list box
 * that knows only how many items there are; Draw paints each item from items_ whenever the list
 * asks for it. AddItem marks the count as changed, and SyncCount passes it on at once or, while
 * BeginUpdate and EndUpdate calls are nested, once at the end of the outermost one. Enter and
 * double clicks both lead to Activate, which raises the layout's item event with a number counted
 * from 1.
 */
#include "framework/ui/list_box.h"

#include <commctrl.h>

#include "framework/ui/form.h"
#include "framework/ui/gdi.h"
#include "framework/ui/picture.h"

namespace {

constexpr int kTextGap = 6;  // between the picture column and the text

}  // namespace

bool ListBox::Create(HWND parentWindow, Control* parent, int id) {
    // Without a window from the base class there is nothing to size, so the item height is left
    // unset.
    if (!Control::Create(parentWindow, parent, id)) return false;
    // The parent is asked for the height before the list is ours to answer.
    if (layout().itemHeight > 0) SendMessageA(window_, LB_SETITEMHEIGHT, 0, layout().itemHeight);
    return true;
}

void ListBox::Clear() {
    items_.clear();
    // LB_RESETCONTENT already brings the control's count to zero, so no pending count is left for
    // SyncCount to send, even during an update.
    countChanged_ = false;
    if (window_) SendMessageA(window_, LB_RESETCONTENT, 0, 0);
}

int ListBox::AddItem(const std::string& text) {
    // A new item has no picture; Draw then leaves its column empty because DrawPicture skips a
    // bitmap of size zero.
    items_.push_back(Item{text, nullptr});
    countChanged_ = true;
    // Outside an update the control learns the new count at once; inside one, EndUpdate sends it
    // once.
    if (updates_ == 0) SyncCount();
    // The new count is the new item's number: the third item added returns 3.
    return ItemCount();
}

void ListBox::Reserve(int count) {
    // Only the vector's capacity grows; the Windows list box hears nothing until items are added.
    if (count > 0) items_.reserve(items_.size() + static_cast<size_t>(count));
}

void ListBox::SyncCount() {
    // A second call with nothing added in between sends nothing.
    if (!countChanged_) return;
    countChanged_ = false;
    if (window_) SendMessageA(window_, LB_SETCOUNT, static_cast<WPARAM>(items_.size()), 0);
}

void ListBox::BeginUpdate() {
    // Only the first of nested calls turns redrawing off; the counter still rises when there is no
    // window yet.
    if (updates_++ == 0 && window_) SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
}

void ListBox::EndUpdate() {
    // An unmatched call, with the counter already at 0, does nothing; an inner one only counts
    // down, as from 2 to 1.
    if (updates_ == 0 || --updates_ > 0) return;
    SyncCount();
    if (!window_) return;
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    // The whole client area is erased and redrawn, since items and pictures changed during the
    // update were never drawn.
    InvalidateRect(window_, nullptr, TRUE);
}

void ListBox::SetItemIcon(int number, HBITMAP icon) {
    if (!HasItem(number)) return;
    HBITMAP& slot = items_[static_cast<size_t>(number - 1)].icon;
    // Setting the same bitmap again causes no redraw.
    if (slot == icon) return;
    slot = icon;
    // An update redraws everything at its end. The rectangle of an item
    // scrolled out of sight lies outside the client area, where invalidating
    // draws nothing.
    if (updates_ > 0 || !window_) return;
    const RECT rect = ItemRect(number);
    // FALSE: the item is not erased first, because Draw fills its background itself.
    InvalidateRect(window_, &rect, FALSE);
}

std::string ListBox::ItemText(int number) const {
    return HasItem(number) ? items_[static_cast<size_t>(number - 1)].text : std::string();
}

HBITMAP ListBox::ItemIcon(int number) const {
    return HasItem(number) ? items_[static_cast<size_t>(number - 1)].icon : nullptr;
}

int ListBox::Selected() const {
    if (!window_) return 0;
    const LRESULT index = SendMessageA(window_, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives an index from 0 or LB_ERR; index 4 becomes item 5, LB_ERR becomes 0.
    const int number = index == LB_ERR ? 0 : static_cast<int>(index) + 1;
    // A selection the control reports beyond the items kept here also gives 0.
    return HasItem(number) ? number : 0;
}

RECT ListBox::ItemRect(int number) const {
    RECT rect{};
    // No window, an unknown number or a failing LB_GETITEMRECT each give the all-zero rectangle.
    if (!window_ || !HasItem(number) ||
        SendMessageA(window_, LB_GETITEMRECT, number - 1, reinterpret_cast<LPARAM>(&rect)) ==
            LB_ERR) {
        return RECT{};
    }
    return rect;
}

int ListBox::ItemAt(POINT point) const {
    const LRESULT found = SendMessageA(window_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // LB_ITEMFROMPOINT packs the index from 0 in the low word and, in the high word, a flag that
    // is set when the point lies outside the client area.
    const int number = static_cast<int>(LOWORD(found)) + 1;
    // The list answers with the nearest item even below the last one.
    if (HIWORD(found) != 0 || !HasItem(number)) return 0;
    const RECT rect = ItemRect(number);
    // A click in the empty space below item 3 of 3 is reported as item 3, but falls outside its
    // rectangle and so gives 0.
    return PtInRect(&rect, point) ? number : 0;
}

void ListBox::Activate(int number) {
    // Enter with nothing selected passes 0 and raises nothing; so does a list without an item
    // handler.
    if (HasItem(number) && layout().onItemActivated) {
        layout().onItemActivated(form(), *this, number);
    }
}

void ListBox::Draw(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    const int number = static_cast<int>(item.itemID) + 1;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const StateColours& colours = selected ? layout().focused : layout().normal;
    // The background is filled before the check below, so the area is still painted when the list
    // is empty and itemID is -1.
    FillSolid(dc, rect, colours.background != kNoColour ? colours.background : BackgroundColour());
    if (item.itemID == static_cast<UINT>(-1) || !HasItem(number)) return;

    if (layout().lineColour != kNoColour) {
        // The line is the item's bottom row of pixels.
        FillSolid(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom},
                  layout().lineColour);
    }
    // The picture column is as wide as the item is high: a 20-pixel item gets a 20 by 20 column,
    // and its text starts 26 pixels from the left.
    const int column = rect.bottom - rect.top;
    DrawPicture(dc, ItemIcon(number), RECT{rect.left, rect.top, rect.left + column, rect.bottom});

    SelectedObject font(dc, this->font());
    SetBkMode(dc, TRANSPARENT);
    // A disabled list shows its text in the system's grey, whatever the layout's colours.
    SetTextColor(dc, Enabled() ? colours.text : GetSysColor(COLOR_GRAYTEXT));
    const std::string& text = items_[static_cast<size_t>(number - 1)].text;
    RECT textRect{rect.left + column + kTextGap, rect.top, rect.right - kTextGap, rect.bottom};
    // DT_NOPREFIX shows an ampersand as it is, and DT_END_ELLIPSIS shortens text too wide for the
    // rectangle.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if ((item.itemState & ODS_FOCUS) && form().FocusMarksShown()) {
        RECT mark = rect;
        InflateRect(&mark, -1, -1);
        DrawFocusRect(dc, &mark);
    }
}

bool ListBox::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_GETDLGCODE: {
            // The default answer is kept and only widened for Enter.
            result = DefSubclassProc(window_, message, wParam, lParam);
            // Enter is the list's own, to activate the selected item.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            // The MSG pointer may be null when the query is not about a particular message.
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
                result |= DLGC_WANTALLKEYS;
            }
            return true;
        }
        case WM_KEYDOWN:
            // Other keys go on to the base class's handling.
            if (wParam != VK_RETURN) break;
            Activate(Selected());
            result = 0;
            return true;
        case WM_LBUTTONDBLCLK: {
            const POINT point{static_cast<short>(LOWORD(lParam)),
                              static_cast<short>(HIWORD(lParam))};
            // The item under the pointer is found before the default handling runs; Activate is
            // called only if the window still exists once that handling has returned.
            const int number = ItemAt(point);
            HWND window = window_;
            result = DefSubclassProc(window, message, wParam, lParam);
            if (IsWindow(window)) Activate(number);
            return true;
        }
        default: break;
    }
    // Every message not handled above goes to the base class.
    return Control::Handle(message, wParam, lParam, result);
}
