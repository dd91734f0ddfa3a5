#include "toolkit/windows/top_level_windows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_window.h"

namespace {

const WindowInfo* Find(const std::vector<WindowInfo>& list, HWND window) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const WindowInfo& info) { return info.handle == window; });
    return it == list.end() ? nullptr : &*it;
}

TEST(ListTopLevelWindows, AppendsAfterTheRecordsTheListHeld) {
    std::vector<WindowInfo> list(2);
    list[0].title = "kept";
    list[1].className = "also kept";
    TestWindow window;
    const int count = ListTopLevelWindows(list);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    EXPECT_GT(count, 2);
    EXPECT_EQ(list[0].title, "kept");
    EXPECT_EQ(list[1].className, "also kept");
    EXPECT_EQ(list[0].handle, nullptr);
    EXPECT_NE(Find(list, window.handle()), nullptr);
}

TEST(ListTopLevelWindows, FillsEveryFieldOfAWindowsRecord) {
    TestWindow::Options options;
    options.className = "MorvaneListA";
    options.title = "腾讯课堂";
    TestWindow window(options);
    std::vector<WindowInfo> list;
    ListTopLevelWindows(list);
    const WindowInfo* info = Find(list, window.handle());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title, "腾讯课堂");
    EXPECT_EQ(info->className, "MorvaneListA");
    EXPECT_EQ(info->processId, GetCurrentProcessId());
    EXPECT_EQ(info->threadId, GetCurrentThreadId());
}

TEST(ListTopLevelWindows, AnUntitledWindowHasAnEmptyTitle) {
    TestWindow::Options options;
    options.className = "MorvaneListB";
    TestWindow window(options);
    std::vector<WindowInfo> list;
    ListTopLevelWindows(list);
    const WindowInfo* info = Find(list, window.handle());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title, "");
}

TEST(ListTopLevelWindows, CutsALongClassNameTo49Bytes) {
    TestWindow::Options options;
    options.className = std::string(60, 'c');
    TestWindow window(options);
    std::vector<WindowInfo> list;
    ListTopLevelWindows(list);
    const WindowInfo* info = Find(list, window.handle());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->className, std::string(49, 'c'));
}

BOOL CALLBACK CollectHandle(HWND window, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(window);
    return TRUE;
}

TEST(ListTopLevelWindows, ListsEachWindowOnceInEnumerationOrder) {
    TestWindow first, second, third;
    std::vector<WindowInfo> list;
    ListTopLevelWindows(list);
    std::vector<HWND> expected;
    EnumWindows(CollectHandle, reinterpret_cast<LPARAM>(&expected));
    std::vector<HWND> listed;
    for (const WindowInfo& info : list) listed.push_back(info.handle);
    EXPECT_EQ(listed, expected);
}

TEST(WindowTitle, AGoneWindowGivesEmptyTexts) {
    HWND gone = GoneWindow("title");
    EXPECT_EQ(WindowTitle(gone), "");
    EXPECT_EQ(WindowClassName(gone), "");
    EXPECT_EQ(WindowThreadId(gone), 0u);
    EXPECT_EQ(WindowProcessId(gone), 0u);
}

}  // namespace
