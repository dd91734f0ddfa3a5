// The check box, the title and image buttons, the list box, pictures and
// the keyboard's order of the windows built from layouts, under Wine with
// real windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/events.h"
#include "framework/ui/check_box.h"
#include "framework/ui/form.h"
#include "framework/ui/image_button.h"
#include "framework/ui/list_box.h"
#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"
#include "framework/ui/picture_group.h"
#include "tests/support/window_picture.h"

namespace {

// A 2 x 2 picture: above, an opaque red pixel and a white one at alpha 127;
// below, a transparent pixel and an opaque green one.
constexpr std::string_view kTinyPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
    "\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d"
    "\x24\x00\x00\x00\x17\x49\x44\x41\x54\x08\xd7\x05\xc1\x01\x01\x00"
    "\x00\x00\x82\x20\x9e\x37\xdd\x40\x54\x0d\x48\x07\x4b\xc1\x07\x79"
    "\x69\x96\x36\x5f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    80);

// Handlers append here in the order events reach them. SetUp clears the list, so each test sees
// only its own events.
std::vector<std::string> events;

// Handlers in the shapes the layout's callbacks take. Each records the kind of event and the
// control's name, and the item number where there is one.
void Note(Form&, Control& control) { events.push_back("changed " + control.name()); }
void NoteClick(Form&, Control& control) { events.push_back("clicked " + control.name()); }
void NotePress(Form&, Control& control) { events.push_back("pressed " + control.name()); }
void NoteItem(Form&, Control& control, int item) {
    events.push_back("item " + std::to_string(item) + " of " + control.name());
}

// The tests click and read pixels at these fixed client coordinates. The list box lies in the
// group box, so its 10, 10 is counted from the group's corner at 10, 50. The order of the controls
// table is the keyboard's tab order.
WindowLayout Layout() {
    WindowLayout window;
    window.caption = "控件";
    window.left = 100, window.top = 100, window.width = 420, window.height = 320;
    window.frame = WindowFrame::Borderless;
    window.background = RGB(240, 240, 240);
    window.border = RGB(200, 0, 0);
    using C = ControlLayout;
    window.controls = {
        C::Make(ControlKind::CheckBox, "勾选").At(10, 10, 120, 30).Caption("选我").OnChange(Note),
        C::Make(ControlKind::TitleButton, "标题")
            .At(140, 10, 120, 30)
            .Caption("标题")
            .Colours(RGB(0, 0, 0), RGB(255, 255, 255))
            .OnClick(NoteClick)
            .OnLeftButtonDown(NotePress),
        C::Make(ControlKind::ImageButton, "图片")
            .At(270, 10, 40, 30)
            .Picture(kTinyPng)
            .Colours(RGB(0, 0, 0), RGB(0, 0, 255))
            .OnClick(NoteClick),
        C::Make(ControlKind::GroupBox, "分组").At(10, 50, 300, 200).Fill(RGB(255, 255, 255)),
        C::Make(ControlKind::ListBox, "列表")
            .In("分组")
            .At(10, 10, 280, 180)
            .ItemHeight(30)
            .OnItemActivated(NoteItem),
        C::Make(ControlKind::CheckBox, "另一个").At(320, 10, 90, 30).Caption("再选"),
    };
    return window;
}

// The input is posted rather than sent, so it goes through the message loop as real input does.
// ProcessEvents then runs so that the pair is handled before the test reads any state. The point
// is relative to the control.
void Click(HWND control, int x = 5, int y = 5) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
    ProcessEvents();
}

void PressKey(HWND target, WPARAM key) {
    // lParam 1 is a repeat count of one. 0xC0000001 adds the previous-state and transition bits
    // that mark a key release.
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    ProcessEvents();
}

class ControlsTest : public ::testing::Test {
protected:
    // Loading creates real windows. DestroyEveryForm in TearDown removes them, so every test
    // starts from a fresh form.
    void SetUp() override {
        events.clear();
        form_ = LoadWindow(Layout());
        ASSERT_TRUE(form_);
    }
    void TearDown() override { DestroyEveryForm(); }

    Form* form_ = nullptr;
};

