// A list box: items numbered from 1 in the order added, each a text with a
// picture (a bitmap the list does not own) in a square column of the item's
// height at its left. A double click on an item, or Enter while the list has
// the focus, activates the item: the item event gets its number.
//
// Items are drawn in the layout's normal colours, the selected one in its
// focused colours, with a line of the layout's line colour below each.
//
// The items are kept here and the Windows list box only draws them (a
// no-data list box), so that a list of many thousand items fills quickly.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/control.h"

class ListBox : public Control {
public:
    ListBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    // Deletes every item.
    void Clear();
    // Adds an item at the end; its number.
    int AddItem(const std::string& text);
    // Makes room for that many more items.
    void Reserve(int count);
    // Sets the picture of item number n; nothing for a number without an item.
    void SetItemIcon(int number, HBITMAP icon);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::string ItemText(int number) const;
    HBITMAP ItemIcon(int number) const;
    // The number of the selected item, 0 when none is.
    int Selected() const;
    // The item's rectangle in the list's client area; empty for none.
    RECT ItemRect(int number) const;

    // While updating, the list is neither redrawn nor told of new items;
    // the end of the last update does both once. Nested updates count.
    void BeginUpdate();
    void EndUpdate();

    bool Create(HWND parentWindow, Control* parent, int id) override;
    void Draw(const DRAWITEMSTRUCT& item) override;

protected:
    const char* WindowClass() const override { return "LISTBOX"; }
    DWORD Style() const override {
        return LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
               WS_TABSTOP;
    }
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    struct Item {
        std::string text;
        HBITMAP icon = nullptr;
    };

    bool HasItem(int number) const { return number >= 1 && number <= ItemCount(); }
    // The number of the item under a point of the client area, 0 for none.
    int ItemAt(POINT point) const;
    void Activate(int number);
    // Tells the Windows list box how many items there are.
    void SyncCount();

    std::vector<Item> items_;
    int updates_ = 0;
    bool countChanged_ = false;
};

// Updates a list for the length of a scope: filling a long list item by item
// would otherwise redraw it, and its scroll bar, at every item.
class ListUpdate {
public:
    explicit ListUpdate(ListBox* list) : list_(list) {
        if (list_) list_->BeginUpdate();
    }
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;
    ~ListUpdate() {
        if (list_) list_->EndUpdate();
    }

private:
    ListBox* list_;
};
