#include "framework/run_program.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <windows.h>

#include <string>

#include "framework/handles.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace {

std::string WaitForLine(const std::string& path, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (GetTickCount64() < end) {
        const std::string content = ReadTestFile(path);
        if (!content.empty() && content.back() == '\n') return content;
        Sleep(20);
    }
    return ReadTestFile(path);
}

// Ends the processes started from this program file; true when one ran.
bool EndProcessesOf(const std::string& exeName) {
    bool found = false;
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        if (_stricmp(entry.szExeFile, exeName.c_str()) != 0) continue;
        found = true;
        UniqueHandle process(
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        if (process) {
            TerminateProcess(process.get(), 1);
            WaitForSingleObject(process.get(), 5000);
        }
    }
    return found;
}

TEST(RunProgram, StartsACommandLineWithAQuotedPathHoldingBlanksAndChinese) {
    ScratchFolder folder("运行 程序");
    const std::string program = folder.file("记录 程序.exe");
    ASSERT_TRUE(CopyFileA(TestBinary("url_recorder.exe").c_str(), program.c_str(), FALSE));
    const std::string out = folder.file("参数.txt");
    const std::string argument = folder.file("课程表如何使用？.txt");
    EXPECT_TRUE(RunProgram("\"" + program + "\" --out \"" + out + "\" \"" + argument + "\""));
    EXPECT_EQ(WaitForLine(out, 10000), argument + "\n");
}

TEST(RunProgram, DoesNotWaitForTheProgramToEnd) {
    ScratchFolder folder;
    // A name of this test's own, so that the process can be found and ended.
    const std::string name = "idle_" + std::to_string(GetCurrentProcessId()) + ".exe";
    const std::string program = folder.file(name);
    ASSERT_TRUE(CopyFileA(TestBinary("idle_process.exe").c_str(), program.c_str(), FALSE));
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(RunProgram("\"" + program + "\""));
    EXPECT_LT(GetTickCount64() - start, 5000u);
    EXPECT_TRUE(EndProcessesOf(name)) << "it was started and still runs";
}

TEST(RunProgram, ReportsAProgramThatCannotBeStarted) {
    ScratchFolder folder;
    EXPECT_FALSE(RunProgram("\"" + folder.file("没有这个程序.exe") + "\""));
    EXPECT_FALSE(RunProgram(""));
}

}  // namespace