// Only a click and Space raise the change handler, which gives two recorded changes.
// SetChecked(false) raises none, and Enter leaves the box as it is.
TEST_F(ControlsTest, ACheckBoxChangesByClickAndSpaceButNotWhenTheProgramSetsIt) {
    CheckBox* box = form_->Find<CheckBox>("勾选");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->Checked());
    Click(box->handle());
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    EXPECT_FALSE(box->Checked());
    SetFocus(box->handle());
    PressKey(box->handle(), VK_SPACE);
    EXPECT_TRUE(box->Checked());
    PressKey(box->handle(), VK_RETURN);
    EXPECT_TRUE(box->Checked()) << "Enter does not tick";
    EXPECT_EQ(events, (std::vector<std::string>{"changed 勾选", "changed 勾选"}));
}

// The title button has an OnLeftButtonDown handler, which takes the press: no click follows and no
// mouse capture is left behind.
TEST_F(ControlsTest, APressHandledByItsHandlerLeavesTheButtonUnpushedAndTheMouseFree) {
    Control* title = form_->FindControl("标题");
    Click(title->handle());
    EXPECT_EQ(events, std::vector<std::string>{"pressed 标题"}) << "the press is the handler's";
    EXPECT_EQ(GetCapture(), nullptr);
    // A button without such a handler is clicked as usual.
    events.clear();
    Click(form_->FindControl("图片")->handle());
    EXPECT_EQ(events, std::vector<std::string>{"clicked 图片"});
}

