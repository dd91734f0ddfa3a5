// Classes entered from today's schedule, as the classroom client double sees
// them from a process of its own: the close request to its window titled
// "腾讯课堂" and the course URL that the shell hands it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/class_entry.h"
#include "app/classroom_client.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/client_double.h"
#include "tests/support/url_scheme.h"

namespace {

constexpr DWORD kUrlTimeoutMs = 15000;

class ScheduleEntryTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        schedule_detail::enterClass = EnterClass;
        ASSERT_TRUE(scheme_.registered());
        ASSERT_TRUE(client_.Start("window main main\nshow main\nclose main hide\n"))
            << client_.LogText();
    }

    std::vector<std::string> Urls(size_t count) {
        return client_.WaitForUrls(count, kUrlTimeoutMs);
    }

    ScratchFolder clientFolder_{"client"};
    ClientDouble client_{clientFolder_.path()};
    RegisteredUrlScheme scheme_{kCourseUrlScheme, ClientUrlCommand()};
};

TEST_F(ScheduleEntryTest, AClassInProgressAtStartAndAnActivatedItemReachTheClient) {
    WriteToday(kGuideDay);
    clock_.SetTime(9, 30);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Urls(1), std::vector<std::string>{CourseUrl("10000000")}) << client_.LogText();
    ASSERT_TRUE(client_.Sync());
    const std::vector<ClientLogLine> closes = client_.Events("close");
    ASSERT_EQ(closes.size(), 1u) << client_.LogText();
    EXPECT_EQ(closes[0].event, "close main 0 0 posted hide");

    // The window is hidden now: the student's double click goes straight on.
    ListBox* list = List();
    ASSERT_TRUE(list);
    const RECT item = list->ItemRect(4);
    const LPARAM at = MAKELPARAM(item.left + 100, (item.top + item.bottom) / 2);
    PostMessageA(list->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list->handle(), WM_LBUTTONUP, 0, at);
    ProcessEvents();
    EXPECT_EQ(Urls(2), (std::vector<std::string>{CourseUrl("10000000"), CourseUrl("10000003")}))
        << client_.LogText();
    ASSERT_TRUE(client_.Sync());
    EXPECT_EQ(client_.Events("close").size(), 1u);
}

}  // namespace
