/*
 * Builds a window from a WindowLayout and handles its messages. Create registers one window class
 * the first time it is needed, then creates the window and passes this object as the create
 * parameter. Procedure binds the object at WM_NCCREATE and adds it to the form registry. It routes
 * each message to Handle under a FormCall, so the object outlives any handler that destroys its
 * window. At WM_NCDESTROY it unbinds the object and calls Gone, and the last FormCall then deletes
 * it. Controls are made in layout order and numbered from kFirstControlId; the order of controls_
 * is the Tab order.
 */
#include "framework/ui/form.h"

#include <vector>

#include "framework/ui/control_factory.h"
#include "framework/ui/form_registry.h"
#include "framework/ui/gdi.h"
#include "framework/ui/modal.h"
#include "framework/ui/placement.h"
#include "framework/ui/timer.h"

namespace {

constexpr char kWindowClass[] = "MorvaneWindow";
// Control ids start above the dialog manager's IDOK, IDCANCEL and friends.
constexpr int kFirstControlId = 100;

// The class is registered once per process. If registration fails the atom stays 0, so the next
// call tries again.
ATOM RegisterWindowClass(WNDPROC procedure) {
    static ATOM atom = 0;
    if (atom) return atom;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    atom = RegisterClassExA(&windowClass);
    return atom;
}

// Dialog and any unknown value get a caption with a close box. Neither frame has WS_THICKFRAME, so
// the user cannot resize the window.
DWORD FrameStyle(WindowFrame frame) {
    switch (frame) {
        case WindowFrame::Borderless: return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
        case WindowFrame::Dialog:
        default: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    }
}

// IsChild is true for any descendant, not only for direct children.
bool IsDescendant(HWND ancestor, HWND window) {
    return window && ancestor && IsChild(ancestor, window);
}

}  // namespace

Form::Form(const WindowLayout& layout) : layout_(layout) {}

// Icons loaded without LR_SHARED belong to this object. They are freed here, after the window that
// showed them is gone.
Form::~Form() {
    if (icon_) DestroyIcon(icon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

Form* Form::FromHandle(HWND window) {
    // A handle of another class gives null. After WM_NCDESTROY the user data is 0, so a destroyed
    // window also gives null.
    if (!window || GetClassLongPtrA(window, GCW_ATOM) != RegisterWindowClass(Procedure)) {
        return nullptr;
    }
    return reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool Form::Create(HWND owner) {
    if (!RegisterWindowClass(Procedure)) return false;
    int left = layout_.left, top = layout_.top;
    if (layout_.centred) {
        // For example, a screen 1920 wide and a window 400 wide give left = 760.
        left = (GetSystemMetrics(SM_CXSCREEN) - layout_.width) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - layout_.height) / 2;
    }
    const DWORD style = FrameStyle(layout_.frame) | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_CONTROLPARENT | (layout_.topmost ? WS_EX_TOPMOST : 0);
    CreateWindowExA(exStyle, kWindowClass, layout_.caption.c_str(), style, left, top, layout_.width,
                    layout_.height, owner, nullptr, GetModuleHandleA(nullptr), this);
    // The return value of CreateWindowExA is ignored. window_ is set by Procedure while it handles
    // WM_NCCREATE.
    if (!window_) return false;

    // Focus marks stay hidden until the keyboard moves the focus, unless
    // the user asked Windows to show them always.
    BOOL cues = FALSE;
    SystemParametersInfoA(SPI_GETKEYBOARDCUES, 0, &cues, 0);
    showFocusMarks_ = cues != FALSE;

    if (layout_.icon != 0) {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        // Two sizes are loaded so that the title bar and the taskbar each get an image of the size
        // they draw.
        icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(layout_.icon), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXICON),
                                              GetSystemMetrics(SM_CYICON), 0));
        smallIcon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(layout_.icon),
                                                   IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), 0));
        SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    }

    // Ids are used up in order: 100, 101 and so on. A control that MakeControl refuses takes no
    // id, but one whose Create fails still uses up its id.
    int id = kFirstControlId;
    for (const ControlLayout& entry : layout_.controls) {
        std::unique_ptr<Control> control = MakeControl(*this, entry);
        if (!control) continue;
        // The parent must be a control earlier in the table that was created with a window.
        // Otherwise the control goes on the window's client area and gets no parent object.
        Control* parent = entry.parent.empty() ? nullptr : FindControl(entry.parent);
        HWND parentWindow = parent && parent->handle() ? parent->handle() : window_;
        if (!control->Create(parentWindow, parent && parent->handle() ? parent : nullptr, id++)) {
            // A control that fails is dropped here, so FindControl and Tab never see it.
            continue;
        }
        controls_.push_back(std::move(control));
    }
    return true;
}

