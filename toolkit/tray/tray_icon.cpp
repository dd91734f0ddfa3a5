#include "toolkit/tray/tray_icon.h"

namespace tray_detail {
BOOL(WINAPI* shellNotifyIcon)(DWORD message, PNOTIFYICONDATAA record) = Shell_NotifyIconA;
}  // namespace tray_detail

TrayIcon::~TrayIcon() { Release(); }

void TrayIcon::Init() { taskbarCreatedMsg_ = RegisterWindowMessageA("TaskbarCreated"); }

TrayIcon TrayIcon::Copy() const { return TrayIcon(*this); }

void TrayIcon::Release() { RemoveIcon(); }

BOOL TrayIcon::Notify(DWORD message) const {
    NOTIFYICONDATAA record = ToNotifyIconData(data_);
    return tray_detail::shellNotifyIcon(message, &record);
}

BOOL TrayIcon::AddIcon(HWND window, std::string_view icoBytes, const std::string& tip) {
    if (!IsWindow(window)) return FALSE;
    hookedWindow_ = window;
    data_.hIcon = !icoBytes.empty()
                      ? IconFromIco(icoBytes)
                      : reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
    data_.cbSize = kTrayIconRecordSize;
    data_.hWnd = window;
    data_.uID = kTrayIconId;
    data_.uFlags = kTrayIconFlags;
    data_.uCallbackMessage = kTrayCallbackMessage;
    data_.uTimeout = kTimeoutAfterAddMs;
    if (!tip.empty()) StoreText(data_.szTip, tip);
    return Notify(NIM_ADD);
}

BOOL TrayIcon::RemoveIcon() {
    if (oldWndProc_) {
        SetWindowLongPtrA(hookedWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldWndProc_));
    }
    hookedWindow_ = nullptr;
    oldWndProc_ = nullptr;
    StoreText(data_.szInfo, "");
    StoreText(data_.szInfoTitle, "");
    return Notify(NIM_DELETE);
}

BOOL TrayIcon::SetTip(const std::string& tip) {
    StoreText(data_.szTip, tip);
    return Notify(NIM_MODIFY);
}

BOOL TrayIcon::ShowBalloon(const std::string& title, const std::string& text, int32_t infoFlags,
                           int32_t timeoutMs) {
    data_.dwInfoFlags = static_cast<uint32_t>(infoFlags);
    StoreText(data_.szInfoTitle, title);
    StoreText(data_.szInfo, text);
    data_.uTimeout = timeoutMs != 0 ? static_cast<uint32_t>(timeoutMs) : kDefaultBalloonMs;
    return Notify(NIM_MODIFY);
}

BOOL TrayIcon::SetIcon(std::string_view icoBytes) {
    const HICON icon = IconFromIco(icoBytes, 0);
    if (!icon) return FALSE;
    data_.uFlags = kTrayIconFlags;
    // The icon shown before is not destroyed: it may be the window's own.
    data_.hIcon = icon;
    return Notify(NIM_MODIFY);
}
