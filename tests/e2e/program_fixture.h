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

// The program's window titles and its guide's name.
inline constexpr char kMainTitle[] = "Morvane";
inline constexpr char kErrorTitle[] = "错误";
inline constexpr char kGuideTitle[] = "帮助说明";
inline constexpr char kCloseTitle[] = "是否关闭？";
inline constexpr char kGuideName[] = "课程表如何使用？.txt";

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
        ASSERT_TRUE(ClickButton(message, caption)) << "no button " << caption;
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(message); }, kWindowTimeoutMs));
    }

    // Closes the main window with the close button, confirms with OK and
    // waits for the program to end; its exit code.
    DWORD CloseWithOk(HWND mainWindow) {
        PostLeftClick(CloseButtonOf(mainWindow));
        HWND question = program_.WaitForWindow(kCloseTitle, kWindowTimeoutMs);
        EXPECT_NE(question, nullptr) << program_.VisibleWindows();
        if (question) Answer(question, "确定");
        return program_.WaitForExit(kWindowTimeoutMs);
    }

    // The main window's close button: the right one of the title bar's two
    // picture buttons, which have no caption.
    static HWND CloseButtonOf(HWND mainWindow) {
        HWND rightmost = nullptr;
        LONG right = LONG_MIN;
        for (HWND button : FindDescendants(mainWindow, "Button")) {
            char caption[64] = {};
            GetWindowTextA(button, caption, sizeof(caption));
            RECT rect{};
            GetWindowRect(button, &rect);
            if (caption[0] == '\0' && rect.right > right) {
                right = rect.right;
                rightmost = button;
            }
        }
        return rightmost;
    }

    // The text of the message window's label.
    static std::string MessageText(HWND message) {
        std::vector<HWND> labels = FindDescendants(message, "Static");
        for (HWND label : labels) {
            char text[1024] = {};
            GetWindowTextA(label, text, sizeof(text));
            if (text[0] != '\0') return text;
        }
        return "";
    }

    // The URLs the double received, in order.
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const ClientLogLine& line : client_.Events("url"))
            urls.push_back(line.event.substr(4));
        return urls;
    }

    // The processes named notepad.exe that the program started.
    std::vector<ProcessRecord> NotepadsOfProgram() const {
        std::vector<ProcessRecord> notepads;
        for (ProcessRecord& process : ProcessesStartedBy(program_.processId())) {
            if (_stricmp(process.exeName.c_str(), "notepad.exe") == 0) notepads.push_back(process);
        }
        return notepads;
    }

    ScratchFolder folder_;
    ProgramUnderTest program_;
    ScratchFolder clientFolder_{"morvane-e2e-client"};
    ClientDouble client_{clientFolder_.path()};
    RegisteredUrlScheme scheme_{kCourseUrlScheme, ClientUrlCommand()};
};
