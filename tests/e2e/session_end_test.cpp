// Windows ending the student's session (log-off, restart, shut-down) while
// the program runs: it agrees without asking, keeps the switches as they
// stand and opens no course afterwards. Driven from outside; the session's
// end is Wine's own (wineboot sends every window the query and the end and
// then ends each process), or, where the order of the processes matters,
// the same two messages sent by the test.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/program_fixture.h"

namespace {

class SessionEndTest : public StartedBeforeTest {
protected:
    // Ends the Wine session as a log-off does; true once wineboot has done.
    static bool EndTheSession() {
        char system[MAX_PATH] = {};
        GetSystemDirectoryA(system, MAX_PATH);
        ChildProcess wineboot;
        if (!wineboot.Start("\"" + std::string(system) + "\\wineboot.exe\" --end-session")) {
            return false;
        }
        return wineboot.WaitForExit(60000) == 0;
    }

    // Sends the main window what Windows sends at the end of a session, and
    // what it answered to the query.
    static LRESULT SendSessionEnd(HWND main) {
        DWORD_PTR agreed = 0;
        SendMessageTimeoutA(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000,
                            &agreed);
        SendMessageTimeoutA(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000,
                            nullptr);
        return static_cast<LRESULT>(agreed);
    }
};

TEST_F(SessionEndTest, TheSwitchesAreKeptAndTheProgramEnds) {
    for (const bool questionOpen : {false, true}) {
        SCOPED_TRACE(questionOpen ? "with the close question open" : "with nothing open");
        DeleteFileA(program_.file("Setting.ini").c_str());
        ASSERT_FALSE(FileExists(program_.file("Setting.ini")));
        StartClient(kLoggedInClient);
        HWND main = StartAndWaitFor(kMainTitle);
        ASSERT_NE(main, nullptr);
        // The student turns automatic sign-in off; the close question, posted
        // after the click, shows once the click has been handled.
        PostLeftClick(SignInSwitchOf(main));
        PostLeftClick(CloseButtonOf(main));
        HWND question = program_.WaitForWindow(kCloseTitle, kWindowTimeoutMs);
        ASSERT_NE(question, nullptr) << program_.VisibleWindows();
        if (!questionOpen) Answer(question, "取消");

        ASSERT_TRUE(EndTheSession());
        EXPECT_NE(program_.WaitForExit(kWindowTimeoutMs), static_cast<DWORD>(STILL_ACTIVE));
        EXPECT_EQ(ReadTestFile(program_.file("Setting.ini")),
                  "[Run]\r\nStart=true\r\nAutocheck=false\r\n");
        client_.Stop();
    }
}

TEST_F(SessionEndTest, DuringAClassEntrysWaitTheSwitchesAreKeptAndNoCourseIsOpenedAfterwards) {
    WriteSchedule("0:00|数学|10000000\r\n24:00|结束\r\n");
    StartClient("window main main\nshow main\nclose main ignore\n");
    HWND main = StartAndWaitFor(kMainTitle);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(client_.WaitForEvents("close main", 2, kWindowTimeoutMs).size(), 2u)
        << client_.LogText();

    // Sent by the test, so that the client's window is still there when the
    // program hears of the end; a log-off may end the client first.
    EXPECT_EQ(SendSessionEnd(main), TRUE);
    EXPECT_EQ(ReadTestFile(program_.file("Setting.ini")),
              "[Run]\r\nStart=true\r\nAutocheck=true\r\n");
    EXPECT_EQ(program_.Window(kCloseTitle), nullptr) << "nothing is asked";

    // The client's window goes now, which ends the entry's wait: no course
    // is opened any more, and no more requests come.
    ASSERT_EQ(client_.Command("hide main"), 1);
    ExpectNoUrlAndNoMoreRequests("main", 1000);
    // Windows ends the process from here on; so does the test.
    program_.Stop();
}

}  // namespace
