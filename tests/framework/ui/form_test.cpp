/*
 * Drives Form through LoadWindow with one shared layout: a shape box that holds a label and the
 * default button, a second button beside it, and a hidden label. Handlers append to the file-level
 * events list, and each test compares that list, or window state read straight from Win32, with
 * what the layout asked for. Clicks, moves and keys are posted and then pumped with
 * PumpMessagesFor or ProcessEvents, so handlers run only when the queue is drained. SetUp resets
 * the list and allowClose, and TearDown destroys every form so no window outlives its test.
 */
#include "framework/ui/form.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/events.h"
#include "framework/ui/label.h"
#include "framework/ui/load_window.h"
#include "framework/ui/message_loop.h"
#include "framework/ui/super_button.h"
#include "tests/support/test_window.h"

namespace {

// What the handlers saw, in order.
std::vector<std::string> events;
// Returned by OnCanClose; a test sets it to false to make a close request be refused.
bool allowClose = true;

void Note(const std::string& what) { events.push_back(what); }

// Records whether the form was already visible when its created event ran, which is how the tests
// tell that the event comes before the window is shown.
void OnCreated(Form& form) { Note(form.Visible() ? "created, shown" : "created, hidden"); }
bool OnCanClose(Form&) {
    Note("can close?");
    return allowClose;
}
// What the window's label says, as a handler sees it.
std::string LabelSays(const Form& form) {
    // Find<Label> gives null for a missing name or for a control of another kind, so the note says
    // "nothing" instead of dereferencing null.
    Label* label = form.Find<Label>("标签");
    return "label says " + (label ? label->Caption() : std::string("nothing"));
}
void OnDestroyed(Form& form) { Note("destroyed, " + LabelSays(form)); }
void OnButton(Form&, Control& control) { Note("clicked " + control.name()); }
void OnEnter(Form&, Control& control) { Note("entered " + control.name()); }
void OnPress(Form&, Control& control) { Note("pressed " + control.name()); }

// The label and "按钮" name "外框" with In(), so they become its children at coordinates relative to
// the box; "按钮" is also the window's default button. Only the label has pointer-enter and
// left-button-down handlers, only "按钮" asks for the hand pointer, and the last control starts
// hidden.
WindowLayout TestLayout() {
    WindowLayout window;
    window.caption = "测试窗口";
    window.left = 120, window.top = 80, window.width = 400, window.height = 300;
    window.background = RGB(250, 240, 230);
    window.defaultButton = "按钮";
    window.onCreated = OnCreated;
    window.onCanClose = OnCanClose;
    window.onDestroyed = OnDestroyed;
    using C = ControlLayout;
    window.controls = {
        C::Make(ControlKind::ShapeBox, "外框")
            .At(10, 10, 200, 120)
            .Line(RGB(200, 0, 0), 2)
            .Fill(RGB(0, 160, 0)),
        C::Make(ControlKind::Label, "标签")
            .In("外框")
            .At(5, 6, 150, 20)
            .Caption("文字 & 符号")
            .Colours(RGB(0, 0, 255), kNoColour)
            .OnClick(OnButton)
            .OnPointerEnter(OnEnter)
            .OnLeftButtonDown(OnPress),
        C::Make(ControlKind::SuperButton, "按钮")
            .In("外框")
            .At(5, 40, 80, 30)
            .Caption("按下")
            .Colours(RGB(255, 255, 255), RGB(30, 60, 90))
            .HoverColours(RGB(255, 255, 255), RGB(60, 90, 120))
            .HandPointer()
            .OnClick(OnButton),
        C::Make(ControlKind::SuperButton, "另一个")
            .At(220, 10, 80, 30)
            .Caption("另一个")
            .Colours(RGB(0, 0, 0), RGB(200, 200, 200))
            .OnClick(OnButton),
        C::Make(ControlKind::Label, "隐藏的").At(10, 200, 50, 20).Hidden(),
    };
    return window;
}

class FormTest : public ::testing::Test {
protected:
    // The handler state lives at file level and is shared by every test, so it must be reset
    // before each one.
    void SetUp() override {
        events.clear();
        allowClose = true;
    }
    void TearDown() override { DestroyEveryForm(); }
};

// Gives the window's rectangle in its parent's client coordinates. GetWindowRect returns screen
// coordinates, and MapWindowPoints with a count of 2 converts both corners of the RECT, read as
// two POINTs.
RECT RectInParentClient(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Posts a press and a release at (5,5) in the control's own client coordinates, then pumps for 50
// ms so both messages, and any click the control derives from them, are handled before the caller
// checks the events.
void Click(HWND control) {
    const LPARAM at = MAKELPARAM(5, 5);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
    PumpMessagesFor(50);
}

TEST_F(FormTest, BuildsEveryControlInsideItsParentAtItsPlace) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), "测试窗口");
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Width(), 400);
    EXPECT_EQ(form->Height(), 300);

    Control* box = form->FindControl("外框");
    Control* label = form->FindControl("标签");
    Control* button = form->FindControl("按钮");
    Control* other = form->FindControl("另一个");
    ASSERT_TRUE(box && label && button && other);
    EXPECT_EQ(GetParent(box->handle()), form->handle());
    EXPECT_EQ(GetParent(label->handle()), box->handle());
    EXPECT_EQ(GetParent(button->handle()), box->handle());

    // The button was laid out at (5, 40, 80, 30) inside the box, so relative to the box's client
    // area it must span (5,40)-(85,70). This shows In() placed it in the box's coordinates and not
    // the form's.
    const RECT place = RectInParentClient(button->handle());
    EXPECT_EQ(place.left, 5);
    EXPECT_EQ(place.top, 40);
    EXPECT_EQ(place.right - place.left, 80);
    EXPECT_EQ(place.bottom - place.top, 30);
    EXPECT_EQ(button->Left(), 5);
    EXPECT_EQ(button->Top(), 40);
    EXPECT_EQ(label->Caption(), "文字 & 符号");
    EXPECT_FALSE(form->FindControl("隐藏的")->Visible());
    EXPECT_EQ(form->FindControl("没有这个"), nullptr);
    // The kind decides what Find gives.
    EXPECT_TRUE(form->Find<SuperButton>("按钮"));
    EXPECT_EQ(form->Find<Label>("按钮"), nullptr);
    // Later controls lie above earlier ones.
    EXPECT_EQ(GetWindow(form->handle(), GW_CHILD), form->FindControl("隐藏的")->handle());
    EXPECT_EQ(GetWindow(box->handle(), GW_CHILD), button->handle());
}

