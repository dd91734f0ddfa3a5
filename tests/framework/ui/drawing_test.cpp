// What the controls draw, read back from the window's own painting.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/ui/form.h"
#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"
#include "tests/support/test_window.h"
#include "tests/support/window_picture.h"

namespace {

// Nested controls are placed in their parent's coordinates. The empty box at 100, 10 inside the
// box at 10, 10 covers window pixels 110 to 170 across and 20 to 60 down.
WindowLayout Painted() {
    WindowLayout window;
    window.caption = "颜色";
    window.left = 100, window.top = 100, window.width = 320, window.height = 220;
    window.background = RGB(249, 249, 249);
    using C = ControlLayout;
    window.controls = {
        C::Make(ControlKind::ShapeBox, "框")
            .At(10, 10, 200, 100)
            .Line(RGB(200, 0, 0), 2)
            .Fill(RGB(0, 160, 0)),
        C::Make(ControlKind::ShapeBox, "空框").In("框").At(100, 10, 60, 40).Line(RGB(0, 0, 200)),
        C::Make(ControlKind::Label, "透明标签")
            .In("框")
            .At(10, 60, 80, 20)
            .Caption("")
            .Colours(RGB(0, 0, 0), kNoColour),
        C::Make(ControlKind::Label, "标签")
            .At(220, 10, 80, 30)
            .Caption("字")
            .Font("", -20)
            .Colours(RGB(255, 0, 0), RGB(255, 255, 0)),
        C::Make(ControlKind::SuperButton, "按钮")
            .At(220, 60, 80, 30)
            .Caption("")
            .Colours(RGB(255, 255, 255), RGB(35, 184, 255))
            .HoverColours(RGB(255, 255, 255), RGB(62, 192, 255)),
    };
    return window;
}

// The real pointer is kept off the window, where it would colour a button,
// and put back where it was at the end.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetCursorPos(&pointer_);
        SetCursorPos(0, 0);
    }
    void TearDown() override {
        DestroyEveryForm();
        SetCursorPos(pointer_.x, pointer_.y);
    }

private:
    // Where the pointer was before the test; TearDown moves it back there.
    POINT pointer_{};
};

TEST_F(DrawingTest, ShapesLabelsAndButtonsPaintTheirLayoutsColours) {
    Form* form = LoadWindow(Painted());
    ASSERT_TRUE(form);
    // Pumping messages for 50 ms lets the first painting finish before the window is read back.
    PumpMessagesFor(50);
    const WindowPicture picture(form->handle());
    struct Spot {
        const char* what;
        int x, y;
        COLORREF colour;
    };
    // The box's line is 2 pixels wide, so x 10 and 11 are line and x 13 is fill. The unfilled box
    // and the background-less label show the green fill of the box they sit in.
    const Spot spots[] = {
        {"window background", 5, 150, RGB(249, 249, 249)},
        {"box line, outer ring", 10, 50, RGB(200, 0, 0)},
        {"box line, inner ring", 11, 50, RGB(200, 0, 0)},
        {"box fill", 13, 50, RGB(0, 160, 0)},
        {"unfilled box shows its parent's fill", 130, 30, RGB(0, 160, 0)},
        {"unfilled box line", 110, 20, RGB(0, 0, 200)},
        {"label without background shows its parent's", 30, 75, RGB(0, 160, 0)},
        {"label background", 221, 11, RGB(255, 255, 0)},
        {"button", 222, 62, RGB(35, 184, 255)},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(picture.At(spot.x, spot.y), spot.colour) << spot.what;
    }
    // The exact pixels of the text depend on the font, so the check asks only that red appears
    // somewhere in the label's rectangle.
    EXPECT_TRUE(picture.Holds(RECT{220, 10, 300, 40}, RGB(255, 0, 0))) << "the label's text";
}

TEST_F(DrawingTest, AButtonTakesItsPointerOverColoursWhileThePointerIsOverIt) {
    Form* form = LoadWindow(Painted());
    ASSERT_TRUE(form);
    Control* button = form->FindControl("按钮");
    // The real pointer is put on the button, so that Windows does not tell
    // it at once that the pointer has left.
    RECT box{};
    GetWindowRect(button->handle(), &box);
    SetCursorPos(box.left + 5, box.top + 5);
    // The posted move tells the button that the pointer has entered. After 20 ms of messages, it
    // reports PointerIsOver and paints its hover background.
    PostMessageA(button->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    PumpMessagesFor(20);
    ASSERT_TRUE(button->PointerIsOver());
    EXPECT_EQ(WindowPicture(form->handle()).At(222, 62), RGB(62, 192, 255));
    // A posted WM_MOUSELEAVE returns the button to its normal colours.
    PostMessageA(button->handle(), WM_MOUSELEAVE, 0, 0);
    PumpMessagesFor(20);
    EXPECT_EQ(WindowPicture(form->handle()).At(222, 62), RGB(35, 184, 255));
}

}  // namespace
