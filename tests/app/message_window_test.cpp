/*
 * ShowMessage opens a message window with a title, a text, an OK caption, an optional cancel
 * caption and an optional OK action. It returns 1 for OK, 2 for cancel and 0 for any other close,
 * and leaves the same value in messageResult. Each test arms a WindowDriver that finds the window
 * by class and title and runs a handler while ShowMessage's loop is running. The handler reads the
 * window through Look or samples its picture, then answers with posted clicks or keys, since
 * ShowMessage cannot return until the window is answered. The tests cover sizing by line count,
 * layout, styles, colours, answers, nested messages and the disabling of other windows.
 */
#include "app/message_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/line_width.h"
#include "framework/ui/control.h"
#include "framework/ui/form.h"
#include "tests/support/form_control.h"
#include "tests/support/program_under_test.h"
#include "tests/support/test_window.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_picture.h"
#include "toolkit/windows/top_level_windows.h"

namespace {

// The drivers and the ShowMessage calls share this title, which is how each driver finds its
// window.
constexpr char kTitle[] = "测试标题";

// What a test reads off the open message window.
struct Seen {
    // Screen coordinates, from GetWindowRect.
    RECT outer{};
    // From GetClientRect, so its left and top are zero.
    RECT client{};
    RECT label{};  // each in the window's client coordinates
    RECT controlArea{};
    RECT panel{};
    RECT okFrame{};
    RECT cancelFrame{};
    bool cancelFrameVisible = false;
    bool cancelButtonVisible = false;
    LONG_PTR exStyle = 0;
    LRESULT bigIcon = 0, smallIcon = 0;
    std::string caption, labelText, okCaption, cancelCaption;
};

// Maps a child's screen rectangle into the window's client coordinates. The result can go negative
// when the child reaches past the client edge, as the control area does at -1.
RECT RectInClient(HWND window, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Everything is read while the window is open, because answering it destroys it and the handles go
// with it.
Seen Look(HWND window) {
    Seen seen;
    GetWindowRect(window, &seen.outer);
    GetClientRect(window, &seen.client);
    seen.label = RectInClient(window, ControlOf(window, "标签_信息框内容"));
    seen.controlArea = RectInClient(window, ControlOf(window, "外形框_控制区"));
    seen.panel = RectInClient(window, ControlOf(window, "外形框_确认控制面板"));
    seen.okFrame = RectInClient(window, ControlOf(window, "外形框_确定按钮_bg"));
    seen.cancelFrame = RectInClient(window, ControlOf(window, "外形框_取消按钮_bg"));
    seen.cancelFrameVisible = IsWindowVisible(ControlOf(window, "外形框_取消按钮_bg"));
    seen.cancelButtonVisible = IsWindowVisible(ControlOf(window, "超级按钮_取消"));
    seen.exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    seen.bigIcon = SendMessageA(window, WM_GETICON, ICON_BIG, 0);
    seen.smallIcon = SendMessageA(window, WM_GETICON, ICON_SMALL, 0);
    seen.caption = WindowTitle(window);
    seen.labelText = WindowTitle(ControlOf(window, "标签_信息框内容"));
    seen.okCaption = WindowTitle(ControlOf(window, "超级按钮_确定"));
    seen.cancelCaption = WindowTitle(ControlOf(window, "超级按钮_取消"));
    return seen;
}

// A left click as the mouse gives it, posted to the control.
void ClickControl(HWND window, const char* name) {
    // The move, press and release are posted in the order a real click gives them. They take
    // effect only once a loop pumps the control's queue.
    HWND control = ControlOf(window, name);
    const LPARAM at = MAKELPARAM(10, 10);
    PostMessageA(control, WM_MOUSEMOVE, 0, at);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
}

// The key-down lParam gives a repeat count of 1. 0xC0000001 also sets bits 30 and 31, the
// previous-state and transition bits a real key release carries.
void PressKey(HWND target, WPARAM key) {
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
}

// Shows a message and reads the window, then closes it with OK.
Seen ShowAndLook(const std::string& text, const std::string& cancel = "取消") {
    Seen seen;
    WindowDriver driver(kProgramWindowClass, kTitle, [&](HWND window) {
        seen = Look(window);
        ClickControl(window, "超级按钮_确定");
    });
    EXPECT_EQ(ShowMessage(kTitle, text, "确定", cancel), 1);
    EXPECT_TRUE(driver.ran());
    return seen;
}

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// Twelve copies of a two-character word: 24 Hanzi used to put a line's estimated width just at or
// above 330.
const std::string kHanzi24 = [] {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "测试";
    return text;
}();

// Up to two lines the label is 336 by 59. Heights grow with the line count: four lines give 79,
// five 99, six 118 and ten 198. A closing CR LF adds no line, but two in a row hold an empty one.
// The width grows only when the widest line's estimate passes 330: 331 gives 337. The outer window
// is 54 wider and 124 taller than the label.
TEST(ShowMessage, SizesTheWindowToTheLinesOfItsText) {
    struct Case {
        const char* what;
        std::string text;
        int labelWidth, labelHeight;
    };
    const Case cases[] = {
        {"empty text", "", 336, 59},
        {"one line", "请先 启动 腾讯课堂客户端！", 336, 59},
        {"two lines", "第一行\r\n第二行", 336, 59},
        {"widest line estimated 330", kHanzi24 + "OK", 336, 59},
        {"widest line estimated 331", kHanzi24 + "测.", 337, 59},
        {"four lines", "a\r\nb\r\nc\r\nd", 336, 79},
        {"a closing CR LF adds no line", "a\r\nb\r\nc\r\nd\r\n", 336, 79},
        {"two CR LF in a row hold an empty line", "a\r\n\r\nb\r\nc", 336, 79},
        {"five lines", "1\r\n2\r\n3\r\n4\r\n5", 336, 99},
        {"six lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6", 336, 118},
        {"ten lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10", 336, 198},
    };
    // The width cases rely on these two estimates, so a changed estimator fails here rather than
    // in the sizes.
    ASSERT_EQ(EstimateLineWidth(kHanzi24 + "OK"), 330);
    ASSERT_EQ(EstimateLineWidth(kHanzi24 + "测."), 331);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = ShowAndLook(c.text);
        EXPECT_EQ(WidthOf(seen.label), c.labelWidth);
        EXPECT_EQ(HeightOf(seen.label), c.labelHeight);
        EXPECT_EQ(seen.label.left, 24);
        EXPECT_EQ(seen.label.top, 16);
        EXPECT_EQ(WidthOf(seen.outer), c.labelWidth + 54);
        EXPECT_EQ(HeightOf(seen.outer), c.labelHeight + 124);
        // Centred on the primary screen by the outer size, halves cut.
        EXPECT_EQ(seen.outer.left, (screenWidth - WidthOf(seen.outer)) / 2);
        EXPECT_EQ(seen.outer.top, (screenHeight - HeightOf(seen.outer)) / 2);
    }
}

// 390 by 183 is the smallest label, 336 by 59, plus the 54 and 124 of the frame around it.
TEST(ShowMessage, ShortTextsGiveThe390By183Window) {
    for (const std::string text : {"", "一行", "a\r\nb"}) {
        const Seen seen = ShowAndLook(text);
        EXPECT_EQ(WidthOf(seen.outer), 390) << text;
        EXPECT_EQ(HeightOf(seen.outer), 183) << text;
    }
}

// The 64-pixel control area is two pixels wider than the client area and starts at -1, so its side
// and bottom borders fall outside. Its top lies at client.bottom - 63. The 194-pixel panel sits at
// the area's right end, one pixel below its top.
TEST(ShowMessage, PutsTheButtonsBelowARuleAtTheRight) {
    const Seen seen = ShowAndLook("一行");
    // Only the control area's top line lies inside the client area.
    EXPECT_EQ(seen.controlArea.left, -1);
    EXPECT_EQ(seen.controlArea.top, seen.client.bottom - 64 + 1);
    EXPECT_EQ(WidthOf(seen.controlArea), seen.client.right + 2);
    EXPECT_EQ(HeightOf(seen.controlArea), 64);
    // The panel sits at the right end of the area.
    EXPECT_EQ(seen.panel.right, seen.controlArea.right);
    EXPECT_EQ(seen.panel.top, seen.controlArea.top + 1);
    EXPECT_EQ(WidthOf(seen.panel), 194);
}

// With an empty cancel caption, both the cancel frame and the cancel button are hidden. The 74 by
// 34 OK frame keeps exactly the place it has beside cancel.
TEST(ShowMessage, WithoutACancelCaptionHidesTheCancelButtonAndKeepsOkInPlace) {
    const Seen both = ShowAndLook("一行", "取消");
    EXPECT_TRUE(both.cancelFrameVisible);
    EXPECT_TRUE(both.cancelButtonVisible);
    const Seen okOnly = ShowAndLook("一行", "");
    EXPECT_FALSE(okOnly.cancelFrameVisible);
    EXPECT_FALSE(okOnly.cancelButtonVisible);
    EXPECT_EQ(okOnly.okFrame.left, both.okFrame.left);
    EXPECT_EQ(okOnly.okFrame.top, both.okFrame.top);
    EXPECT_EQ(WidthOf(okOnly.okFrame), 74);
    EXPECT_EQ(HeightOf(okOnly.okFrame), 34);
}

// The text and captions are shown exactly as given, including a CR LF and an ampersand. Apart from
// topmost, the extended style must equal this exact value, and the window has neither a big nor a
// small icon.
TEST(ShowMessage, ShowsItsTextsWithADialogFrameWithoutIconsOnTop) {
    const Seen seen = ShowAndLook("第一行\r\n第二行 & 更多", "算了");
    EXPECT_EQ(seen.caption, kTitle);
    EXPECT_EQ(seen.labelText, "第一行\r\n第二行 & 更多");
    EXPECT_EQ(seen.okCaption, "确定");
    EXPECT_EQ(seen.cancelCaption, "算了");
    EXPECT_EQ(seen.exStyle & ~WS_EX_TOPMOST, 0x10101);
    EXPECT_NE(seen.exStyle & WS_EX_TOPMOST, 0) << "always on top";
    EXPECT_EQ(seen.bigIcon, 0);
    EXPECT_EQ(seen.smallIcon, 0);
}

// OK and Enter give 1. Cancel, and Enter on cancel after Tab, give 2. The close box and Esc give
// 0. In every case messageResult matches and the window is gone once ShowMessage returns.
TEST(ShowMessage, AnswersByTheWayTheWindowWasClosed) {
    struct Case {
        const char* what;
        void (*close)(HWND window);
        int32_t result;
    };
    const Case cases[] = {
        {"OK clicked", [](HWND w) { ClickControl(w, "超级按钮_确定"); }, 1},
        {"cancel clicked", [](HWND w) { ClickControl(w, "超级按钮_取消"); }, 2},
        {"close box", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }, 0},
        {"Enter", [](HWND w) { PressKey(GetFocus() ? GetFocus() : w, VK_RETURN); }, 1},
        {"Esc", [](HWND w) { PressKey(GetFocus() ? GetFocus() : w, VK_ESCAPE); }, 0},
        {"Tab to cancel, then Enter",
         [](HWND w) {
             // Keys go to the focused window, or to the message window when nothing has focus.
             HWND focus = GetFocus() ? GetFocus() : w;
             PressKey(focus, VK_TAB);
             // Only a key-down of Enter is sent, straight to the cancel button that Tab moved to.
             PostMessageA(ControlOf(w, "超级按钮_取消"), WM_KEYDOWN, VK_RETURN, 1);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowDriver driver(kProgramWindowClass, kTitle, c.close);
        EXPECT_EQ(ShowMessage(kTitle, "文字", "好的", "不要"), c.result);
        EXPECT_EQ(messageResult, c.result);
        EXPECT_TRUE(driver.ran());
        EXPECT_FALSE(FindThreadWindow(kProgramWindowClass, kTitle));
    }
}

// Answers the window of that title with the button of that name, then waits
// inside the loop it runs in until that window is gone.
void AnswerAndWaitForItToGo(HWND window, const char* button) {
    // Waits at most 5000 ms. The window going is proof that the answer was taken in the loop being
    // pumped.
    ClickControl(window, button);
    PumpMessagesUntil([&] { return !IsWindow(window); }, 5000);
}

// A global, because the OK action is a plain function with no arguments and no place for state.
bool okActionRan = false;
void NoteOkAction() { okActionRan = true; }

TEST(ShowMessage, AWindowAnsweredWhileAnotherRunsInsideItsLoopKeepsItsOwnAnswer) {
    // The outer window is answered first, but its ShowMessage cannot return
    // before the handler that runs inside its loop, which asks again.
    int32_t inner = -1;
    WindowDriver outerDriver(kProgramWindowClass, "外", [&](HWND outer) {
        AnswerAndWaitForItToGo(outer, "超级按钮_取消");
        WindowDriver innerDriver(kProgramWindowClass, "内",
                                 [](HWND w) { ClickControl(w, "超级按钮_确定"); });
        inner = ShowMessage("内", "文字", "好的");
    });
    EXPECT_EQ(ShowMessage("外", "文字", "好的", "不要"), 2);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(messageResult, 1) << "the last window answered";
}

// OK's action must already have run while the handler still waits inside ShowMessage's loop, not
// after ShowMessage returns. Cancel and the close box never run it; the close box returns 0.
TEST(ShowMessage, OksActionRunsAtTheClickBeforeTheWindowsLoopHasReturned) {
    struct Case {
        const char* button;
        int32_t answer;
        bool runs;
    };
    for (const Case& c : {Case{"超级按钮_确定", 1, true}, Case{"超级按钮_取消", 2, false}}) {
        SCOPED_TRACE(c.button);
        okActionRan = false;
        bool ranWhileInsideTheLoop = false;
        WindowDriver driver(kProgramWindowClass, kTitle, [&](HWND window) {
            AnswerAndWaitForItToGo(window, c.button);
            ranWhileInsideTheLoop = okActionRan;
        });
        EXPECT_EQ(ShowMessage(kTitle, "文字", "好的", "不要", NoteOkAction), c.answer);
        EXPECT_EQ(ranWhileInsideTheLoop, c.runs);
        EXPECT_EQ(okActionRan, c.runs);
    }
    // The close box is no OK either.
    okActionRan = false;
    WindowDriver closeBox(kProgramWindowClass, kTitle,
                          [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); });
    EXPECT_EQ(ShowMessage(kTitle, "文字", "好的", "不要", NoteOkAction), 0);
    EXPECT_FALSE(okActionRan);
}

// The colour at a point of a control, read from the whole window's picture.
struct Spot {
    const char* what;
    const char* control;
    int x, y;  // in the control; negative counts from its right or bottom
    COLORREF colour;
};

// Negative offsets count back from the far edge: x = -1 gives rect.right - 1, the last column
// inside the control.
COLORREF ColourAt(const WindowPicture& picture, HWND window, const Spot& spot) {
    const RECT rect = RectInClient(window, ControlOf(window, spot.control));
    const int x = spot.x >= 0 ? rect.left + spot.x : rect.right + spot.x;
    const int y = spot.y >= 0 ? rect.top + spot.y : rect.bottom + spot.y;
    return picture.At(x, y);
}

// Each spot samples one colour of the layout. The label must hold the text grey 96,96,96 and the
// OK button must hold white, which shows where the captions were drawn. Without cancel, the cancel
// frame's spot must show the panel's 243,243,243.
TEST(ShowMessage, DrawsItsLayoutsColours) {
    const Spot spots[] = {
        {"window background", "标签_信息框内容", -1, -1, RGB(249, 249, 249)},
        {"rule above the buttons", "外形框_控制区", 20, 0, RGB(209, 209, 209)},
        {"control area", "外形框_控制区", 20, 5, RGB(243, 243, 243)},
        {"button panel", "外形框_确认控制面板", 2, 30, RGB(243, 243, 243)},
        {"cancel frame", "外形框_取消按钮_bg", 0, 10, RGB(192, 192, 192)},
        {"cancel button", "超级按钮_取消", 2, 2, RGB(236, 236, 236)},
        {"OK frame", "外形框_确定按钮_bg", 0, 10, RGB(0, 148, 219)},
        {"OK button", "超级按钮_确定", 2, 2, RGB(35, 184, 255)},
    };
    bool textGrey = false, okWhite = false;
    COLORREF withoutCancel = 0;
    WindowDriver withCancel(kProgramWindowClass, kTitle, [&](HWND window) {
        const WindowPicture picture(window);
        for (const Spot& spot : spots) {
            EXPECT_EQ(ColourAt(picture, window, spot), spot.colour) << spot.what;
        }
        textGrey = picture.Holds(RectInClient(window, ControlOf(window, "标签_信息框内容")),
                                 RGB(96, 96, 96));
        okWhite = picture.Holds(RectInClient(window, ControlOf(window, "超级按钮_确定")),
                                RGB(255, 255, 255));
        ClickControl(window, "超级按钮_确定");
    });
    ShowMessage(kTitle, "请先 启动 腾讯课堂客户端！", "知道了", "取消");
    EXPECT_TRUE(textGrey) << "the text in 96,96,96";
    EXPECT_TRUE(okWhite) << "the OK caption in white";

    WindowDriver okOnly(kProgramWindowClass, kTitle, [&](HWND window) {
        const WindowPicture picture(window);
        // The colour field of this Spot is not read; ColourAt returns what the picture holds
        // there.
        withoutCancel = ColourAt(picture, window, {"", "外形框_取消按钮_bg", 0, 10, 0});
        ClickControl(window, "超级按钮_确定");
    });
    ShowMessage(kTitle, "请先 启动 腾讯课堂客户端！", "知道了");
    EXPECT_EQ(withoutCancel, RGB(243, 243, 243)) << "the panel where the cancel button was";
}

// Kills its own timer first so that it fires only once, then answers OK.
void CALLBACK ClickOkLater(HWND window, UINT, UINT_PTR timer, DWORD) {
    KillTimer(window, timer);
    ClickControl(window, "超级按钮_确定");
}

// A real left click of the mouse at a point of the screen.
void MouseClickAt(int x, int y) {
    SetCursorPos(x, y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// A 20 ms timer runs on another visible window while a message is open. That window must be
// disabled and get no click. Its timer must tick at least five times in the roughly 400 ms before
// the message closes. Afterwards it is enabled again and the same click arrives.
TEST(ShowMessage, KeepsOtherWindowsTickingButWithoutInput) {
    TestWindow::Options options;
    options.visible = true;
    options.title = "其他窗口";
    options.left = 40, options.top = 40, options.width = 300, options.height = 200;
    TestWindow other(options);
    int ticks = 0;
    other.SetHandler([&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_TIMER) return false;
        ++ticks;
        result = 0;
        return true;
    });
    // Id 1 with no callback, so each tick reaches the handler above as WM_TIMER.
    SetTimer(other.handle(), 1, 20, nullptr);
    int ticksBefore = -1;
    bool enabledWhileOpen = true;
    size_t clicksWhileOpen = 0;
    WindowDriver driver(kProgramWindowClass, kTitle, [&](HWND window) {
        ticksBefore = ticks;
        enabledWhileOpen = IsWindowEnabled(other.handle()) != 0;
        other.ClearReceived();
        MouseClickAt(190, 140);
        PumpMessagesFor(100);
        clicksWhileOpen = other.Received(WM_LBUTTONDOWN).size();
        // Close the message after the other window has had time to tick.
        SetTimer(window, 999, 300, ClickOkLater);
    });
    EXPECT_EQ(ShowMessage(kTitle, "文字", "确定"), 1);
    // Stopped before the counts are checked, so no further ticks are added.
    KillTimer(other.handle(), 1);
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_EQ(clicksWhileOpen, 0u) << "a click on the other window while the message is open";
    EXPECT_GE(ticks - ticksBefore, 5) << "the other window's timer must go on";
    EXPECT_TRUE(IsWindowEnabled(other.handle()));
    // The same click reaches it once the message is gone.
    other.ClearReceived();
    MouseClickAt(190, 140);
    PumpMessagesFor(100);
    EXPECT_EQ(other.Received(WM_LBUTTONDOWN).size(), 1u);
}

}  // namespace
