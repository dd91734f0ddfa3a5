// Morvane at work for a newcomer to watch: the program in a folder of its
// own beside the classroom client double, a schedule for today in which a
// class starts this minute, the first start's guide answered, then the class
// entered and the sign-in answered. It says what happens as it happens, and
// closes the program after a while.
//
//   morvane_demo.exe FOLDER [seconds to stay open]
//
// FOLDER is made afresh; the program, its Setting.ini, the guide and the
// lesson folder stay there afterwards for a look.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/classroom_client.h"
#include "framework/clock.h"
#include "tests/support/client_double.h"
#include "tests/support/program_under_test.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/url_scheme.h"
#include "tests/support/wait_for.h"
#include "toolkit/windows/files.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;

// The client's window titled "腾讯课堂" goes when asked; the course URL
// brings up the classroom window, whose prompt asks for the sign-in.
constexpr char kScenario[] =
    "window main main 80 80 400 300\n"
    "show main\n"
    "close main hide\n"
    "window room classroom 930 120 330 300\n"
    "element room 1010 330 120 40 签到\n"
    "on-url after 1000 show room\n";

// GBK, like every text of the program; scripts/demo turns it into UTF-8.
void Say(const std::string& text) {
    std::printf("demo: %s\n", text.c_str());
    std::fflush(stdout);
}

std::string Clock(int hour, int minute) {
    char text[8];
    std::snprintf(text, sizeof(text), "%d:%02d", hour, minute);
    return text;
}

// One course an hour ago (when today has one), one that starts this minute,
// one in half an hour, and the end of the day.
std::string TodaysSchedule() {
    const LocalTime now = CurrentLocalTime();
    const int minutes = now.hour * 60 + now.minute;
    std::string text;
    if (minutes >= 60)
        text += Clock((minutes - 60) / 60, (minutes - 60) % 60) + "|语文|10000001\r\n";
    text += Clock(now.hour, now.minute) + "|数学|10000002\r\n";
    if (minutes + 30 < 24 * 60)
        text += Clock((minutes + 30) / 60, (minutes + 30) % 60) + "|英语|10000003\r\n";
    text += "24:00|结束\r\n";
    return text;
}

bool Fail(const std::string& why) {
    Say("FAILED: " + why);
    return false;
}

bool RunDemo(const std::string& folder, DWORD stayMs) {
    // Made afresh, but only ever a folder of an earlier demo.
    if (FolderExists(folder)) {
        if (!FileExists(folder + "\\morvane.exe")) {
            return Fail(folder + " exists and is no demo folder");
        }
        RemoveFolderTree(folder);
    }
    if (!CreateDirectoryA(folder.c_str(), nullptr)) return Fail("cannot make " + folder);
    CreateDirectoryA((folder + "\\lesson").c_str(), nullptr);
    const std::string schedule = TodaysSchedule();
    for (int weekday = 0; weekday < 7; ++weekday) {
        WriteTestFile(folder + "\\lesson\\lesson" + std::to_string(weekday) + ".txt", schedule);
    }
    Say("today's schedule (lesson\\lessonN.txt):");
    std::printf("%s", schedule.c_str());

    RegisteredUrlScheme scheme(kCourseUrlScheme, ClientUrlCommand());
    if (!scheme.registered()) return Fail("cannot register the client's URL scheme");
    ScratchFolder clientFolder("morvane-demo-client");
    ClientDouble client(clientFolder.path());
    if (!client.Start(kScenario, stayMs / 1000 + 120))
        return Fail("the client double did not start");
    Say("the classroom client double (TXEDU.exe) runs, logged in");

    ProgramUnderTest program(folder);
    if (!program.Start()) return Fail("morvane.exe did not start");
    Say("morvane.exe started in " + folder);

    HWND question = program.WaitForWindow(kGuideTitle, kTimeoutMs);
    if (!question) return Fail("no first-start question: " + program.VisibleWindows());
    Say("first start: the guide was written and opened in Notepad; Morvane asks whether it was "
        "read");
    Sleep(3000);  // for the newcomer to see it
    for (const ProcessRecord& notepad : ProcessesStartedBy(program.processId(), "notepad.exe")) {
        EndProcess(notepad.id);
    }
    if (!program.Answer(question, "已阅读", kTimeoutMs)) return Fail("cannot answer the question");
    Say("answered 已阅读");

    HWND main = program.WaitForWindow(kMainTitle, kTimeoutMs);
    if (!main) return Fail("no main window: " + program.VisibleWindows());
    Say("the main window lists today's courses; the class of this minute is entered:");
    if (client.WaitForEvent("close main", kTimeoutMs)) {
        Say("  the client's window was asked to close");
    }
    if (auto url = client.WaitForEvent("url", kTimeoutMs)) {
        Say("  the client received " + url->event.substr(4));
    } else {
        Say("  no course URL reached the client");
    }
    if (client.WaitForEvent("shown room", kTimeoutMs)) {
        Say("the classroom window came up with its sign-in prompt");
    }
    if (auto signedIn = client.WaitForEvent("signed-in room", 10000)) {
        const auto down = client.WaitForEvent("mouse room WM_LBUTTONDOWN", 0);
        Say("Morvane clicked 签到" + (down ? " (" + down->event + ")" : std::string()) +
            " and showed a balloon");
    } else {
        Say("no sign-in within 10 s");
    }

    Say("leaving it open for " + std::to_string(stayMs / 1000) + " s");
    WaitFor([&] { return !program.running(); }, stayMs);
    if (!program.running()) return Fail("the program ended by itself");
    const DWORD code = program.CloseWithOk(main, kTimeoutMs);
    if (code != 0) return Fail("the program did not end after the close confirmation");
    Say("closed with 确定; Setting.ini now holds:");
    std::printf("%s", ReadTestFile(folder + "\\Setting.ini").c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: morvane_demo.exe FOLDER [seconds to stay open]\n");
        return 2;
    }
    const DWORD stayMs = static_cast<DWORD>((argc > 2 ? std::atof(argv[2]) : 20.0) * 1000);
    return RunDemo(argv[1], stayMs) ? 0 : 1;
}