void Form::RaiseCreated() {
    if (layout_.onCreated) layout_.onCreated(*this);
}

void Form::Show() {
    if (!window_) return;
    // Set here rather than trusted to the extended style, which handlers
    // may replace.
    if (layout_.topmost) {
        // The flags keep the place, the size and the activation as they are, and change only the
        // z-order band.
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOW);
}

LRESULT CALLBACK Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent before WM_NCCREATE find no object in GWLP_USERDATA and go to DefWindowProcA.
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        RegisterForm(form);
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!form) return DefWindowProcA(window, message, wParam, lParam);
    FormCall call(*form);
    if (message == WM_NCDESTROY) {
        // Clearing the user data before the default handling means no later message reaches the
        // object. Gone then marks it for deletion, which the FormCall above carries out.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        form->Gone();
        return result;
    }
    return form->Handle(message, wParam, lParam);
}

LRESULT Form::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Control::Reflect sees each message first. When it returns true, its result is the answer.
    if (Control::Reflect(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_ERASEBKGND: PaintBackground(reinterpret_cast<HDC>(wParam)); return TRUE;
        case WM_PRINTCLIENT: PaintBackground(reinterpret_cast<HDC>(wParam)); return 0;
        // Everything is painted while the background is erased. BeginPaint and EndPaint only
        // validate the region, which keeps WM_PAINT from coming back.
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(window_, &paint);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_COMMAND:
            // What the dialog keys send when no control stands behind them.
            if (LOWORD(wParam) == IDCANCEL && layout_.escapeCloses) {
                // Sending SC_CLOSE goes through WM_CLOSE, so onCanClose can still refuse the
                // close.
                SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case DM_GETDEFID: {
            Control* button = DefaultButton();
            // DC_HASDEFID in the high word marks the id as valid. A result of 0 means there is no
            // default button, and Enter then does nothing.
            return button ? MAKELRESULT(button->id(), DC_HASDEFID) : 0;
        }
        case WM_TIMER:
            // Timer ids are the ids of their controls. An id that is not a Timer's falls through
            // to DefWindowProcA.
            if (auto* timer = dynamic_cast<Timer*>(ControlById(static_cast<int>(wParam)))) {
                timer->Tick();
                return 0;
            }
            break;
        case WM_SETCURSOR:
            // Only over the client area: the frame and the title bar keep the system pointers.
            if (pointer_ && LOWORD(lParam) == HTCLIENT) {
                SetCursor(pointer_);
                return TRUE;
            }
            break;
        case WM_ACTIVATE:
            // When the window is deactivated, the focused control is remembered. A nonzero HIWORD
            // means the window is minimised, and then the focus is left alone.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (IsDescendant(window_, focus)) lastFocus_ = focus;
            } else if (!HIWORD(wParam)) {
                // The control that had the focus gets it back; the window
                // itself takes it when it holds no control that can.
                HWND target = FocusTarget();
                SetFocus(target ? target : window_);
            }
            return 0;
        case WM_SETFOCUS:
            // When the window itself gets the focus, it hands it on to a control. With no such
            // control, the window keeps it.
            if (HWND target = FocusTarget()) SetFocus(target);
            return 0;
        case WM_CLOSE:
            if (!layout_.onCanClose || layout_.onCanClose(*this)) Destroy();
            return 0;
        // The window always agrees to the session ending.
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION:
            // FALSE: the end was called off, and nothing changes.
            if (wParam && layout_.onSessionEnding) layout_.onSessionEnding(*this);
            return 0;
        case WM_DESTROY:
            // The flag makes a Destroy called from onDestroyed return at once.
            destroying_ = true;
            if (layout_.onDestroyed) layout_.onDestroyed(*this);
            return 0;
        default: break;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

void Form::PaintBackground(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillSolid(dc, client, layout_.background);
    if (layout_.border != kNoColour) FrameSolid(dc, client, layout_.border, 1);
}

// The order is: the control last focused, if it still exists and is visible and enabled; then the
// default button; then the first tab stop.
HWND Form::FocusTarget() const {
    if (IsDescendant(window_, lastFocus_) && IsWindowVisible(lastFocus_) &&
        IsWindowEnabled(lastFocus_)) {
        return lastFocus_;
    }
    if (Control* button = DefaultButton()) return button->handle();
    return NextTabStop(nullptr, false);
}

HWND Form::NextTabStop(HWND from, bool backwards) const {
    auto isTabStop = [](const Control& control) {
        HWND window = control.handle();
        return window && (GetWindowLongPtrA(window, GWL_STYLE) & WS_TABSTOP) &&
               IsWindowVisible(window) && IsWindowEnabled(window);
    };
    const int count = static_cast<int>(controls_.size());
    int at = -1;
    for (int i = 0; i < count && from; ++i) {
        if (controls_[static_cast<size_t>(i)]->handle() == from) at = i;
    }
    // From no control, the first (or last) one; the search goes round.
    if (at < 0) at = backwards ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
        // The double modulo keeps the index in range. With count 5: forward from 4 gives (5 % 5 +
        // 5) % 5 = 0, and backwards from 0 gives (-1 % 5 + 5) % 5 = 4. With no controls the loop
        // never runs, so nothing divides by zero. When `from` is the only tab stop, step == count
        // returns it.
        const int i = ((backwards ? at - step : at + step) % count + count) % count;
        if (isTabStop(*controls_[static_cast<size_t>(i)])) {
            return controls_[static_cast<size_t>(i)]->handle();
        }
    }
    return nullptr;
}

Control* Form::DefaultButton() const {
    if (layout_.defaultButton.empty()) return nullptr;
    Control* button = FindControl(layout_.defaultButton);
    // A default button that is hidden, disabled or has no window counts as none.
    if (!button || !button->handle() || !IsWindowVisible(button->handle()) ||
        !IsWindowEnabled(button->handle())) {
        return nullptr;
    }
    return button;
}

void Form::ShowFocusMarks() {
    // This only switches the marks on; nothing here switches them off again.
    if (showFocusMarks_ || !window_) return;
    showFocusMarks_ = true;
    if (HWND focus = GetFocus(); IsDescendant(window_, focus))
        InvalidateRect(focus, nullptr, FALSE);
}

void Form::Destroy() {
    // Also from its own will-be-destroyed event: the window is going already.
    if (!window_ || destroying_) return;
    // Inside DestroyWindow, the FormCall of WM_NCDESTROY leaves the busy count at 1 because of
    // this one. The object is therefore deleted when Destroy returns, not while DestroyWindow is
    // running.
    FormCall call(*this);
    // Give the other windows back their input first, so that Windows can
    // activate the one below when this one goes.
    if (disabled_) disabled_->Restore();
    DestroyWindow(window_);
}

// Gone only marks the object; the FormCall whose count reaches zero deletes it.
void Form::Gone() {
    window_ = nullptr;
    // This is how the modal loop learns that the window has ended.
    if (destroyedFlag_) *destroyedFlag_ = true;
    gone_ = true;
    UnregisterForm(this);
}

// A linear search: with duplicate names, the earliest control in the layout wins.
Control* Form::FindControl(const std::string& name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) return control.get();
    }
    return nullptr;
}

