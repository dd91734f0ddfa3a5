#include "toolkit/windows/window_lookup.h"

#include <gtest/gtest.h>

#include "tests/support/test_window.h"

namespace {

TestWindow::Options Named(const std::string& className, const std::string& title, bool visible) {
    TestWindow::Options options;
    options.className = className;
    options.title = title;
    options.visible = visible;
    return options;
}

TEST(FindWindowByClassTitle, FindsAHiddenWindowByClassAndTitle) {
    TestWindow hidden(Named("MorvaneLookupA", "登录 - 腾讯课堂", false));
    ASSERT_FALSE(IsWindowVisible(hidden.handle()));
    EXPECT_EQ(FindWindowByClassTitle(nullptr, nullptr, "MorvaneLookupA", "登录 - 腾讯课堂"),
              hidden.handle());
}

TEST(FindWindowByClassTitle, AnEmptyTitleOrClassMatchesAny) {
    TestWindow window(Named("MorvaneLookupB", "some title", true));
    EXPECT_EQ(FindWindowByClassTitle(nullptr, nullptr, "MorvaneLookupB", ""), window.handle());
    EXPECT_EQ(FindWindowByClassTitle(nullptr, nullptr, "", "some title"), window.handle());
}

TEST(FindWindowByClassTitle, NoMatchGivesZero) {
    TestWindow window(Named("MorvaneLookupC", "title", true));
    EXPECT_EQ(FindWindowByClassTitle(nullptr, nullptr, "MorvaneLookupC", "other"), nullptr);
    EXPECT_EQ(FindWindowByClassTitle(nullptr, nullptr, "NoSuchClassAnywhere", ""), nullptr);
}

TEST(FindWindowByClassTitle, SearchesOnAfterTheGivenWindow) {
    TestWindow first(Named("MorvaneLookupD", "twin", true));
    TestWindow second(Named("MorvaneLookupD", "twin", true));
    HWND found = FindWindowByClassTitle(nullptr, nullptr, "MorvaneLookupD", "twin");
    ASSERT_NE(found, nullptr);
    HWND next = FindWindowByClassTitle(nullptr, found, "MorvaneLookupD", "twin");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, found);
    EXPECT_EQ(FindWindowByClassTitle(nullptr, next, "MorvaneLookupD", "twin"), nullptr);
}

TEST(IsVisible, TellsShownFromHiddenAndGoneWindows) {
    TestWindow shown(Named("MorvaneLookupE", "", true));
    TestWindow hidden(Named("MorvaneLookupE", "", false));
    EXPECT_EQ(IsVisible(shown.handle()), 1);
    EXPECT_EQ(IsVisible(hidden.handle()), 0);
    EXPECT_EQ(IsVisible(nullptr), 0);
    EXPECT_EQ(IsVisible(GoneWindow("", WS_POPUP | WS_VISIBLE)), 0);
}

TEST(CloseWindowAsync, PostsOneCloseRequestAndDoesNotWait) {
    TestWindow window(Named("MorvaneLookupF", "", true));
    window.SetHandler([](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_CLOSE) return false;
        result = 0;  // ignore it, so the window stays
        return true;
    });
    window.ClearReceived();
    CloseWindowAsync(window.handle());
    EXPECT_TRUE(window.Received(WM_CLOSE).empty()) << "posted, not sent";
    PumpMessagesFor(50);
    const auto closes = window.Received(WM_CLOSE);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].wParam, 0u);
    EXPECT_EQ(closes[0].lParam, 0);
}

}  // namespace
