// Replacing the icon's window procedure, so that an event routine hears of
// clicks on the icon, of a new taskbar and of the window's end.
#include "toolkit/tray/tray_icon.h"

namespace {

HANDLE AsProperty(UINT_PTR value) { return reinterpret_cast<HANDLE>(value); }

UINT_PTR PropertyValue(HWND window, const char* name) {
    return reinterpret_cast<UINT_PTR>(GetPropA(window, name));
}

}  // namespace

int32_t CallEventRoutine(EventRoutine routine, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                         int32_t a5) {
    return routine ? routine(a1, a2, a3, a4, a5) : 0;
}

void TrayIcon::HookWindow(EventRoutine eventRoutine) {
    if (!IsWindow(hookedWindow_)) return;
    const auto entry = reinterpret_cast<LONG_PTR>(TrayWindowProcEntry);
    if (GetWindowLongPtrA(hookedWindow_, GWLP_WNDPROC) == entry) {
        // Hooked already: replacing the procedure again would save the hook
        // as the old procedure, and every message would be handed back to
        // it without end. Keep the procedure saved by the first hook.
        oldWndProc_ = reinterpret_cast<WNDPROC>(PropertyValue(hookedWindow_, kWinProcProperty));
    } else {
        oldWndProc_ =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hookedWindow_, GWLP_WNDPROC, entry));
        SetPropA(hookedWindow_, kWinProcProperty, reinterpret_cast<HANDLE>(oldWndProc_));
    }
    SetPropA(hookedWindow_, kCallbackMessageProperty, AsProperty(kTrayCallbackMessage));
    SetPropA(hookedWindow_, kTaskbarCreatedMessageProperty, AsProperty(taskbarCreatedMsg_));
    if (eventRoutine) {
        SetPropA(hookedWindow_, kExecEventProperty, reinterpret_cast<HANDLE>(eventRoutine));
    }
}

LRESULT CALLBACK TrayWindowProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return TrayWindowProc(window, message, wParam, lParam);
}

LRESULT TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto oldProc = reinterpret_cast<WNDPROC>(PropertyValue(window, kWinProcProperty));
    const auto routine = reinterpret_cast<EventRoutine>(PropertyValue(window, kExecEventProperty));
    if (routine) {
        if (message == PropertyValue(window, kCallbackMessageProperty)) {
            // The icon's mouse or balloon notification.
            CallEventRoutine(routine, static_cast<int32_t>(lParam));
            return 0;
        }
        if (message == PropertyValue(window, kTaskbarCreatedMessageProperty)) {
            CallEventRoutine(routine, kTaskbarCreatedEvent);
            return 0;
        }
        if (message == WM_DESTROY) CallEventRoutine(routine, kWindowDestroyedEvent);
    }
    return CallWindowProcA(oldProc, window, message, wParam, lParam);
}
