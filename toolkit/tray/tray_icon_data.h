// The notification-area icon's own description, and the record that
// Shell_NotifyIconA is handed for it.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The NOTIFYICONDATAA fields the icon uses, in Windows' order and names.
// The texts keep their full field sizes for the icon's whole life.
struct TrayIconData {
    uint32_t cbSize = 0;
    HWND hWnd = nullptr;
    uint32_t uID = 0;
    uint32_t uFlags = 0;
    uint32_t uCallbackMessage = 0;
    HICON hIcon = nullptr;
    char szTip[128] = {};
    uint32_t dwState = 0;
    uint32_t dwStateMask = 0;
    char szInfo[256] = {};
    uint32_t uTimeout = 0;
    char szInfoTitle[64] = {};
    uint32_t dwInfoFlags = 0;
};

// Every call hands Windows the record of the version that ends with the
// balloon's icon flags: 488 bytes in the 32-bit program.
constexpr uint32_t kTrayIconRecordSize = NOTIFYICONDATAA_V2_SIZE;

#ifndef _WIN64
static_assert(kTrayIconRecordSize == 488, "the notification record of a 32-bit process");
static_assert(offsetof(NOTIFYICONDATAA, hWnd) == 4 && offsetof(NOTIFYICONDATAA, uID) == 8 &&
                  offsetof(NOTIFYICONDATAA, uFlags) == 12 &&
                  offsetof(NOTIFYICONDATAA, uCallbackMessage) == 16 &&
                  offsetof(NOTIFYICONDATAA, hIcon) == 20 &&
                  offsetof(NOTIFYICONDATAA, szTip) == 24 &&
                  offsetof(NOTIFYICONDATAA, dwState) == 152 &&
                  offsetof(NOTIFYICONDATAA, dwStateMask) == 156 &&
                  offsetof(NOTIFYICONDATAA, szInfo) == 160 &&
                  offsetof(NOTIFYICONDATAA, uTimeout) == 416 &&
                  offsetof(NOTIFYICONDATAA, szInfoTitle) == 420 &&
                  offsetof(NOTIFYICONDATAA, dwInfoFlags) == 484,
              "the notification record's 32-bit layout");
#endif

// A fresh record filled field by field from the icon's description; the
// parts beyond kTrayIconRecordSize are zero.
NOTIFYICONDATAA ToNotifyIconData(const TrayIconData& data);

// Stores a text in a field with its terminating zero. A text too long for
// the field is cut after its last whole character that fits (127, 63 or
// 255 bytes), so that no half of a double-byte character is left behind.
void StoreText(char* field, size_t fieldSize, const std::string& text);

template <size_t N>
void StoreText(char (&field)[N], const std::string& text) {
    StoreText(field, N, text);
}