TEST_F(FormTest, MovesAndResizesControlsAndWindowsKeepingWhatIsLeftOut) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    Control* box = form->FindControl("外框");
    // kKeep leaves left and height as they were, so only top becomes 30 and width 250; Left stays
    // 10 and Height stays 120 from the layout.
    box->Move(kKeep, 30, 250, kKeep);
    EXPECT_EQ(box->Left(), 10);
    EXPECT_EQ(box->Top(), 30);
    EXPECT_EQ(box->Width(), 250);
    EXPECT_EQ(box->Height(), 120);
    // The test expects the box's client width to equal its outer width of 250.
    EXPECT_EQ(box->ClientWidth(), 250);
    form->Move(kKeep, kKeep, 420, 310);
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 80);
    EXPECT_EQ(form->Width(), 420);
    EXPECT_EQ(form->Height(), 310);
    RECT client{};
    GetClientRect(form->handle(), &client);
    EXPECT_EQ(form->ClientWidth(), client.right);
    EXPECT_LT(form->ClientHeight(), 310) << "the title bar is outside the client area";
}

TEST_F(FormTest, RunsTheCreatedEventBeforeShowingTheWindow) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Visible());
    WindowLayout hidden = TestLayout();
    hidden.visible = false;
    Form* unseen = LoadWindow(hidden);
    ASSERT_TRUE(unseen);
    EXPECT_FALSE(unseen->Visible());
    // Both entries say hidden. Even the layout that ends up visible is not yet shown when
    // onCreated runs, so showing comes after the event.
    EXPECT_EQ(events, (std::vector<std::string>{"created, hidden", "created, hidden"}));
}

