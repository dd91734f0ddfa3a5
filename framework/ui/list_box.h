// A list box: items numbered from 1 in the order added, each a text with a
// picture (a bitmap the list does not own) in a square column of the item's
// height at its left. A double click on an item, or Enter while the list has
// the focus, activates the item: the item event gets its number.
//
// Items are drawn in the layout's normal colours, the selected one in its
// focused colours, with a line of the layout's line colour below each.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/control.h"

class ListBox : public Control {
public:
    ListBox(Form& form, const ControlLayout& layout) : Control(form, layout) {}

    // Deletes every item.
    void Clear();
    // Adds an item at the end; its number, or 0 when it could not be added.
    int AddItem(const std::string& text);
    // Makes room for that many more items, so that a long list grows in one step.
    void Reserve(int count);
    // Sets the picture of item number n; nothing for a number without an item.
    void SetItemIcon(int number, HBITMAP icon);

    int ItemCount() const { return static_cast<int>(icons_.size()); }
    std::string ItemText(int number) const;
    HBITMAP ItemIcon(int number) const;
    // The number of the selected item, 0 when none is.
    int Selected() const;
    // The item's rectangle in the list's client area; empty for none.
    RECT ItemRect(int number) const;

    bool Create(HWND parentWindow, Control* parent, int id) override;
    void Draw(const DRAWITEMSTRUCT& item) override;

protected:
    const char* WindowClass() const override { return "LISTBOX"; }
    DWORD Style() const override {
        return LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
               WS_VSCROLL | WS_TABSTOP;
    }
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool HasItem(int number) const { return number >= 1 && number <= ItemCount(); }
    // The number of the item under a point of the client area, 0 for none.
    int ItemAt(POINT point) const;
    void Activate(int number);

    std::vector<HBITMAP> icons_;  // by item, from the first
};
