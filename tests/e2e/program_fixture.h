// What the whole-program tests share: the program in a folder of the test's
// own, the classroom client double beside it (its log in a folder of its
// own), the client's URL scheme registered for the double, and at the end
// every process the test or the program started ended by its id.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/classroom_client.h"
#include "tests/support/client_double.h"
#include "tests/support/program_under_test.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/url_scheme.h"
#include "tests/support/wait_for.h"
#include "toolkit/windows/files.h"

// A client that runs and is logged in: only its window titled "腾讯课堂".
inline constexpr char kLoggedInClient[] = "window main main\nshow main\n";

// Waits for a program or message window; generous, for a loaded machine.
inline constexpr DWORD kWindowTimeoutMs = 20000;

class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(const std::string& folderPrefix = "morvane-e2e")
        : folder_(folderPrefix), program_(folder_.path()) {}

    void SetUp() override { ASSERT_TRUE(scheme_.registered()); }

    void TearDown() override {
        // Notepad, or anything else the program started, goes with it.
        const DWORD id = program_.processId();
        program_.Stop();
        if (id) {
            for (const ProcessRecord& process : ProcessesStartedBy(id)) EndProcess(process.id);
        }
        client_.Stop();
    }

    // Starts the double with the scenario; the test fails when it does not start.
    void StartClient(const std::string& scenario) {
        ASSERT_TRUE(client_.Start(scenario)) << client_.LogText();
    }

    // Starts the program and waits for a window of that title.
    HWND StartAndWaitFor(const std::string& title) {
        EXPECT_TRUE(program_.Start());
        HWND window = program_.WaitForWindow(title, kWindowTimeoutMs);
        EXPECT_NE(window, nullptr)
            << "no window \"" << title << "\"; " << program_.VisibleWindows();
        return window;
    }

    // Answers a message window with its button of that caption and waits for
    // the window to go.
    void Answer(HWND message, const std::string& caption) {
        EXPECT_TRUE(program_.Answer(message, caption, kWindowTimeoutMs)) << caption;
    }

    // Closes with the close button and OK; the program's exit code.
    DWORD CloseWithOk(HWND mainWindow) {
        return program_.CloseWithOk(mainWindow, kWindowTimeoutMs);
    }

    // The URLs the double received, in order.
    std::vector<std::string> Urls() const { return client_.Urls(); }

    // The processes named notepad.exe that the program started.
    std::vector<ProcessRecord> NotepadsOfProgram() const {
        return ProcessesStartedBy(program_.processId(), "notepad.exe");
    }

    ScratchFolder folder_;
    ProgramUnderTest program_;
    ScratchFolder clientFolder_{"morvane-e2e-client"};
    ClientDouble client_{clientFolder_.path()};
    RegisteredUrlScheme scheme_{kCourseUrlScheme, ClientUrlCommand()};
};

// The program's folder as after its first start: the guide is there (no
// question, no Notepad) and so is the schedule folder.
class StartedBeforeTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(WriteTestFile(program_.file(kGuideName), "guide"));
        ASSERT_TRUE(CreateDirectoryA(program_.file("lesson").c_str(), nullptr));
    }

    // The same schedule for every weekday, so that midnight cannot move it.
    void WriteSchedule(const std::string& bytes) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            const std::string name = "lesson\\lesson" + std::to_string(weekday) + ".txt";
            ASSERT_TRUE(WriteTestFile(program_.file(name), bytes));
        }
    }

    // No course was opened, and no close request reaches the client's window
    // for a while (the program has ended, or its entry has stopped).
    void ExpectNoUrlAndNoMoreRequests(const std::string& window, DWORD whileMs = 500) {
        ASSERT_TRUE(client_.Sync());
        const size_t closes = client_.Events("close " + window).size();
        Sleep(whileMs);
        ASSERT_TRUE(client_.Sync());
        EXPECT_EQ(client_.Events("close " + window).size(), closes);
        EXPECT_TRUE(Urls().empty()) << client_.LogText();
    }

    // The main window's automatic sign-in switch.
    static HWND SignInSwitchOf(HWND main) { return FindDescendant(main, "Button", " 自动签到"); }
};
