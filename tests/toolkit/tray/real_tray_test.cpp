// The icon against the notification area that Wine's explorer keeps.
#include <gtest/gtest.h>

#include "tests/support/notify_icon_recorder.h"
#include "tests/support/test_window.h"
#include "tests/toolkit/tray/ico_bytes.h"
#include "toolkit/tray/tray_icon.h"

namespace {

using Forward = NotifyIconRecorder::Forward;

// The recorder forwards each call to Windows, so the results are the tray's own answers. The seven
// calls are the add, tip, balloon and icon, the two removals and the late tip, with the failed
// ones counted too.
TEST(RealTrayIcon, AddTipBalloonAndDeleteSucceed) {
    NotifyIconRecorder tray(Forward::kToWindows);
    TestWindow window;
    // Setting a small icon on the window gives the added icon an image.
    SendMessageA(window.handle(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIconA(nullptr, IDI_APPLICATION)));
    TrayIcon icon;
    icon.Init();
    EXPECT_NE(icon.AddIcon(window.handle()), FALSE);
    EXPECT_NE(icon.SetTip("Morvane-后台运行中"), FALSE);
    EXPECT_NE(icon.ShowBalloon("Morvane - 腾讯课堂自动签到成功", "签到时间：09:00:00"), FALSE);
    EXPECT_NE(icon.SetIcon(IcoFile({{16, 16, IconImage(16)}})), FALSE);
    EXPECT_NE(icon.RemoveIcon(), FALSE);
    EXPECT_EQ(icon.RemoveIcon(), FALSE) << "the second removal finds no icon";
    EXPECT_EQ(icon.SetTip("gone"), FALSE) << "nor does a change after it";
    EXPECT_EQ(tray.calls().size(), 7u) << "every call reached Windows";
}

// With no recorder, the calls go straight to Windows. The copy names the same window and id as the
// source, so its removal takes away the icon the source added.
TEST(RealTrayIcon, ACopyRemovesTheIconTheSourceShows) {
    TestWindow window;
    TrayIcon source;
    source.Init();
    ASSERT_NE(source.AddIcon(window.handle(), {}, "source"), FALSE);
    ASSERT_NE(source.SetTip("still there"), FALSE);
    {
        TrayIcon copy = source.Copy();
        EXPECT_NE(copy.RemoveIcon(), FALSE);
    }
    EXPECT_EQ(source.SetTip("gone"), FALSE);
}

// Each window carries its own icon, so removing one leaves the other free to change.
TEST(RealTrayIcon, TwoWindowsKeepTwoIcons) {
    TestWindow first, second;
    TrayIcon a, b;
    a.Init();
    b.Init();
    ASSERT_NE(a.AddIcon(first.handle(), {}, "first"), FALSE);
    ASSERT_NE(b.AddIcon(second.handle(), {}, "second"), FALSE);
    EXPECT_NE(a.RemoveIcon(), FALSE);
    EXPECT_NE(b.SetTip("second, still shown"), FALSE);
    EXPECT_NE(b.RemoveIcon(), FALSE);
}

}  // namespace
