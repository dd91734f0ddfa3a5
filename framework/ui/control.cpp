/*
 * Implements what all layout controls share. Create builds the child window, subclasses it with
 * this object as the reference data and gives it the layout's font. Procedure then routes every
 * message: parent notifications go through Reflect to the control they concern, WM_NCDESTROY
 * detaches the object, and the rest reach the virtual Handle before the default procedure.
 */
#include "framework/ui/control.h"

#include <commctrl.h>

#include "framework/ui/fonts.h"
#include "framework/ui/form.h"
#include "framework/ui/placement.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

// The text colour starts as the layout's normal text colour, and SetTextColour later replaces it.
Control::Control(Form& form, const ControlLayout& layout)
    : form_(form), layout_(layout), textColour_(layout.normal.text) {}

// parent_ and id_ are set before the window exists, so they hold even when creation fails. The id
// becomes the child-window identifier.
bool Control::Create(HWND parentWindow, Control* parent, int id) {
    parent_ = parent;
    id_ = id;
    font_ = FontFor(layout_.font);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (layout_.visible ? WS_VISIBLE : 0) | Style();
    window_ = CreateWindowExA(ExtendedStyle(), WindowClass(), layout_.caption.c_str(), style,
                              layout_.left, layout_.top, layout_.width, layout_.height,
                              parentWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) return false;
    // The object pointer passed here is the self argument that Procedure casts back.
    SetWindowSubclass(window_, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // FALSE sets the font without an immediate repaint.
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Later controls lie above earlier ones, as the table lists them.
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

void Control::Draw(const DRAWITEMSTRUCT&) {}

void Control::Notify(WORD) {}

Control* Control::FromHandle(HWND window) {
    // Climbs to the top-level window, asks that form for the control, and gives null when either
    // lookup fails.
    Form* form = window ? Form::FromHandle(GetAncestor(window, GA_ROOT)) : nullptr;
    return form ? form->ControlByHandle(window) : nullptr;
}

bool Control::Reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND: {
            // For WM_COMMAND the control's window is in lParam. A menu or accelerator command has
            // none, so it falls through unhandled.
            Control* control = FromHandle(reinterpret_cast<HWND>(lParam));
            if (!control) return false;
            FormCall call(control->form());
            control->Notify(HIWORD(wParam));
            result = 0;
            return true;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            Control* control = item ? FromHandle(item->hwndItem) : nullptr;
            if (!control) return false;
            FormCall call(control->form());
            control->Draw(*item);
            // TRUE tells Windows the item was drawn.
            result = TRUE;
            return true;
        }
        default: return false;
    }
}

LRESULT CALLBACK Control::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR self) {
    auto* control = reinterpret_cast<Control*>(self);
    FormCall call(control->form_);
    LRESULT result = 0;
    // Reflection runs before anything else because this control may itself be the parent of other
    // controls, as a shape box is.
    if (Reflect(message, wParam, lParam, result)) return result;
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Procedure, kSubclassId);
        // Clearing window_ on the last message makes every later operation on the object do
        // nothing.
        control->window_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    if (control->Handle(message, wParam, lParam, result)) return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

bool Control::Handle(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_MOUSEMOVE:
            // Tracking starts only on the first move after entering. TME_LEAVE reports one leave,
            // so it is re-armed on each entry. The message still goes on to the default procedure.
            if (!pointerOver_) TrackPointer(true);
            return false;
        case WM_MOUSELEAVE: TrackPointer(false); return false;
        case WM_LBUTTONDOWN: Raise(layout_.onLeftButtonDown); return false;
        case WM_SETCURSOR:
            // The hand is shown only over the client area; borders keep the normal pointer.
            if (layout_.handPointer && LOWORD(lParam) == HTCLIENT) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                result = TRUE;
                return true;
            }
            return false;
        default: return false;
    }
}

void Control::TrackPointer(bool over) {
    pointerOver_ = over;
    if (over) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = window_;
        TrackMouseEvent(&track);
    }
    // The redraw lets controls drawn from PointerIsOver show the change.
    Redraw();
    Raise(over ? layout_.onPointerEnter : layout_.onPointerLeave);
}

void Control::Raise(ControlEvent handler) {
    if (handler) handler(form_, *this);
}

void Control::Redraw() const {
    // FALSE skips erasing, since the owner-drawn controls paint their whole item themselves.
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

std::string Control::Caption() const { return WindowText(window_); }

void Control::SetCaption(const std::string& caption) {
    if (!window_) return;
    SetWindowTextA(window_, caption.c_str());
    Redraw();
}

bool Control::Visible() const {
    return window_ && (GetWindowLongPtrA(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Control::SetVisible(bool visible) {
    // SW_SHOWNA shows the control without activating it.
    if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Enabled() const { return window_ && IsWindowEnabled(window_); }

void Control::SetEnabled(bool enabled) {
    if (window_) EnableWindow(window_, enabled);
}

int Control::Left() const { return RectInParent(window_).left; }
int Control::Top() const { return RectInParent(window_).top; }

int Control::Width() const {
    const RECT rect = RectInParent(window_);
    return rect.right - rect.left;
}

int Control::Height() const {
    const RECT rect = RectInParent(window_);
    return rect.bottom - rect.top;
}

int Control::ClientWidth() const { return ClientSize(window_).cx; }
int Control::ClientHeight() const { return ClientSize(window_).cy; }

void Control::Move(int left, int top, int width, int height) {
    MoveKeeping(window_, left, top, width, height);
}

void Control::SetTextColour(COLORREF colour) {
    textColour_ = colour;
    Redraw();
}

COLORREF Control::BackgroundColour() const {
    if (layout_.normal.background != kNoColour) return layout_.normal.background;
    // Falls back through the parent chain, then to the form. For example, a label with no
    // background inside a shape box with none, on a form, takes the form layout's background.
    return parent_ ? parent_->BackgroundColour() : form_.layout().background;
}
