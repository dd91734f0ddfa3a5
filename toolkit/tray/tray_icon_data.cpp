#include "toolkit/tray/tray_icon_data.h"

#include <cstring>

#include "framework/text.h"

namespace {

template <size_t To, size_t From>
void CopyField(CHAR (&to)[To], const char (&from)[From]) {
    static_assert(To == From, "the text fields have Windows' sizes");
    memcpy(to, from, To);
}

}  // namespace

NOTIFYICONDATAA ToNotifyIconData(const TrayIconData& data) {
    NOTIFYICONDATAA record;
    memset(&record, 0, sizeof(record));
    record.cbSize = data.cbSize;
    record.hWnd = data.hWnd;
    record.uID = data.uID;
    record.uFlags = data.uFlags;
    record.uCallbackMessage = data.uCallbackMessage;
    record.hIcon = data.hIcon;
    CopyField(record.szTip, data.szTip);
    record.dwState = data.dwState;
    record.dwStateMask = data.dwStateMask;
    CopyField(record.szInfo, data.szInfo);
    record.uTimeout = data.uTimeout;
    CopyField(record.szInfoTitle, data.szInfoTitle);
    record.dwInfoFlags = data.dwInfoFlags;
    return record;
}

void StoreText(char* field, size_t fieldSize, const std::string& text) {
    const std::string stored = CutToFit(text, fieldSize - 1);
    memcpy(field, stored.data(), stored.size());
    memset(field + stored.size(), 0, fieldSize - stored.size());
}
