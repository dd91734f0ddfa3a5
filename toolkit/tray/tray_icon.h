// One icon in the Windows notification area, owned by one window.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/tray/event_routine.h"
#include "toolkit/tray/tray_icon_data.h"

// The icon's id on its window, its flags from the first add on (message,
// icon, tip and balloon), its callback message and its balloon times.
constexpr uint32_t kTrayIconId = 1;
constexpr uint32_t kTrayIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
constexpr uint32_t kTrayCallbackMessage = 0x2DA5;
constexpr uint32_t kTimeoutAfterAddMs = 10000;
constexpr uint32_t kDefaultBalloonMs = 3000;

static_assert(kTrayIconFlags == 0x17, "message, icon, tip and balloon");

// Every operation changes its own fields of the record and then hands the
// whole record to Windows, so texts set earlier travel with every later call
// (a tip changed after a balloon shows that balloon again). Results are
// Shell_NotifyIconA's, unchanged: non-zero for success. ICO bytes are the
// bytes of an ICO file.
//
// Destroying the object removes the icon. Copies are made only with Copy:
// a copy names the same window and icon, so removing either removes both.
class TrayIcon {
public:
    TrayIcon() = default;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Registers the "TaskbarCreated" message; run once, right after the
    // object is made.
    void Init();

    // A new object with its own copy of the record, naming the same window,
    // icon and saved window procedure.
    TrayIcon Copy() const;

    // The toolbars that hold the notification-area buttons of the taskbar
    // and of its overflow window; 0 when a window of the chain is missing.
    static HWND TrayToolbar();
    static HWND OverflowToolbar();

    // Adds icon 1 of the window: the first image of the ICO bytes, or the
    // window's small icon when none are given; an empty tip keeps the one
    // set before. 0 when the handle is not a window (nothing changes then).
    BOOL AddIcon(HWND window, std::string_view icoBytes = {}, const std::string& tip = "");
    // Puts back a replaced window procedure, clears the balloon texts and
    // deletes the icon. The tip and icon handle stay for a later add.
    BOOL RemoveIcon();
    // An empty tip clears it.
    BOOL SetTip(const std::string& tip);
    // Shows a balloon for timeoutMs (3000 when 0); infoFlags are Windows'
    // NIIF values. An empty text takes the balloon down.
    BOOL ShowBalloon(const std::string& title, const std::string& text, int32_t infoFlags = 0,
                     int32_t timeoutMs = 0);
    // The first image of the ICO bytes becomes the icon; 0, with nothing
    // changed and Windows not called, when the bytes give no icon.
    BOOL SetIcon(std::string_view icoBytes);
    // An icon of image number index (from 0) of the ICO bytes; width and
    // height get the sizes its directory entry gives. 0 when the entry or
    // the image it names does not lie wholly within the bytes, or Windows
    // makes no icon of the image.
    static HICON IconFromIco(std::string_view icoBytes, int32_t index = 0, int32_t* width = nullptr,
                             int32_t* height = nullptr);

    // Replaces the procedure of the window of the last add with
    // TrayWindowProcEntry, which hands the icon's callback message, the
    // "TaskbarCreated" broadcast and WM_DESTROY to the event routine (when
    // one is given, or was given before). Nothing when that window is gone
    // or the icon was removed; a window already hooked is not hooked twice.
    void HookWindow(EventRoutine eventRoutine = nullptr);
    // Sends WM_MOUSEMOVE to every 2-pixel grid point of the taskbar's
    // notification toolbar, or of the overflow one, waiting for each.
    static void SweepToolbar(bool overflow = false);

    // The clean-up the destructor runs: RemoveIcon.
    void Release();

    uint32_t taskbarCreatedMsg() const { return taskbarCreatedMsg_; }
    const TrayIconData& data() const { return data_; }
    WNDPROC oldWndProc() const { return oldWndProc_; }
    HWND hookedWindow() const { return hookedWindow_; }

private:
    TrayIcon(const TrayIcon&) = default;  // for Copy only

    BOOL Notify(DWORD message) const;

    uint32_t taskbarCreatedMsg_ = 0;
    TrayIconData data_;
    WNDPROC oldWndProc_ = nullptr;
    HWND hookedWindow_ = nullptr;
};

// The window procedure that HookWindow installs, and the one it hands on
// to: every message of a hooked window passes through them.
LRESULT CALLBACK TrayWindowProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window properties a hooked window carries.
constexpr char kWinProcProperty[] = "WinProc";
constexpr char kCallbackMessageProperty[] = "CallbackMessage";
constexpr char kTaskbarCreatedMessageProperty[] = "TaskbarCreatedMessage";
constexpr char kExecEventProperty[] = "Exec Event";

namespace tray_detail {
// Every Shell_NotifyIconA call of a TrayIcon goes through here. Tests
// replace it to see the records (tests/support/notify_icon_recorder.h).
extern BOOL(WINAPI* shellNotifyIcon)(DWORD message, PNOTIFYICONDATAA record);
}  // namespace tray_detail
