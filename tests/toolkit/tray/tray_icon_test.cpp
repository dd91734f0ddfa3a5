/*
 * Tests TrayIcon against recorded Shell_NotifyIconA calls: which record AddIcon, SetTip,
 * ShowBalloon, SetIcon and RemoveIcon each send, and which calls send nothing. The fixture gives
 * each test an initialised icon on its own window and a NotifyIconRecorder. The recorder's calls()
 * and last() show the messages and records, Clear() drops earlier ones, and SetAnswer() picks what
 * a call returns. The icon keeps one record across calls, so most tests add first and then check
 * what later changes carry over or reset.
 */
#include "toolkit/tray/tray_icon.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/notify_icon_recorder.h"
#include "tests/support/test_window.h"
#include "tests/toolkit/tray/ico_bytes.h"

namespace {

// An icon on a window of the test's own, with every Shell_NotifyIconA call
// recorded and none reaching Windows.
class RecordedTrayIcon : public ::testing::Test {
protected:
    void SetUp() override { icon_.Init(); }

    HWND window() const { return window_.handle(); }

    NotifyIconRecorder tray_;  // first made, last gone: it sees the icon's end too
    TestWindow window_;
    // Declared after the window, so the icon is destroyed first and its final removal still names
    // a live window.
    TrayIcon icon_;
};

TEST_F(RecordedTrayIcon, AddsIcon1OfTheWindowWithItsSmallIcon) {
    const HICON smallIcon = LoadIconA(nullptr, IDI_APPLICATION);
    SendMessageA(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));

    // The record's balloon fields start empty and its timeout at 10000, and the window counts as
    // hooked from the add on.
    EXPECT_EQ(icon_.AddIcon(window()), TRUE);
    ASSERT_EQ(tray_.calls().size(), 1u);
    const NotifyIconCall& add = tray_.last();
    EXPECT_EQ(add.message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(add.record.cbSize, NOTIFYICONDATAA_V2_SIZE);
    EXPECT_EQ(add.record.hWnd, window());
    EXPECT_EQ(add.record.uID, 1u);
    EXPECT_EQ(add.record.uFlags, 0x17u);
    EXPECT_EQ(add.record.uCallbackMessage, 0x2DA5u);
    EXPECT_EQ(add.record.hIcon, smallIcon);
    EXPECT_EQ(add.record.uTimeout, 10000u);
    EXPECT_EQ(add.record.dwState, 0u);
    EXPECT_EQ(add.record.dwStateMask, 0u);
    EXPECT_EQ(add.record.dwInfoFlags, 0u);
    EXPECT_EQ(add.tip(), "");
    EXPECT_EQ(add.info(), "") << "adding shows no balloon";
    EXPECT_EQ(add.infoTitle(), "");
    EXPECT_EQ(icon_.hookedWindow(), window());
}

TEST_F(RecordedTrayIcon, AWindowWithoutASmallIconGivesIconHandle0) {
    // This fixture's window was given no small icon, so the record carries a null handle.
    icon_.AddIcon(window(), {}, "提示");
    EXPECT_EQ(tray_.last().record.hIcon, nullptr);
    EXPECT_EQ(tray_.last().tip(), "提示");
}

TEST_F(RecordedTrayIcon, IcoBytesGiveTheIconInsteadOfTheWindows) {
    SendMessageA(window(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconA(nullptr, IDI_APPLICATION)));
    // When ICO bytes are given, the icon built from them is sent in place of the window's small
    // icon.
    icon_.AddIcon(window(), IcoFile({{16, 16, IconImage(16)}}));
    const HICON shown = tray_.last().record.hIcon;
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, LoadIconA(nullptr, IDI_APPLICATION));
}

