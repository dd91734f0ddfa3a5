// The sign-in's arithmetic, its lookup and its balloons, with the classroom
// window served from the test's own thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "app/globals.h"
#include "app/sign_in.h"
#include "tests/app/sign_in_fixture.h"
#include "tests/doubles/accessible_tree.h"
#include "tests/support/test_window.h"

namespace {

// A frameless window of the client's class and no title, as the classroom
// window is, at left 100, top 50.
TestWindow::Options ClassroomOptions(bool visible = true, const std::string& title = "") {
    TestWindow::Options options;
    options.className = "TXGuiFoundation";
    options.title = title;
    options.visible = visible;
    options.style = WS_POPUP;
    options.left = 100;
    options.top = 50;
    options.width = 600;
    options.height = 400;
    return options;
}

class InProcessSignInTest : public SignInTest {
protected:
    void TearDown() override {
        room_.reset();
        tree_.reset();
        SignInTest::TearDown();
    }

    // A classroom window of this thread serving the described tree.
    HWND ServeClassroom(const std::string& description) {
        tree_ = std::make_unique<AccessibleTree>();
        std::string error;
        EXPECT_TRUE(tree_->Load(description, &error)) << error;
        room_ = std::make_unique<TestWindow>(ClassroomOptions());
        room_->SetHandler(tree_->HandlerFor(room_->handle()));
        return room_->handle();
    }

    // The left clicks the classroom window has received, after handing it
    // what was posted.
    size_t Clicks() {
        ProcessEvents();
        return room_ ? room_->Received(WM_LBUTTONUP).size() : 0;
    }

    std::unique_ptr<AccessibleTree> tree_;
    std::unique_ptr<TestWindow> room_;
};

TEST(SignInArithmetic, CentreIsMeasuredFromTheWindowRectangleWithHalvesTruncatedTowardZero) {
    TestWindow room(ClassroomOptions(false));
    const struct {
        const char* position;
        const char* size;
        int32_t x, y;
    } cases[] = {
        {"左：500 顶：300", "宽：80 高：31", 440, 265},
        {"左：500 顶：300", "宽：81 高：32", 440, 266},  // a positive sum drops the half
        {"左：50 顶：300", "宽：81 高：31", -9, 265},    // -50 + 40.5 truncates up to -9
        {"左：500 顶：20", "宽：80 高：31", 440, -14},   // -30 + 15.5 likewise
        {"左：100 顶：50", "宽：0 高：0", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " / " + c.size);
        const ElementPair centre = CentreOf(ParseElementPair(room.handle(), true, c.position),
                                            ParseElementPair(nullptr, false, c.size));
        EXPECT_EQ(centre.x, c.x);
        EXPECT_EQ(centre.y, c.y);
    }
}

TEST(SignInArithmetic, APairIsReadFromTheFirstTwoPiecesAfterTheirFourByteLabels) {
    const struct {
        const char* text;
        int32_t x, y;
    } cases[] = {
        {"左：-5 顶：20", -5, 20},
        {"宽：80 高：31 更多", 80, 31},  // a third piece is not read
        {"ab:c7 wxyz9", 7, 9},           // the labels' bytes are not compared
        {"左： 顶：300", 0, 300},        // a piece that is only its label gives 0
        {"左：+12px 顶：　7", 12, 7},    // the integer rules: a sign, a full-width blank
        {"左：99999999999 顶：1", 2147483647, 1},
        {"左：500", 0, 0},  // fewer than two pieces
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ElementPair pair = ParseElementPair(nullptr, false, c.text);
        EXPECT_EQ(pair.x, c.x);
        EXPECT_EQ(pair.y, c.y);
    }
}

TEST(SignInArithmetic, RelativePairsSubtractTheWindowRectanglesCornerOnlyForTwoPieces) {
    TestWindow room(ClassroomOptions(false));
    const ElementPair pair = ParseElementPair(room.handle(), true, "左：0 顶：0");
    EXPECT_EQ(pair.x, -100);
    EXPECT_EQ(pair.y, -50);
    const ElementPair onePiece = ParseElementPair(room.handle(), true, "左：500");
    EXPECT_EQ(onePiece.x, 0);
    EXPECT_EQ(onePiece.y, 0);

    const ElementBox box = GetWindowBox(room.handle());
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
    EXPECT_EQ(box.width, 600);
    EXPECT_EQ(box.height, 400);
    // No window: a box of zeros, so relative to it is the text's own numbers.
    const ElementBox none = GetWindowBox(nullptr);
    EXPECT_EQ(none.left | none.top | none.width | none.height, 0);
    EXPECT_EQ(ParseElementPair(nullptr, true, "左：7 顶：8").x, 7);
}

TEST(SignInLookup, TakesTheFirstUntitledWindowOfTheClientsClassHiddenOrNot) {
    TestWindow other(ClassroomOptions(true, "腾讯课堂"));
    TestWindow::Options otherClass = ClassroomOptions();
    otherClass.className = "TXGuiFoundationX";
    TestWindow untitledOfAnotherClass(otherClass);
    EXPECT_EQ(FindClassroomWindow(), nullptr);

    TestWindow visible(ClassroomOptions(true));
    EXPECT_EQ(FindClassroomWindow(), visible.handle());
    // A window made later is enumerated first.
    TestWindow hidden(ClassroomOptions(false));
    EXPECT_EQ(FindClassroomWindow(), hidden.handle());
}

TEST_F(InProcessSignInTest, EachBalloonCarriesTheTimeOfItsClickInTwoDigitsEach) {
    ServeClassroom("object; > simple name=签到 box=500,300,80,31");
    const struct {
        int hour, minute, second;
        const char* text;
    } cases[] = {
        {9, 5, 3, "签到时间：09:05:03"},
        {0, 0, 0, "签到时间：00:00:00"},
        {23, 59, 59, "签到时间：23:59:59"},
        {12, 30, 7, "签到时间：12:30:07"},
    };
    size_t shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clock_.SetTime(c.hour, c.minute, c.second);
        signedIn = 0;  // as after the window was seen hidden
        OnSignInTimer();
        const auto balloons = Balloons();
        ASSERT_EQ(balloons.size(), ++shown);
        const NotifyIconCall& balloon = balloons.back();
        EXPECT_EQ(balloon.infoTitle(), kBalloonTitle);
        EXPECT_EQ(balloon.info(), c.text);
        EXPECT_EQ(balloon.record.dwInfoFlags, 0u);
        EXPECT_EQ(balloon.record.uTimeout, 3000u);
        EXPECT_EQ(signedIn, 1);
    }
    EXPECT_EQ(Clicks(), shown);
}