Control* Form::ControlById(int id) const {
    for (const auto& control : controls_) {
        if (control->id() == id) return control.get();
    }
    return nullptr;
}

Control* Form::ControlByHandle(HWND window) const {
    // Without this check a null handle would match a control with no window, such as a timer.
    if (!window) return nullptr;
    for (const auto& control : controls_) {
        if (control->handle() == window) return control.get();
    }
    return nullptr;
}

std::string Form::Caption() const { return WindowText(window_); }

void Form::SetCaption(const std::string& caption) {
    if (window_) SetWindowTextA(window_, caption.c_str());
}

bool Form::Visible() const { return window_ && IsWindowVisible(window_); }

void Form::SetVisible(bool visible) {
    if (!window_) return;
    if (visible) {
        // Show is used so that topmost is applied again.
        Show();
    } else {
        ShowWindow(window_, SW_HIDE);
    }
}

void Form::Minimise() {
    if (window_ && IsWindowVisible(window_)) ShowWindow(window_, SW_MINIMIZE);
}

int Form::Left() const { return RectInParent(window_).left; }
int Form::Top() const { return RectInParent(window_).top; }

int Form::Width() const {
    const RECT rect = RectInParent(window_);
    return rect.right - rect.left;
}

int Form::Height() const {
    const RECT rect = RectInParent(window_);
    return rect.bottom - rect.top;
}

int Form::ClientWidth() const { return ClientSize(window_).cx; }
int Form::ClientHeight() const { return ClientSize(window_).cy; }

void Form::Move(int left, int top, int width, int height) {
    MoveKeeping(window_, left, top, width, height);
}