TEST_F(RecordedTrayIcon, AHandleThatIsNoWindowChangesNothing) {
    // GoneWindow gives a handle whose window no longer exists. Like null, it is refused before any
    // call, which leaves the record unfilled with cbSize 0.
    EXPECT_EQ(icon_.AddIcon(GoneWindow()), FALSE);
    EXPECT_EQ(icon_.AddIcon(nullptr), FALSE);
    EXPECT_TRUE(tray_.calls().empty()) << "Windows is not asked";
    EXPECT_EQ(icon_.data().cbSize, 0u);
    EXPECT_EQ(icon_.hookedWindow(), nullptr);

    icon_.AddIcon(window(), {}, "tip");
    tray_.Clear();
    // A refused add keeps the whole earlier record, tip included.
    EXPECT_EQ(icon_.AddIcon(GoneWindow(), {}, "other"), FALSE);
    EXPECT_TRUE(tray_.calls().empty());
    EXPECT_EQ(icon_.hookedWindow(), window());
    EXPECT_EQ(icon_.data().hWnd, window());
    EXPECT_STREQ(icon_.data().szTip, "tip");
}

// Each text field with the operation that fills it.
struct TextField {
    const char* what;
    // The most bytes a field takes: one less than its array in the record, which leaves room for
    // the terminating zero.
    size_t limit;
    std::function<void(TrayIcon&, HWND, const std::string&)> store;
    std::function<std::string(const NotifyIconCall&)> sent;
};

TEST_F(RecordedTrayIcon, CutsEachTextToItsFieldAtAWholeCharacter) {
    icon_.AddIcon(window());  // before it, Windows would read no record at all
    const TextField fields[] = {
        {"tip of SetTip", 127, [](TrayIcon& icon, HWND, const std::string& t) { icon.SetTip(t); },
         [](const NotifyIconCall& c) { return c.tip(); }},
        {"tip of AddIcon", 127,
         [](TrayIcon& icon, HWND w, const std::string& t) { icon.AddIcon(w, {}, t); },
         [](const NotifyIconCall& c) { return c.tip(); }},
        {"balloon title", 63,
         [](TrayIcon& icon, HWND, const std::string& t) { icon.ShowBalloon(t, "text"); },
         [](const NotifyIconCall& c) { return c.infoTitle(); }},
        {"balloon text", 255,
         [](TrayIcon& icon, HWND, const std::string& t) { icon.ShowBalloon("title", t); },
         [](const NotifyIconCall& c) { return c.info(); }},
    };
    for (const TextField& field : fields) {
        SCOPED_TRACE(field.what);
        const size_t n = field.limit;
        // With the tip's limit of 127, 126 'd' plus a two-byte character would need bytes 127 and
        // 128, so the character is dropped and 126 bytes go. With 125 'e', only the first
        // character fits.
        const struct {
            std::string given;
            std::string sent;
        } cases[] = {
            {std::string(n, 'a'), std::string(n, 'a')},
            {std::string(n + 1, 'b'), std::string(n, 'b')},
            {std::string(n + 300, 'c'), std::string(n, 'c')},
            // A double-byte character that would lose its second byte goes whole.
            {std::string(n - 1, 'd') + "签到", std::string(n - 1, 'd')},
            {std::string(n - 2, 'e') + "签到", std::string(n - 2, 'e') + "签"},
        };
        for (const auto& c : cases) {
            // The same icon takes every case in turn, so each check reads the newest recorded
            // call.
            field.store(icon_, window(), c.given);
            EXPECT_EQ(field.sent(tray_.last()), c.sent) << "given " << c.given.size() << " bytes";
        }
    }
}

TEST_F(RecordedTrayIcon, BalloonFlagsAndTimeAsGivenOr3000Ms) {
    icon_.AddIcon(window());
    icon_.SetTip("before any balloon");
    EXPECT_EQ(tray_.last().record.uTimeout, 10000u) << "the add's time stays until a balloon";

    // A timeout of 0 becomes 3000, and the flags pass unchanged.
    const struct {
        int32_t flags, timeout;
        DWORD sentFlags;
        UINT sentTimeout;
    } cases[] = {
        {0, 0, 0, 3000}, {NIIF_INFO, 5000, NIIF_INFO, 5000}, {NIIF_WARNING, 0, NIIF_WARNING, 3000}};
    for (const auto& c : cases) {
        icon_.ShowBalloon("title", "text", c.flags, c.timeout);
        // A balloon is sent as a change to the added icon, not as a new add.
        EXPECT_EQ(tray_.last().message, static_cast<DWORD>(NIM_MODIFY));
        EXPECT_EQ(tray_.last().record.dwInfoFlags, c.sentFlags);
        EXPECT_EQ(tray_.last().record.uTimeout, c.sentTimeout);
    }
    icon_.ShowBalloon("title", "text");
    EXPECT_EQ(tray_.last().record.dwInfoFlags, 0u) << "flags omitted";
    EXPECT_EQ(tray_.last().record.uTimeout, 3000u) << "time omitted";
}