TEST_F(FormTest, TheCanCloseEventDecidesAndTheDestroyedEventStillSeesTheControls) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    HWND window = form->handle();
    allowClose = false;
    // With allowClose false, OnCanClose is asked and refuses, so the window must still exist
    // afterwards.
    SendMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(window));
    allowClose = true;
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
    // After the close goes through, the old handle maps to no Form and the loaded count is zero.
    // The destroyed handler's note shows the label's caption could still be read during
    // destruction.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Form::FromHandle(window), nullptr);
    EXPECT_EQ(LoadedWindowCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"created, hidden", "can close?", "can close?",
                                                "destroyed, label says 文字 & 符号"}));
}

void OnSessionEnding(Form& form) { Note("session ends, " + LabelSays(form)); }

TEST_F(FormTest, TheSessionsEndIsAgreedToWithoutAskingAndRaisesItsEventOnlyWhenItComes) {
    WindowLayout layout = TestLayout();
    layout.onSessionEnding = OnSessionEnding;
    Form* form = LoadWindow(layout);
    ASSERT_TRUE(form);
    HWND window = form->handle();
    allowClose = false;
    // The answer is TRUE although allowClose is false. The events list below proves OnCanClose was
    // never asked.
    EXPECT_EQ(SendMessageA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageA(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);  // called off
    EXPECT_EQ(events, (std::vector<std::string>{"created, hidden"})) << "nothing asked or raised";
    // Only a WM_ENDSESSION whose wParam is TRUE raises onSessionEnding; the FALSE one before it
    // raised nothing.
    SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(events, (std::vector<std::string>{"created, hidden",
                                                "session ends, label says 文字 & 符号"}));
    EXPECT_TRUE(IsWindow(window)) << "the window is not destroyed for it";

    // Without a handler the end is still agreed to, and nothing happens.
    Form* plain = LoadWindow(TestLayout());
    ASSERT_TRUE(plain);
    events.clear();
    EXPECT_EQ(SendMessageA(plain->handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageA(plain->handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(FormTest, ClicksOnNestedControlsReachTheirOwnHandlers) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    events.clear();
    // Each click is pumped before the next, so the events come in click order. For the label,
    // left-button-down is noted before its click, as the expected list shows.
    Click(form->FindControl("按钮")->handle());
    Click(form->FindControl("另一个")->handle());
    Click(form->FindControl("标签")->handle());
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 按钮", "clicked 另一个", "pressed 标签",
                                                "clicked 标签"}));
}

TEST_F(FormTest, ThePointerEnteringAControlRaisesItsEvent) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    events.clear();
    Control* label = form->FindControl("标签");
    // There are two moves inside the label but one enter event, so the form must remember that the
    // pointer is already over the control.
    PostMessageA(label->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    PostMessageA(label->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 3));
    PumpMessagesFor(30);
    EXPECT_EQ(events, (std::vector<std::string>{"entered 标签"})) << "once, not per move";
}

TEST_F(FormTest, ShowsTheHandOverItsOwnControlsAndTheWindowsPointerOverTheOthers) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    // LoadCursor with a null instance returns the shared system cursor handles, so they can be
    // compared directly with what CursorShownOver reports.
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    HWND button = form->FindControl("按钮")->handle();
    HWND label = form->FindControl("标签")->handle();
    EXPECT_EQ(CursorShownOver(button), hand);
    EXPECT_EQ(CursorShownOver(label), arrow);
    // A form-wide pointer applies over the label, which has no pointer of its own; setting it back
    // to null restores the arrow.
    form->SetMousePointer(hand);
    EXPECT_EQ(CursorShownOver(label), hand);
    form->SetMousePointer(nullptr);
    EXPECT_EQ(CursorShownOver(label), arrow);
}

