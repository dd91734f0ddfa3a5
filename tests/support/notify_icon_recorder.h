// A test's view of what the notification-area icon hands Windows.
//
// While a recorder lives, every Shell_NotifyIconA call that a TrayIcon makes
// (tray_detail::shellNotifyIcon) is recorded here, in order, with a copy of
// the record as Windows would read it. By default nothing reaches Windows and
// each call answers `answer`; with Forward::kToWindows the call also goes on
// to whatever handled it before the recorder (normally Shell_NotifyIconA)
// and answers what that answers. Recorders nest; each puts back the one
// before it when it goes. Make the recorder before the icons it watches, so
// that their destructors' removals are recorded too.
//
//   NotifyIconRecorder tray;
//   ... code that shows a balloon ...
//   EXPECT_EQ(tray.last().infoTitle(), "Morvane - 腾讯课堂自动签到成功");
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

struct NotifyIconCall {
    DWORD message = 0;  // NIM_ADD, NIM_MODIFY or NIM_DELETE
    // The record: the cbSize bytes Windows reads, the rest zero.
    NOTIFYICONDATAA record{};
    BOOL result = FALSE;  // what the call answered

    // The texts up to their zero byte (at most the whole field).
    std::string tip() const;
    std::string info() const;
    std::string infoTitle() const;
};

class NotifyIconRecorder {
public:
    enum class Forward { kNo, kToWindows };

    explicit NotifyIconRecorder(Forward forward = Forward::kNo, BOOL answer = TRUE);
    NotifyIconRecorder(const NotifyIconRecorder&) = delete;
    NotifyIconRecorder& operator=(const NotifyIconRecorder&) = delete;
    ~NotifyIconRecorder();

    const std::vector<NotifyIconCall>& calls() const { return calls_; }
    // The last call; a test fails (and gets an empty call) when there is none.
    const NotifyIconCall& last() const;
    // The calls with this message, in order.
    std::vector<NotifyIconCall> CallsOf(DWORD message) const;
    void Clear() { calls_.clear(); }
    // The answer of calls that are not forwarded.
    void SetAnswer(BOOL answer) { answer_ = answer; }

private:
    static BOOL WINAPI Record(DWORD message, PNOTIFYICONDATAA record);

    Forward forward_;
    BOOL answer_;
    BOOL(WINAPI* previous_)(DWORD, PNOTIFYICONDATAA);
    NotifyIconRecorder* outer_;
    std::vector<NotifyIconCall> calls_;
};
