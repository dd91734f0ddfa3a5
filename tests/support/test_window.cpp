/*
 * Provides a window that records each message it gets, with an optional handler to answer them,
 * and helpers that pump this thread's messages, read the cursor a window sets and make a stale
 * handle. The constructor passes the object as the creation parameter. The procedure stores it in
 * GWLP_USERDATA on WM_NCCREATE and finds it there for every later message. The destructor clears
 * that slot before destroying the window, so the object is not reached while it goes.
 */
#include "tests/support/test_window.h"

#include <algorithm>
#include <set>

namespace {

// Registers each class name once per process, because a second RegisterClassA with the same name
// fails. A later call with that name but another procedure keeps the first procedure.
void RegisterOnce(const std::string& className, WNDPROC procedure) {
    static std::set<std::string> registered;
    if (registered.count(className)) return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour index plus one is the Win32 way to name that colour as the class background
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassA(&windowClass);
    registered.insert(className);
}

}  // namespace

TestWindow::TestWindow(const Options& options) {
    RegisterOnce(options.className, Procedure);
    // this goes out as lpCreateParams, which Procedure reads at WM_NCCREATE.
    window_ = CreateWindowExA(0, options.className.c_str(), options.title.c_str(),
                              options.style | (options.visible ? WS_VISIBLE : 0), options.left,
                              options.top, options.width, options.height, options.parent, nullptr,
                              GetModuleHandleA(nullptr), this);
}

TestWindow::~TestWindow() {
    if (window_ && IsWindow(window_)) {
        // With the pointer cleared first, the messages that destruction sends go straight to
        // DefWindowProcA, unrecorded and unhandled.
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // A message that arrives before WM_NCCREATE finds no pointer yet, so it is neither recorded
    // nor shown to the handler.
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self) {
        // Recording comes before the handler runs, so messages the handler answers still appear in
        // Received.
        self->received_.push_back({message, wParam, lParam});
        LRESULT result = 0;
        if (self->handler_ && self->handler_(message, wParam, lParam, result)) return result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::vector<RecordedMessage> TestWindow::Received(UINT message) const {
    return ReceivedAmong({message});
}

std::vector<RecordedMessage> TestWindow::ReceivedAmong(const std::vector<UINT>& messages) const {
    std::vector<RecordedMessage> out;
    for (const RecordedMessage& m : received_) {
        if (std::find(messages.begin(), messages.end(), m.message) != messages.end()) {
            out.push_back(m);
        }
    }
    return out;
}

void PumpMessagesFor(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        // A zero duration ends here at once, with nothing dispatched.
        if (now >= end) break;
        // Sleeps until input arrives or the remaining time runs out, then drains the whole queue
        // before it reads the clock again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        // The condition is tested before any pumping and once more after the last 10 ms slice, so
        // even a timeout of 0 gives it one test.
        if (condition()) return true;
        if (GetTickCount64() >= end) return false;
        PumpMessagesFor(10);
    }
}

HCURSOR CursorShownOver(HWND window) {
    // The cursor is cleared first, so a window that sets none gives null rather than the cursor
    // that was current.
    SetCursor(nullptr);
    // lParam carries HTCLIENT as the hit-test code and WM_MOUSEMOVE as the mouse message, as for a
    // move over the client area.
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

HWND GoneWindow(const char* title, DWORD style) {
    HWND window = CreateWindowExA(0, "STATIC", title, style, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    // The handle is returned after DestroyWindow, so it names a window that no longer exists.
    DestroyWindow(window);
    return window;
}
