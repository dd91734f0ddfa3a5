#include "toolkit/windows/mouse_actions.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/events.h"
#include "tests/support/test_window.h"

namespace {

const std::vector<UINT> kMouseMessages = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                                          WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                                          WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP,
                                          WM_MBUTTONDBLCLK, WM_MOUSEWHEEL,  WM_CONTEXTMENU};

struct Posted {
    UINT message;
    uint32_t wParam;
    uint32_t lParam;
    bool operator==(const Posted& other) const {
        return message == other.message && wParam == other.wParam && lParam == other.lParam;
    }
};

std::ostream& operator<<(std::ostream& out, const Posted& p) {
    return out << "{0x" << std::hex << p.message << ", 0x" << p.wParam << ", 0x" << p.lParam << "}"
               << std::dec;
}

// A window that takes the mouse messages it is posted and records them,
// without letting DefWindowProc make further messages out of them.
class MouseRecorder : public ::testing::Test {
protected:
    void SetUp() override {
        window_.SetHandler([](UINT message, WPARAM, LPARAM, LRESULT& result) {
            result = 0;
            return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                   message == WM_CONTEXTMENU;
        });
        ProcessEvents();
        window_.ClearReceived();
    }

    std::vector<Posted> Received() {
        ProcessEvents();
        std::vector<Posted> out;
        for (const RecordedMessage& m : window_.ReceivedAmong(kMouseMessages)) {
            out.push_back(
                {m.message, static_cast<uint32_t>(m.wParam), static_cast<uint32_t>(m.lParam)});
        }
        window_.ClearReceived();
        return out;
    }

    HWND window() const { return window_.handle(); }

    TestWindow window_;
};

constexpr uint32_t At(int x, int y) {
    return static_cast<uint32_t>(x) + 65536u * static_cast<uint32_t>(y);
}
constexpr uint32_t kOffset = 0x017F0249;

TEST_F(MouseRecorder, ALeftClickMovesPressesAndReleases) {
    PostMouseAction(window(), 100, 50, 1, 1);
    EXPECT_EQ(Received(), (std::vector<Posted>{{WM_MOUSEMOVE, 2, At(100, 50)},
                                               {WM_LBUTTONDOWN, 1, At(100, 50)},
                                               {WM_LBUTTONUP, 0, At(100, 50)}}));
}

TEST_F(MouseRecorder, EveryButtonAndActionPostsItsSequence) {
    const uint32_t p = At(7, 9);
    struct Case {
        int button, action;
        std::vector<Posted> expected;
    };
    const Posted move{WM_MOUSEMOVE, 2, p};
    const Posted context{WM_CONTEXTMENU, 0x000206AE, p + kOffset};
    const Case cases[] = {
        {0, 0, {move, {WM_LBUTTONDOWN, 1, p}, {WM_LBUTTONUP, 0, p}}},
        {1, 2, {move, {WM_LBUTTONDOWN, 1, p}, {WM_LBUTTONUP, 0, p}, {WM_LBUTTONDBLCLK, 0, p}}},
        {1, 3, {move, {WM_LBUTTONDOWN, 1, p}}},
        {1, 4, {move, {WM_LBUTTONUP, 0, p}}},
        {1, 7, {move}},
        {2, 1, {move, {WM_RBUTTONDOWN, 2, p}, {WM_RBUTTONUP, 2, p}, context}},
        {2,
         2,
         {move, {WM_RBUTTONDOWN, 2, p}, {WM_RBUTTONUP, 2, p}, {WM_RBUTTONDBLCLK, 0, p}, context}},
        {2, 3, {move, {WM_RBUTTONDOWN, 2, p}, context}},
        {2, 4, {move, {WM_RBUTTONUP, 2, p}, context}},
        {2, 7, {move, context}},
        {3, 0, {move, {WM_MBUTTONDOWN, 16, p}, {WM_MBUTTONUP, 0, p}}},
        {3, 2, {move, {WM_MBUTTONDOWN, 16, p}, {WM_MBUTTONUP, 0, p}, {WM_MBUTTONDBLCLK, 0, p}}},
        {3, 3, {move, {WM_MBUTTONDOWN, 16, p}}},
        {3, 4, {move, {WM_MBUTTONUP, 0, p}}},
        {3, 7, {move}},
        {4, 1, {{WM_MOUSEWHEEL, 0x00780010, p + kOffset}}},
        {5, 9, {{WM_MOUSEWHEEL, 0xFF880010, p + kOffset}}},
        {9, 1, {move}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " action " + std::to_string(c.action));
        PostMouseAction(window(), 7, 9, c.button, c.action);
        EXPECT_EQ(Received(), c.expected);
    }
}