TEST_F(FormTest, EnterPressesTheFocusedButtonOrElseTheDefaultOne) {
    Form* form = LoadWindow(TestLayout());
    ASSERT_TRUE(form);
    // The window is brought to the foreground and pumped so it takes the focus, which must land on
    // the default button, as the next line checks.
    SetForegroundWindow(form->handle());
    PumpMessagesFor(30);
    events.clear();
    HWND button = form->FindControl("按钮")->handle();
    HWND other = form->FindControl("另一个")->handle();
    EXPECT_EQ(GetFocus(), button) << "the default button has the focus at first";
    // Enter on a focused button clicks that button. The second press shows this holds for a button
    // that is not the default.
    PostMessageA(button, WM_KEYDOWN, VK_RETURN, 1);
    ProcessEvents();
    SetFocus(other);
    PostMessageA(other, WM_KEYDOWN, VK_RETURN, 1);
    ProcessEvents();
    // With the focus on the window itself, Enter goes to the default button.
    SetFocus(form->handle());
    PostMessageA(form->handle(), WM_KEYDOWN, VK_RETURN, 1);
    ProcessEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 按钮", "clicked 另一个", "clicked 按钮"}));
}

TEST_F(FormTest, EscClosesOnlyAWindowWhoseLayoutSaysSo) {
    for (const bool escapeCloses : {false, true}) {
        events.clear();
        WindowLayout layout = TestLayout();
        layout.escapeCloses = escapeCloses;
        Form* form = LoadWindow(layout);
        ASSERT_TRUE(form);
        HWND window = form->handle();
        // Esc is posted to a child button, so the form must act on a key that arrives at one of
        // its controls, not only at its own window.
        PostMessageA(form->FindControl("按钮")->handle(), WM_KEYDOWN, VK_ESCAPE, 1);
        ProcessEvents();
        EXPECT_EQ(IsWindow(window) == FALSE, escapeCloses);
        if (escapeCloses) {
            ASSERT_GE(events.size(), 2u);
            EXPECT_EQ(events[1], "can close?") << "Esc takes the close box's way";
        }
        // Destroyed on each pass so the second layout starts with no window left from the first.
        DestroyEveryForm();
    }
}

// A handler that destroys its own window may go on using the objects it was
// handed: they live until the message that called it has been handled.
void DestroyThenTouch(Form& form, Control& control) {
    form.Destroy();
    std::vector<std::string> filler(64, std::string(64, 'x'));  // reuse freed memory, if any
    // SetCaption and Move are called after Destroy. The note then shows that the control and the
    // form have lost their handles while FindControl still finds the label.
    control.SetCaption("之后");
    control.Move(1, 2, 3, 4);
    Note("after destroy: " + control.name() + (control.handle() ? " has a window" : " no window") +
         (form.handle() ? ", form has a window" : ", form has none") +
         (form.FindControl("标签") ? ", label found" : ", label lost"));
}

TEST_F(FormTest, AHandlerMayDestroyItsWindowAndStillTouchItsControls) {
    WindowLayout layout = TestLayout();
    // controls[2] is "按钮" in TestLayout, so clicking it destroys the form from inside its own
    // click handler.
    layout.controls[2].OnClick(DestroyThenTouch);
    Form* form = LoadWindow(layout);
    ASSERT_TRUE(form);
    HWND window = form->handle();
    Click(form->FindControl("按钮")->handle());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(LoadedWindowCount(), 0);
    // The three events are created, destroyed, and the handler's note written after Destroy, so
    // the destroyed event ran inside form.Destroy() before the handler went on.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "after destroy: 按钮 no window, form has none, label found");
}

// Calls Destroy from inside the destroyed event. The test expects a single "destroyed" note, so
// the nested call must not raise the event again.
void DestroyAgain(Form& form) {
    Note("destroyed");
    form.Destroy();
}

TEST_F(FormTest, DestroyingAgainFromTheDestroyedEventIsHarmless) {
    WindowLayout layout = TestLayout();
    layout.onDestroyed = DestroyAgain;
    Form* form = LoadWindow(layout);
    ASSERT_TRUE(form);
    HWND window = form->handle();
    form->Destroy();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(events, (std::vector<std::string>{"created, hidden", "destroyed"}));
}

}  // namespace
