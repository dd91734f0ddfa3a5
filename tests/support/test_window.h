// A top-level window of a test's own that records the messages it receives.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class TestWindow {
public:
    // Called for every message first; return true to answer it with result.
    using Handler = std::function<bool(UINT message, WPARAM, LPARAM, LRESULT& result)>;

    struct Options {
        std::string className = "MorvaneTestWindow";
        std::string title;
        bool visible = false;
        int left = 100, top = 100, width = 300, height = 200;
        // WS_CHILD with a parent; WS_POPUP or WS_CHILD alone have no frame, so
        // the client area is the whole width and height.
        DWORD style = WS_OVERLAPPEDWINDOW;
        HWND parent = nullptr;
    };

    explicit TestWindow(const Options& options);
    TestWindow() : TestWindow(Options{}) {}
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    HWND handle() const { return window_; }
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    // The messages received so far with this number, in order.
    std::vector<RecordedMessage> Received(UINT message) const;
    // Every recorded message among the given numbers, in order.
    std::vector<RecordedMessage> ReceivedAmong(const std::vector<UINT>& messages) const;
    void ClearReceived() { received_.clear(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    Handler handler_;
    std::vector<RecordedMessage> received_;
};

// Dispatches this thread's messages for about the given time.
void PumpMessagesFor(DWORD milliseconds);
// Dispatches this thread's messages until the condition holds (true) or the
// time is up (false).
bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// The pointer that the window shows when Windows asks it which one to show,
// as for a mouse move over its client area (null when it sets none).
HCURSOR CursorShownOver(HWND window);

// The handle of a window that was made with that title and style and then
// destroyed: a handle that names no window any more.
HWND GoneWindow(const char* title = "", DWORD style = WS_POPUP);