TEST_F(MouseRecorder, TheParameterIsComputedInDoublePrecision) {
    struct Case {
        int x, y;
        uint32_t point;
    };
    const Case cases[] = {
        {-1, 1, 0x0000FFFF},  // a negative x borrows from the high word
        {65535, 32767, 0x7FFFFFFF},
        {0, -1, 0xFFFF0000},
        {65536, 0, 0x00010000},  // x beyond a word carries into the high word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        PostMouseAction(window(), c.x, c.y, 4, 0);
        PostMouseAction(window(), c.x, c.y, 9, 0);
        const std::vector<Posted> got = Received();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].lParam, c.point + kOffset) << "the wheel carries the offset";
        EXPECT_EQ(got[1].lParam, c.point);
    }
    // The offset adds 585 to the low word and 383 to the high word, with carry.
    PostMouseAction(window(), 65000, 0, 5, 0);
    const std::vector<Posted> got = Received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].lParam, static_cast<uint32_t>((65000 + 585 - 65536) + 384 * 65536));
}

TEST_F(MouseRecorder, OmittedArgumentsDifferBetweenTheTwoRoutines) {
    PostMouseAction(window());
    EXPECT_EQ(Received(), (std::vector<Posted>{{WM_MOUSEMOVE, 2, At(0, 0)},
                                               {WM_LBUTTONDOWN, 1, At(0, 0)},
                                               {WM_LBUTTONUP, 0, At(0, 0)}}));
    PostMouseActionBody(window());
    EXPECT_EQ(Received(), (std::vector<Posted>{{WM_MOUSEMOVE, 2, At(2, 2)},
                                               {WM_LBUTTONDOWN, 1, At(2, 2)},
                                               {WM_LBUTTONUP, 0, At(2, 2)}}));
    PostMouseActionBody(window(), std::nullopt, 30, 2);
    const std::vector<Posted> got = Received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], (Posted{WM_MOUSEMOVE, 2, At(2, 30)}));
}

// Records what PostMsg hands to PostMessageA, for windows a test cannot watch.
std::vector<std::pair<HWND, UINT>> posts;
BOOL WINAPI RecordPost(HWND window, UINT message, WPARAM, LPARAM) {
    posts.emplace_back(window, message);
    return TRUE;
}

TEST(PostMouseAction, WindowZeroGoesToTheDesktopWindow) {
    posts.clear();
    auto* const real = mouse_actions_detail::postMessage;
    mouse_actions_detail::postMessage = RecordPost;
    PostMouseAction(nullptr, 10, 10, 1, 1);
    PostMouseActionBody(std::nullopt, std::nullopt, std::nullopt, 4);
    mouse_actions_detail::postMessage = real;
    ASSERT_EQ(posts.size(), 4u);
    for (const auto& post : posts) EXPECT_EQ(post.first, GetDesktopWindow());
    EXPECT_EQ(posts[3].second, static_cast<UINT>(WM_MOUSEWHEEL));
}

// Fails the posts of one message and records the others.
UINT failingMessage = 0;
BOOL WINAPI FailOnePost(HWND window, UINT message, WPARAM, LPARAM) {
    posts.emplace_back(window, message);
    return message != failingMessage;
}

TEST(PostMouseAction, TellsWhetherEveryMessageWasPosted) {
    TestWindow window;
    EXPECT_TRUE(PostMsg(window.handle(), WM_APP + 5, 0, 0));
    EXPECT_TRUE(PostMouseAction(window.handle(), 1, 2, 1, 1));
    EXPECT_TRUE(PostMouseAction(window.handle(), 1, 2, 4, 0));
    ProcessEvents();

    const HWND gone = GoneWindow();
    ASSERT_FALSE(IsWindow(gone));
    EXPECT_FALSE(PostMsg(gone, WM_APP + 5, 0, 0));
    for (int button : {1, 2, 3, 4, 9}) {
        SCOPED_TRACE("button " + std::to_string(button));
        EXPECT_FALSE(PostMouseAction(gone, 1, 2, button, 1));
    }

    // One message refused: the action says so, and the rest are still posted.
    auto* const real = mouse_actions_detail::postMessage;
    mouse_actions_detail::postMessage = FailOnePost;
    for (UINT refused : {static_cast<UINT>(WM_MOUSEMOVE), static_cast<UINT>(WM_LBUTTONDOWN),
                         static_cast<UINT>(WM_LBUTTONUP)}) {
        posts.clear();
        failingMessage = refused;
        EXPECT_FALSE(PostMouseAction(nullptr, 1, 2, 1, 1)) << refused;
        EXPECT_EQ(posts.size(), 3u) << refused;
    }
    failingMessage = WM_CONTEXTMENU;
    EXPECT_FALSE(PostMouseAction(nullptr, 1, 2, 2, 1));
    failingMessage = 0;
    EXPECT_TRUE(PostMouseAction(nullptr, 1, 2, 2, 1));
    mouse_actions_detail::postMessage = real;
}

TEST(PostMsg, PostsAndReturnsBeforeTheWindowHandlesIt) {
    TestWindow window;
    window.ClearReceived();
    PostMsg(window.handle(), WM_APP + 5, 0xFF880010u, 0x0000FFFFu);
    EXPECT_TRUE(window.Received(WM_APP + 5).empty());
    ProcessEvents();
    const auto got = window.Received(WM_APP + 5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(got[0].wParam), 0xFF880010u);
    EXPECT_EQ(static_cast<uint32_t>(got[0].lParam), 0x0000FFFFu);
}

}  // namespace