TEST_F(ControlsTest, AnImageButtonDrawsItsPictureBlendedInItsMiddle) {
    auto* button = form_->Find<ImageButton>("图片");
    ASSERT_TRUE(button && button->picture());
    WindowPicture picture(form_->handle());
    // The 40 x 30 button at 270, 10 holds the 2 x 2 picture at 19, 14.
    EXPECT_EQ(picture.At(270 + 19, 10 + 14), RGB(255, 0, 0));
    // White at alpha 127 over blue gives red 255 * 127 / 255 = 127 and blue 127 + 128 = 255,
    // allowed to differ by 2 for rounding.
    const COLORREF blended = picture.At(270 + 20, 10 + 14);
    EXPECT_NEAR(GetRValue(blended), 127, 2) << "white at half over blue";
    EXPECT_NEAR(GetBValue(blended), 255, 2);
    EXPECT_EQ(picture.At(270 + 19, 10 + 15), RGB(0, 0, 255)) << "transparent";
    EXPECT_EQ(picture.At(270 + 20, 10 + 15), RGB(0, 255, 0));
    // Outside the picture, the button shows its blue background colour.
    EXPECT_EQ(picture.At(270 + 2, 10 + 2), RGB(0, 0, 255));
    // The borderless window's edge.
    EXPECT_EQ(picture.At(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(picture.At(419, 319), RGB(200, 0, 0));
    EXPECT_EQ(picture.At(1, 1), RGB(240, 240, 240));
}

// Items are numbered from 1. Outside a ListUpdate, an item reaches the window at once. Inside one,
// ItemCount already counts the new items, and the window's count is checked only after the block
// has closed.
TEST_F(ControlsTest, AListNumbersItsItemsFromOneAndKeepsTheirTextsAndPictures) {
    auto* list = form_->Find<ListBox>("列表");
    ASSERT_TRUE(list);
    HWND window = list->handle();
    EXPECT_EQ(list->AddItem("第一"), 1);
    EXPECT_EQ(SendMessageA(window, LB_GETCOUNT, 0, 0), 1) << "an item alone is added at once";
    {
        ListUpdate update(list);
        EXPECT_EQ(list->AddItem("第二 & 更多"), 2);
        EXPECT_EQ(list->AddItem(""), 3);
        EXPECT_EQ(list->ItemCount(), 3);
    }
    EXPECT_EQ(SendMessageA(window, LB_GETCOUNT, 0, 0), 3) << "an update adds its items at its end";
    EXPECT_EQ(list->ItemText(2), "第二 & 更多");
    // ItemText past the three items gives empty text.
    EXPECT_EQ(list->ItemText(4), "");
    HBITMAP icon = reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(0x1234));
    list->SetItemIcon(2, icon);
    list->SetItemIcon(0, icon);
    list->SetItemIcon(4, icon);
    // Item 1 never had an icon set, and item 2 returns the one stored.
    EXPECT_EQ(list->ItemIcon(1), nullptr);
    EXPECT_EQ(list->ItemIcon(2), icon);
    // With rows 30 high and numbering from 1, item 2 spans 30 to 60.
    const RECT second = list->ItemRect(2);
    EXPECT_EQ(second.top, 30);
    EXPECT_EQ(second.bottom, 60);
    // Clearing empties both the count and the window. Numbering then restarts at 1, with no icon
    // carried over from the old item 1.
    list->Clear();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(SendMessageA(window, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(list->AddItem("又一个"), 1);
    EXPECT_EQ(list->ItemIcon(1), nullptr);
}

TEST_F(ControlsTest, ADoubleClickOrEnterActivatesTheItemAndNothingElseDoes) {
    auto* list = form_->Find<ListBox>("列表");
    ASSERT_TRUE(list);
    HWND window = list->handle();
    for (const char* text : {"一", "二", "三"}) list->AddItem(text);
    auto doubleClick = [&](int y) {
        const LPARAM at = MAKELPARAM(50, y);
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(window, WM_LBUTTONUP, 0, at);
        PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageA(window, WM_LBUTTONUP, 0, at);
        ProcessEvents();
    };
    // Rows are 30 pixels high, so y 45 lies in item 2, and y 150 lies below item 3, which ends at
    // 90. Only the first double-click activates an item.
    doubleClick(45);        // the second item
    doubleClick(150);       // below the last
    Click(window, 50, 75);  // a single click selects the third
    EXPECT_EQ(list->Selected(), 3);
    SetFocus(window);
    // Enter activates the selected item 3, and the up arrow only moves the selection.
    PressKey(window, VK_RETURN);
    PressKey(window, VK_UP);
    EXPECT_EQ(list->Selected(), 2) << "the arrows are the list's";
    EXPECT_EQ(events, (std::vector<std::string>{"item 2 of 列表", "item 3 of 列表"}));
}

// Tab skips the title and image buttons and the group box, and Tab after the last stop wraps to
// the first.
TEST_F(ControlsTest, TabFollowsTheLayoutsTableAndShiftTabGoesBack) {
    HWND first = form_->FindControl("勾选")->handle();
    HWND list = form_->FindControl("列表")->handle();
    HWND last = form_->FindControl("另一个")->handle();
    SetForegroundWindow(form_->handle());
    ProcessEvents();
    EXPECT_EQ(GetFocus(), first) << "the first tab stop of the table has the focus at first";
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        PressKey(GetFocus(), VK_TAB);
        visited.push_back(GetFocus());
    }
    // The buttons of the title and the picture are no tab stops.
    EXPECT_EQ(visited, (std::vector<HWND>{list, last, first}));
    // Shift is marked down in the thread's keyboard state so that the posted Tab reads as
    // Shift+Tab. It is cleared afterwards so that later input sees Shift released.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    PressKey(GetFocus(), VK_TAB);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(GetFocus(), last);
}

// A failed load returns 0 and takes no number, so the second good load is 2. Bitmap gives nullptr
// outside 1 to Count, and Create empties the group.
TEST(PictureGroup, NumbersItsPicturesFromOneAndTakesNoUnreadableBytes) {
    PictureGroup group;
    EXPECT_EQ(group.LoadPng(kTinyPng), 1);
    EXPECT_EQ(group.LoadPng("not a picture"), 0);
    EXPECT_EQ(group.LoadPng(kTinyPng.substr(0, 50)), 0) << "cut short";
    EXPECT_EQ(group.LoadPng(""), 0);
    EXPECT_EQ(group.LoadPng(kTinyPng), 2);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_TRUE(group.Bitmap(1));
    EXPECT_NE(group.Bitmap(1), group.Bitmap(2));
    EXPECT_EQ(group.Bitmap(0), nullptr);
    EXPECT_EQ(group.Bitmap(3), nullptr);
    group.Create();
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(group.Bitmap(1), nullptr);
}

TEST(DecodePicture, GivesATopDownBitmapWithPremultipliedColours) {
    const UniqueBitmap bitmap = DecodePicture(kTinyPng);
    ASSERT_TRUE(bitmap);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectA(bitmap.get(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmWidth, 2);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
    // Blue, green, red, alpha; the first row in memory is the picture's top.
    const auto* pixels = static_cast<const BYTE*>(dib.dsBm.bmBits);
    // Each pixel is four bytes in the order blue, green, red, alpha, top row first. The white
    // pixel at alpha 127 is premultiplied to 127 in every channel, and the transparent one is all
    // zeros.
    EXPECT_EQ(std::vector<int>(pixels, pixels + 16),
              (std::vector<int>{0, 0, 255, 255, 127, 127, 127, 127, 0, 0, 0, 0, 0, 255, 0, 255}));
    const SIZE size = BitmapSize(bitmap.get());
    EXPECT_EQ(size.cx, 2);
    EXPECT_EQ(size.cy, 2);
}

}  // namespace
