// A window built from a layout, with its controls. One window class and one
// window procedure serve every such window; the object arrives with
// WM_NCCREATE and is kept in GWLP_USERDATA until WM_NCDESTROY.
//
// The framework owns the object: it is deleted after its window has been
// destroyed, once no message of the window or its controls is being handled
// any more, so a handler may destroy its own window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/control.h"
#include "framework/ui/layout.h"

class DisabledWindows;

class Form {
public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    HWND handle() const { return window_; }
    const WindowLayout& layout() const { return layout_; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Visible() const;
    void SetVisible(bool visible);
    // Outer place and size, frame included, in screen pixels.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void Move(int left, int top, int width = kKeep, int height = kKeep);
    // Minimises a window that is shown; a hidden one stays as it is.
    void Minimise();

    // The pointer over the window and those controls that have none of their
    // own; null is the default arrow.
    void SetMousePointer(HCURSOR pointer) { pointer_ = pointer; }
    HCURSOR MousePointer() const { return pointer_; }

    // Whether controls mark the keyboard focus: once the keyboard has moved it.
    bool FocusMarksShown() const { return showFocusMarks_; }
    void ShowFocusMarks();

    // Runs the will-be-destroyed event and destroys the window and its
    // controls. The can-close event is not asked.
    void Destroy();

    // The control of that name, or null.
    Control* FindControl(const std::string& name) const;
    // The control of that name and kind, or null.
    template <typename T>
    T* Find(const std::string& name) const {
        return dynamic_cast<T*>(FindControl(name));
    }
    Control* ControlById(int id) const;
    // The control that Tab (or Shift+Tab, backwards) moves the focus to from
    // this one, in the order of the layout's table; from none, the first
    // (or last). Null when no control can take the focus.
    HWND NextTabStop(HWND from, bool backwards) const;
    Control* ControlByHandle(HWND window) const;

    // The window of ours behind a handle, or null (also once it is destroyed).
    static Form* FromHandle(HWND window);

private:
    friend class FormCall;
    friend Form* LoadWindow(const WindowLayout& layout, bool modal, HWND parent);

    explicit Form(const WindowLayout& layout);
    // False, with no window left, when the window could not be made.
    bool Create(HWND owner);
    void RaiseCreated();
    void Show();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintBackground(HDC dc) const;
    HWND FocusTarget() const;
    Control* DefaultButton() const;
    void Gone();

    WindowLayout layout_;
    HWND window_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    HCURSOR pointer_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool showFocusMarks_ = false;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;

    // Set while the window is modal: the windows it keeps from input.
    DisabledWindows* disabled_ = nullptr;
    // Set to true when the window has been destroyed; for the modal loop.
    bool* destroyedFlag_ = nullptr;
    int busy_ = 0;             // messages of this window or its controls being handled
    bool destroying_ = false;  // between WM_DESTROY and WM_NCDESTROY
    bool gone_ = false;        // the window is destroyed; delete when not busy
};

// The Windows handle of a loaded window.
inline HWND WindowHandleOf(const Form& form) { return form.handle(); }

// Keeps a window's object alive while a message of it is handled: when the
// window was destroyed meanwhile, the object is deleted as the last such
// call ends.
class FormCall {
public:
    explicit FormCall(Form& form) : form_(form) { ++form_.busy_; }
    FormCall(const FormCall&) = delete;
    FormCall& operator=(const FormCall&) = delete;
    ~FormCall() {
        if (--form_.busy_ == 0 && form_.gone_) delete &form_;
    }

private:
    Form& form_;
};
