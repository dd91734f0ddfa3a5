/*
 * Runs a test's action on a window that appears while this thread sits in a modal loop. Each
 * driver owns a thread timer, and a process-wide table maps the timer's id to its driver. The
 * timer callback looks up the driver, which polls FindThreadWindow until the window shows. It then
 * runs the action once and later posts WM_CLOSE to a window that lingers.
 */
#include "tests/support/window_driver.h"

#include <map>
#include <utility>

#include "toolkit/windows/top_level_windows.h"

namespace {

// Thread timers carry no user data, so the timer id is the only way back to the driver.
std::map<UINT_PTR, WindowDriver*>& Drivers() {
    static std::map<UINT_PTR, WindowDriver*> drivers;
    return drivers;
}

struct Search {
    const std::string* className;
    const std::string* title;
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    if (window != s->except && IsWindowVisible(window) &&
        *s->className == WindowClassName(window) &&
        (s->title->empty() || *s->title == WindowTitle(window))) {
        s->found = window;
        // Returning FALSE stops EnumThreadWindows at the first match.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindThreadWindow(const std::string& className, const std::string& title, HWND except) {
    Search search{&className, &title, except, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

WindowDriver::WindowDriver(std::string className, std::string title, Action action, HWND except)
    : className_(std::move(className)),
      title_(std::move(title)),
      action_(std::move(action)),
      except_(except) {
    // With a null window and id 0, SetTimer picks a fresh id, which becomes the map key.
    timer_ = SetTimer(nullptr, 0, 10, Tick);
    Drivers()[timer_] = this;
}

WindowDriver::~WindowDriver() {
    KillTimer(nullptr, timer_);
    Drivers().erase(timer_);
}

void CALLBACK WindowDriver::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = Drivers().find(timer);
    // A tick whose driver is gone finds no entry and does nothing.
    if (found != Drivers().end()) found->second->OnTick();
}

void WindowDriver::OnTick() {
    if (!ran_) {
        HWND window = FindThreadWindow(className_, title_, except_);
        if (!window) return;
        // ran_ and window_ are set before the action runs. If the action pumps messages and this
        // timer fires again, that tick takes the closing branch instead of running the action
        // twice.
        ran_ = true;
        window_ = window;
        ranAt_ = GetTickCount64();
        action_(window);
    } else if (IsWindow(window_) && GetTickCount64() - ranAt_ > 10000) {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        // With window_ cleared, IsWindow fails from now on, so WM_CLOSE is posted only once.
        window_ = nullptr;
    }
}