TEST_F(InProcessSignInTest, ATickThatStartsWhileAnotherIsListingEndsAtOnce) {
    // As on Windows, where a call into the client's process dispatches this
    // thread's messages while it waits: the timer's next tick runs inside
    // the listing of the tick before.
    ServeClassroom("object; > object name=面板; >> simple name=签到 box=500,300,80,31");
    tree_->SetMisbehaviour(kAccDispatchMessages);
    const HWND main = MainWindowHandle();
    const WPARAM timerId = static_cast<WPARAM>(SignInTimer()->id());
    ASSERT_TRUE(PostMessageA(main, WM_TIMER, timerId, 0));
    OnSignInTimer();
    MSG waiting;
    EXPECT_FALSE(PeekMessageA(&waiting, main, WM_TIMER, WM_TIMER, PM_NOREMOVE))
        << "the second tick ran during the listing";
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Balloons().size(), 1u);
    const long oneListing = tree_->TotalCalls();

    // A tick through the timer, with none running, lists and clicks again.
    signedIn = 0;
    tree_->ResetCounters();
    SendMessageA(main, WM_TIMER, timerId, 0);
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(Balloons().size(), 2u);
    EXPECT_EQ(tree_->TotalCalls(), oneListing) << "one listing in each tick";
}

TEST_F(InProcessSignInTest, AWindowDestroyedDuringTheListingGetsNoBalloonAndTheNextIsAnswered) {
    // The close request is handled inside the listing's first call, so the
    // window is gone by the time the prompt's click is posted.
    const HWND first =
        ServeClassroom("object; > object name=面板; >> simple name=签到 box=500,300,80,31");
    tree_->SetMisbehaviour(kAccDispatchMessages);
    ASSERT_TRUE(PostMessageA(first, WM_CLOSE, 0, 0));
    OnSignInTimer();
    ASSERT_FALSE(IsWindow(first));
    EXPECT_GT(tree_->TotalCalls(), 0) << "the tree was listed";
    EXPECT_TRUE(Balloons().empty()) << "no click was posted";
    EXPECT_EQ(signedIn, 0);

    // The next classroom window is answered at the next tick.
    const HWND next = ServeClassroom("object; > simple name=签到 box=500,300,80,31");
    OnSignInTimer();
    EXPECT_EQ(classroomWindow, next);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(signedIn, 1);
}

}  // namespace
