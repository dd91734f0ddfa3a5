/*
 * Tests how TrayIcon finds the toolbar inside the taskbar's notification area or its overflow
 * window, and how SweepToolbar moves the pointer across it. The Windows helper builds windows with
 * the class names of that chain, so the search finds the test's own windows. It keeps every
 * TestWindow until it goes out of scope, and MovesOf reads back the WM_MOUSEMOVE messages one of
 * them received. The last test runs the chain in a child process to show that the sweep reaches
 * another process's window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_window.h"
#include "tests/support/wait_for.h"
#include "toolkit/tray/tray_icon.h"

namespace {

using Point = std::pair<int, int>;
using Points = std::vector<Point>;

// Hidden windows of the test's own, with the class names of the taskbar's.
class Windows {
public:
    // A top-level window, or a child of parent; width x height is its client area.
    HWND Make(const std::string& className, HWND parent = nullptr, int width = 200,
              int height = 100) {
        TestWindow::Options options;
        options.className = className;
        options.parent = parent;
        // WS_CHILD puts the window inside parent, where the search walks; top-level windows are
        // plain popups.
        options.style = parent ? WS_CHILD : WS_POPUP;
        options.left = options.top = 0;
        options.width = width;
        options.height = height;
        // Owned here, so every window lives as long as this object and is destroyed with it.
        windows_.push_back(std::make_unique<TestWindow>(options));
        return windows_.back()->handle();
    }

    // The pointer moves a window received, in order.
    Points MovesOf(HWND window) const {
        Points points;
        for (const auto& made : windows_) {
            if (made->handle() != window) continue;
            for (const RecordedMessage& m : made->Received(WM_MOUSEMOVE)) {
                // A move from the sweep carries no button or key state.
                EXPECT_EQ(m.wParam, 0u);
                // Client coordinates come packed, with x in the low word and y in the high word.
                points.emplace_back(LOWORD(m.lParam), HIWORD(m.lParam));
            }
        }
        return points;
    }

    // Shell_TrayWnd > TrayNotifyWnd > SysPager > ToolbarWindow32; the toolbar.
    HWND MakeTaskbarChain(int width, int height) {
        HWND taskbar = Make("Shell_TrayWnd");
        // Wine's explorer keeps a hidden taskbar window of its own, below ours.
        EXPECT_EQ(FindWindowA("Shell_TrayWnd", nullptr), taskbar) << "ours comes first";
        // The rebar sits beside TrayNotifyWnd under the taskbar, as a sibling the search passes
        // over.
        Make("ReBarWindow32", taskbar);
        HWND notify = Make("TrayNotifyWnd", taskbar);
        // The SysPager lies between TrayNotifyWnd and the toolbar, and the width and height go to
        // the toolbar alone.
        return Make("ToolbarWindow32", Make("SysPager", notify), width, height);
    }

    HWND MakeOverflowChain(int width, int height) {
        return Make("ToolbarWindow32", Make("NotifyIconOverflowWindow"), width, height);
    }

private:
    std::vector<std::unique_ptr<TestWindow>> windows_;
};

TEST(TrayToolbar, FindsTheToolbarOfTheTaskbarsNotificationArea) {
    Windows windows;
    HWND toolbar = windows.MakeTaskbarChain(100, 30);
    EXPECT_EQ(TrayIcon::TrayToolbar(), toolbar);
    EXPECT_EQ(TrayIcon::OverflowToolbar(), nullptr);
}

TEST(TrayToolbar, FindsTheToolbarOfTheOverflowWindow) {
    // A real overflow window could be found ahead of the test's own, so the test needs a system
    // without one.
    ASSERT_EQ(FindWindowA("NotifyIconOverflowWindow", nullptr), nullptr) << "Wine has none";
    Windows windows;
    HWND toolbar = windows.MakeOverflowChain(100, 30);
    EXPECT_EQ(TrayIcon::OverflowToolbar(), toolbar);
}

TEST(TrayToolbar, AMissingWindowOfTheChainGivesNoToolbar) {
    // Toolbars that lie about, but not inside the chain.
    Windows windows;
    // These are a toolbar under a SysPager with no TrayNotifyWnd above it, and a top-level
    // toolbar.
    windows.Make("ToolbarWindow32", windows.Make("SysPager"));
    windows.Make("ToolbarWindow32");
    HWND taskbar = windows.Make("Shell_TrayWnd");
    ASSERT_EQ(FindWindowA("Shell_TrayWnd", nullptr), taskbar);
    EXPECT_EQ(TrayIcon::TrayToolbar(), nullptr) << "a taskbar without its notification area";
    EXPECT_EQ(TrayIcon::OverflowToolbar(), nullptr) << "no overflow window";

    HWND notify = windows.Make("TrayNotifyWnd", taskbar);
    // This toolbar hangs straight off TrayNotifyWnd, skipping SysPager, and is still not found.
    windows.Make("ToolbarWindow32", notify);
    EXPECT_EQ(TrayIcon::TrayToolbar(), nullptr) << "a toolbar outside the pager";
}

TEST(SweepToolbar, SendsAMoveToEveryEvenPointRowByRow) {
    // Points run from 2 in steps of 2 up to the width across and the height down, with y in the
    // outer loop. 5 x 3 gives x 2 and 4 but only y 2, since 4 > 3, and a side under 2 gives no
    // points at all.
    const struct {
        int width, height;
        Points expected;
    } cases[] = {
        {5, 3, {{2, 2}, {4, 2}}},
        {4, 4, {{2, 2}, {4, 2}, {2, 4}, {4, 4}}},
        {1, 5, {}},
        {5, 1, {}},
        {0, 0, {}},
        {7, 6, {{2, 2}, {4, 2}, {6, 2}, {2, 4}, {4, 4}, {6, 4}, {2, 6}, {4, 6}, {6, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Windows windows;
        HWND toolbar = windows.MakeTaskbarChain(c.width, c.height);
        TrayIcon::SweepToolbar();
        // Sent, not posted: every move has arrived when the sweep returns.
        EXPECT_EQ(windows.MovesOf(toolbar), c.expected);
    }
}

TEST(SweepToolbar, SweepsTheOverflowToolbarWhenAsked) {
    Windows windows;
    HWND tray = windows.MakeTaskbarChain(4, 2);
    HWND overflow = windows.MakeOverflowChain(2, 2);
    // Passing true sweeps only the overflow toolbar; the taskbar's toolbar gets nothing until the
    // default call.
    TrayIcon::SweepToolbar(true);
    EXPECT_EQ(windows.MovesOf(overflow), Points({{2, 2}}));
    EXPECT_EQ(windows.MovesOf(tray), Points());
    TrayIcon::SweepToolbar();
    EXPECT_EQ(windows.MovesOf(tray), Points({{2, 2}, {4, 2}}));
    EXPECT_EQ(windows.MovesOf(overflow), Points({{2, 2}}));
}

TEST(SweepToolbar, WithoutAToolbarSendsNothing) {
    Windows windows;
    // A toolbar outside any chain is never swept.
    HWND stray = windows.Make("ToolbarWindow32", nullptr, 4, 4);
    TrayIcon::SweepToolbar();
    TrayIcon::SweepToolbar(true);
    EXPECT_EQ(windows.MovesOf(stray), Points());
}

// The chain in a process of its own, as the taskbar's is.
TEST(SweepToolbar, ReachesTheToolbarOfAnotherProcess) {
    ScratchFolder folder;
    const std::string log = folder.file("moves.txt");
    ChildProcess chain;
    // The arguments name the log file and the toolbar's size, 5 x 4.
    ASSERT_TRUE(chain.Start("\"" + TestBinary("tray_chain.exe") + "\" \"" + log + "\" 5 4"));
    HWND toolbar = nullptr;
    // Waits until the toolbar found belongs to the child and not to some other chain, giving up
    // after 10000.
    const bool up = WaitFor(
        [&] {
            toolbar = TrayIcon::TrayToolbar();
            DWORD owner = 0;
            if (toolbar) GetWindowThreadProcessId(toolbar, &owner);
            return owner == chain.id();
        },
        10000);
    ASSERT_TRUE(up) << "the chain did not come up";
    TrayIcon::SweepToolbar();
    // A 5 x 4 toolbar gives x 2 and 4 on rows 2 and 4, one "x y" line each.
    EXPECT_EQ(ReadTestFile(log), "2 2\n4 2\n2 4\n4 4\n");
}

}  // namespace