TEST_F(RecordedTrayIcon, AChangeAfterABalloonSendsTheBalloonAgain) {
    icon_.AddIcon(window());
    icon_.ShowBalloon("Morvane - 腾讯课堂自动签到成功", "签到时间：09:00:00");
    // The tip change carries the balloon's title and text again, because the record keeps them
    // after ShowBalloon.
    icon_.SetTip("Morvane-后台运行中");
    const NotifyIconCall& tip = tray_.last();
    EXPECT_EQ(tip.message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(tip.record.uFlags, 0x17u);
    EXPECT_EQ(tip.tip(), "Morvane-后台运行中");
    EXPECT_EQ(tip.infoTitle(), "Morvane - 腾讯课堂自动签到成功");
    EXPECT_EQ(tip.info(), "签到时间：09:00:00");

    // A new icon likewise keeps both the tip and the balloon in the record it sends.
    EXPECT_EQ(icon_.SetIcon(IcoFile({{16, 16, IconImage(16)}})), TRUE);
    EXPECT_NE(tray_.last().record.hIcon, nullptr);
    EXPECT_EQ(tray_.last().record.uFlags, 0x17u);
    EXPECT_EQ(tray_.last().info(), "签到时间：09:00:00");
    EXPECT_EQ(tray_.last().tip(), "Morvane-后台运行中");
}

TEST_F(RecordedTrayIcon, SetIconWithBytesThatGiveNoIconChangesNothing) {
    icon_.AddIcon(window());
    tray_.Clear();
    // Neither empty bytes nor bytes that are no ICO file make an icon, so SetIcon returns FALSE
    // without any call.
    EXPECT_EQ(icon_.SetIcon(""), FALSE);
    EXPECT_EQ(icon_.SetIcon("not an icon file at all"), FALSE);
    EXPECT_TRUE(tray_.calls().empty()) << "Windows is not asked";
    // The fixture's window has no small icon, so the handle is still the null one from the add.
    EXPECT_EQ(icon_.data().hIcon, nullptr);
}

TEST_F(RecordedTrayIcon, RemovingTwiceDeletesTheSameIconAndPassesOnWindowsAnswer) {
    icon_.AddIcon(window(), {}, "tip");
    icon_.ShowBalloon("title", "text");
    EXPECT_EQ(icon_.RemoveIcon(), TRUE);
    // Copied so it can still be compared with the second delete after more calls are recorded.
    const NotifyIconCall first = tray_.last();
    EXPECT_EQ(first.message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(first.record.hWnd, window());
    EXPECT_EQ(first.record.uID, 1u);
    EXPECT_EQ(first.info(), "");
    EXPECT_EQ(first.infoTitle(), "");
    EXPECT_EQ(first.tip(), "tip") << "the tip stays for a later add";
    EXPECT_EQ(icon_.hookedWindow(), nullptr);
    EXPECT_EQ(icon_.oldWndProc(), nullptr);

    tray_.SetAnswer(FALSE);  // Windows knows the icon no more
    // The same record is sent again, and RemoveIcon returns whatever the call answered.
    EXPECT_EQ(icon_.RemoveIcon(), FALSE);
    const NotifyIconCall& second = tray_.last();
    EXPECT_EQ(second.message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(memcmp(&second.record, &first.record, sizeof(first.record)), 0);

    tray_.SetAnswer(TRUE);
    // Adding again without a tip sends the tip kept from before.
    icon_.AddIcon(window());
    EXPECT_EQ(tray_.last().tip(), "tip") << "an add without a tip keeps the one before";
    EXPECT_EQ(tray_.last().info(), "") << "adding again shows no old balloon";
}

TEST_F(RecordedTrayIcon, EmptyTextsClearTheTipAndTheBalloon) {
    icon_.AddIcon(window(), {}, "tip");
    icon_.ShowBalloon("title", "text");
    // An empty text clears its field instead of being skipped.
    icon_.SetTip("");
    EXPECT_EQ(tray_.last().tip(), "");
    icon_.ShowBalloon("", "");
    EXPECT_EQ(tray_.last().info(), "");
    EXPECT_EQ(tray_.last().infoTitle(), "");
}

TEST_F(RecordedTrayIcon, ACopyHasItsOwnRecordAndRemovesTheSourcesIcon) {
    icon_.AddIcon(window(), {}, "source tip");
    icon_.ShowBalloon("title", "text");
    {
        // Copy gives a second TrayIcon with its own record, copied from the source, so a change to
        // one does not reach the other.
        TrayIcon copy = icon_.Copy();
        EXPECT_EQ(copy.hookedWindow(), window());
        EXPECT_EQ(copy.taskbarCreatedMsg(), icon_.taskbarCreatedMsg());
        EXPECT_STREQ(copy.data().szInfo, "text");
        copy.SetTip("copy tip");
        EXPECT_STREQ(icon_.data().szTip, "source tip") << "the copy changes its own record";

        // The copy's removal names the source's window and id 1, so it takes away the icon the
        // source added.
        copy.RemoveIcon();
        EXPECT_EQ(tray_.last().message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(tray_.last().record.hWnd, window());
        EXPECT_EQ(tray_.last().record.uID, 1u);
        EXPECT_STREQ(icon_.data().szInfo, "text");
        // Cleared so that only what the copy's destructor sends remains.
        tray_.Clear();
    }
    ASSERT_EQ(tray_.calls().size(), 1u) << "the copy's end removes the icon once more";
    EXPECT_EQ(tray_.last().message, static_cast<DWORD>(NIM_DELETE));
}

TEST(TrayIcon, ItsEndRemovesTheIcon) {
    NotifyIconRecorder tray;
    TestWindow window;
    {
        // Destroyed at the closing brace, while the recorder and the window declared above it
        // still exist.
        TrayIcon icon;
        icon.Init();
        icon.AddIcon(window.handle());
        tray.Clear();
    }
    ASSERT_EQ(tray.calls().size(), 1u);
    EXPECT_EQ(tray.last().message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(tray.last().record.hWnd, window.handle());
}

TEST(TrayIcon, InitRegistersTheTaskbarCreatedMessage) {
    TrayIcon icon;
    EXPECT_EQ(icon.taskbarCreatedMsg(), 0u);
    icon.Init();
    // RegisterWindowMessageA gives the same number for the same name within a session, so the
    // stored value can be compared with a fresh call.
    EXPECT_EQ(icon.taskbarCreatedMsg(), RegisterWindowMessageA("TaskbarCreated"));
    EXPECT_NE(icon.taskbarCreatedMsg(), 0u);
}

TEST(NotifyIconRecorder, ForwardsToTheRecorderBeforeIt) {
    // The outer recorder passes nothing on and answers 7 to every call.
    NotifyIconRecorder outer(NotifyIconRecorder::Forward::kNo, 7);
    TestWindow window;
    {
        TrayIcon icon;
        icon.AddIcon(window.handle());
        outer.Clear();
        // Made while the outer recorder exists, the inner one forwards each call to it, so one
        // SetTip is recorded by both and returns the outer's 7.
        NotifyIconRecorder inner(NotifyIconRecorder::Forward::kToWindows);
        EXPECT_EQ(icon.SetTip("seen twice"), 7);
        ASSERT_EQ(inner.calls().size(), 1u);
        EXPECT_EQ(inner.last().result, 7);
        EXPECT_EQ(inner.last().tip(), "seen twice");
        ASSERT_EQ(outer.calls().size(), 1u);
        outer.Clear();
    }
    EXPECT_EQ(outer.calls().size(), 1u) << "the icon's end, after the inner recorder went";
}

}  // namespace
