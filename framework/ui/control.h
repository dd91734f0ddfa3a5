// A control of a window built from a layout: a child window (or, for a
// timer, none) with an object of ours behind it. Each control is a standard
// Windows control, owner-drawn and subclassed; the notifications that
// Windows sends to its parent (WM_COMMAND, WM_DRAWITEM) are handed back to
// the control's own object, whichever window of ours receives them.
//
// Every operation is harmless once the window is gone: reads give 0 or
// the empty text and changes do nothing.
#pragma once

#include <windows.h>

#include <string>

#include "framework/ui/layout.h"
#include "framework/ui/placement.h"

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return layout_.name; }
    ControlKind kind() const { return layout_.kind; }
    const ControlLayout& layout() const { return layout_; }
    Form& form() const { return form_; }
    HWND handle() const { return window_; }
    int id() const { return id_; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Shown by its own setting; a shown control inside a hidden one is not on
    // screen, and comes back with its parent.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Place and outer size, relative to the parent's client area.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void Move(int left, int top, int width = kKeep, int height = kKeep);

    COLORREF TextColour() const { return textColour_; }
    void SetTextColour(COLORREF colour);
    // What shows behind the control's content: its own background or fill,
    // else its parent's.
    virtual COLORREF BackgroundColour() const;
    bool PointerIsOver() const { return pointerOver_; }
    HFONT font() const { return font_; }

    // Used by the window that builds it and by the message routing.
    virtual bool Create(HWND parentWindow, Control* parent, int id);
    virtual void Draw(const DRAWITEMSTRUCT& item);
    virtual void Notify(WORD code);
    static Control* FromHandle(HWND window);
    // Hands a parent's WM_COMMAND or WM_DRAWITEM to the control it is about.
    static bool Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    Control(Form& form, const ControlLayout& layout);

    // The Windows class and styles of the control's window.
    virtual const char* WindowClass() const = 0;
    virtual DWORD Style() const = 0;
    virtual DWORD ExtendedStyle() const { return 0; }
    // A message for the control's window; true when answered with result.
    virtual bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Raise(ControlEvent handler);
    void Redraw() const;

    Control* parent_ = nullptr;
    HWND window_ = nullptr;
    int id_ = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR subclassId, DWORD_PTR self);
    void TrackPointer(bool over);

    Form& form_;
    ControlLayout layout_;
    HFONT font_ = nullptr;
    COLORREF textColour_;
    bool pointerOver_ = false;
};
