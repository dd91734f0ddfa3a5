/*
 * Describes the main window once, as data: a borderless window of 562 by 386 pixels whose events
 * go to the main window's handlers, and its controls with their places, colours, fonts and events.
 * MainWindowLayout builds the description on first use and then returns that same object. Both
 * timers start with period 0 and only begin ticking when OnMainWindowCreated sets their periods.
 * The timers' and list's events are adapted here to handlers that take no control.
 */
#include "app/resources/main_window_layout.h"

#include "app/main_window.h"
#include "app/resources/pictures.h"
#include "app/resources/resource_ids.h"
#include "app/schedule.h"
#include "app/sign_in.h"

namespace {

// The one face used by every text below.
constexpr char kFace[] = "微软雅黑";

// The look. The window's own skin is its background and the line round
// its edge; the two group boxes are white panels on it.
constexpr COLORREF kWindowColour = RGB(240, 242, 245);
constexpr COLORREF kEdgeColour = RGB(200, 205, 212);
// Also the background of the title button and the list, so that they blend into the white panels
// they sit in.
constexpr COLORREF kPanelColour = RGB(255, 255, 255);
constexpr COLORREF kInkColour = RGB(28, 33, 40);
// The fill of a checked switch and the colour of the about label's text.
constexpr COLORREF kAccentColour = RGB(0, 148, 219);

// The events of the timers and of the list carry the control; the
// handlers take what they need themselves.
void SignInTick(Form&, Control&) { OnSignInTimer(); }
// Runs every 5000 ms once the window is created; a tick may enter a class and wait for the client
// inside this call.
void ClassTick(Form&, Control&) { OnClassTimer(); }
// Passes on the list's item number unchanged.
void CourseItemActivated(Form&, Control&, int item) { OnCourseListItemEvent(item); }

WindowLayout MakeMainWindowLayout() {
    WindowLayout window;
    window.caption = "Morvane";
    window.left = 50, window.top = 50, window.width = 562, window.height = 386;
    // With no caption, a left-button press on the title box or title button moves the window, and
    // the two image buttons take the place of the caption's minimise and close boxes.
    window.frame = WindowFrame::Borderless;
    window.centred = true;
    window.background = kWindowColour;
    window.border = kEdgeColour;
    window.icon = IDI_MORVANE;
    // Starts the timers, loads the switches and badges, shows the window and then loads today's
    // schedule.
    window.onCreated = OnMainWindowCreated;
    // The window closes only when the student answers OK in the message window.
    window.onCanClose = OnMainWindowCanClose;
    window.onDestroyed = OnMainWindowDestroyed;
    // Used when the session ends without the window being destroyed: the switches are kept and the
    // program starts to end.
    window.onSessionEnding = OnMainWindowSessionEnding;
    using C = ControlLayout;
    // A control placed In a group box takes its coordinates from that box: the close button's 482
    // + 46 = 528 is exactly the title box's width.
    window.controls = {
        C::Make(ControlKind::GroupBox, kTitleBox)
            .At(17, 14, 528, 46)
            .Fill(kPanelColour)
            .OnLeftButtonDown(OnTitleBoxDrag),
        C::Make(ControlKind::TitleButton, kTitleButton)
            .In(kTitleBox)
            .At(0, 0, 270, 46)
            .Caption("Morvane - Morvane")
            .Font(kFace, -15, FW_BOLD)
            .Colours(kInkColour, kPanelColour)
            .OnLeftButtonDown(OnTitleButtonDrag),
        C::Make(ControlKind::ImageButton, kMinimiseButton)
            .In(kTitleBox)
            .At(436, 0, 46, 46)
            .Picture(kMinimiseButtonPng)
            .Colours(kInkColour, kPanelColour)
            .HoverColours(kInkColour, RGB(232, 235, 239))
            .OnClick(OnMinimiseClicked),
        C::Make(ControlKind::ImageButton, kCloseButton)
            .In(kTitleBox)
            .At(482, 0, 46, 46)
            .Picture(kCloseButtonPng)
            .Colours(kInkColour, kPanelColour)
            .HoverColours(kInkColour, RGB(250, 221, 224))
            .OnClick(OnCloseClicked),
        C::Make(ControlKind::CheckBox, kAutoSignInBox)
            .At(32, 68, 104, 32)
            .Caption(" 自动签到")
            .Font(kFace, -13)
            .Colours(kInkColour, kNoColour)
            .Line(RGB(150, 156, 164))
            .Fill(kAccentColour)
            .OnChange(OnAutoSignInToggled)
            .OnPointerEnter(OnAutoSignInPointerEnter)
            .OnPointerLeave(OnAutoSignInPointerLeave),
        C::Make(ControlKind::CheckBox, kAutoEnterBox)
            .At(144, 68, 128, 32)
            .Caption(" 自动进入课堂")
            .Font(kFace, -13)
            .Colours(kInkColour, kNoColour)
            .Line(RGB(150, 156, 164))
            .Fill(kAccentColour)
            .OnChange(OnAutoEnterToggled)
            .OnPointerEnter(OnAutoEnterPointerEnter)
            .OnPointerLeave(OnAutoEnterPointerLeave),
        C::Make(ControlKind::Timer, kSignInTimer).At(280, 68, 32, 32).Period(0).OnTick(SignInTick),
        C::Make(ControlKind::Timer, kClassTimer).At(320, 68, 32, 32).Period(0).OnTick(ClassTick),
        C::Make(ControlKind::Label, kAboutLabel)
            .At(496, 68, 32, 32)
            .Caption("关于")
            .Font(kFace, -13)
            .Colours(kAccentColour, kNoColour)
            .Align(TextAlign::Centre)
            .CentredVertically()
            .OnPointerEnter(OnAboutPointerEnter)
            .OnPointerLeave(OnAboutPointerLeave)
            .OnClick(OnAboutClicked),
        C::Make(ControlKind::GroupBox, kScheduleBox).At(17, 108, 528, 258).Fill(kPanelColour),
        C::Make(ControlKind::ListBox, kCourseList)
            .In(kScheduleBox)
            .At(15, 0, 498, 258)
            .ItemHeight(43)
            .Font(kFace, -14)
            .Colours(kInkColour, kPanelColour)
            .FocusedColours(kInkColour, RGB(229, 241, 251))
            .Line(RGB(238, 240, 243))
            .OnItemActivated(CourseItemActivated),
        C::Make(ControlKind::Label, kNoScheduleLabel)
            .At(17, 168, 528, 96)
            .Caption("没有课程表")
            .Font(kFace, -16)
            .Colours(RGB(150, 156, 164), kPanelColour)
            .Align(TextAlign::Centre)
            .CentredVertically(),
    };
    return window;
}

}  // namespace

// The function-local static is built once, on the first call, and stays alive for the rest of the
// program, so every caller shares one layout.
const WindowLayout& MainWindowLayout() {
    static const WindowLayout layout = MakeMainWindowLayout();
    return layout;
}
