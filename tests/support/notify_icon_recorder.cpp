/*
 * Records each call made through tray_detail::shellNotifyIcon while a NotifyIconRecorder lives.
 * The constructor links the recorder to the one before it (current, outer_) and installs Record.
 * Record copies the record, then either forwards the call to the saved handler or answers answer_,
 * and appends the call. The destructor restores the handler and the outer recorder, so recorders
 * must go in the reverse order of their making.
 */
#include "tests/support/notify_icon_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "toolkit/tray/tray_icon.h"

namespace {

NotifyIconRecorder* current = nullptr;

template <size_t N>
std::string FieldText(const CHAR (&field)[N]) {
    // strnlen stops at N, so a field with no zero byte gives all N characters.
    return std::string(field, strnlen(field, N));
}

}  // namespace

std::string NotifyIconCall::tip() const { return FieldText(record.szTip); }
std::string NotifyIconCall::info() const { return FieldText(record.szInfo); }
std::string NotifyIconCall::infoTitle() const { return FieldText(record.szInfoTitle); }

NotifyIconRecorder::NotifyIconRecorder(Forward forward, BOOL answer)
    : forward_(forward), answer_(answer), previous_(tray_detail::shellNotifyIcon), outer_(current) {
    current = this;
    tray_detail::shellNotifyIcon = Record;
}

NotifyIconRecorder::~NotifyIconRecorder() {
    tray_detail::shellNotifyIcon = previous_;
    current = outer_;
}

const NotifyIconCall& NotifyIconRecorder::last() const {
    // Static, so the reference stays valid after the failure is reported.
    static const NotifyIconCall none{};
    if (calls_.empty()) {
        ADD_FAILURE() << "no Shell_NotifyIconA call was made";
        return none;
    }
    return calls_.back();
}

std::vector<NotifyIconCall> NotifyIconRecorder::CallsOf(DWORD message) const {
    std::vector<NotifyIconCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [message](const NotifyIconCall& call) { return call.message == message; });
    return out;
}

BOOL WINAPI NotifyIconRecorder::Record(DWORD message, PNOTIFYICONDATAA record) {
    NotifyIconRecorder* self = current;
    NotifyIconCall call;
    call.message = message;
    if (record) {
        // Copies no more than the structure holds, even when cbSize claims more. A smaller cbSize
        // leaves the rest of the record zero.
        const size_t size = std::min<size_t>(record->cbSize, sizeof(call.record));
        memcpy(&call.record, record, size);
        // cbSize itself is always seen, even when it claims less than 4 bytes.
        call.record.cbSize = record->cbSize;
    }
    if (self->forward_ == Forward::kToWindows) {
        // An outer recorder, if that is what comes before, records it as its own.
        current = self->outer_;
        call.result = self->previous_(message, record);
        current = self;
    } else {
        call.result = self->answer_;
    }
    // Appended only after the answer is known, so result holds what the caller got.
    self->calls_.push_back(call);
    return call.result;
}
