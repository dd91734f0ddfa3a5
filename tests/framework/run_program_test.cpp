/*
 * Starts helper test programs through RunProgram with quoted command lines. A copied recorder
 * program writes its argument to a file that the test waits for. An idle program is found among
 * the running processes and ended. Command lines that cannot start a program report false.
 */
#include "framework/run_program.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/program_under_test.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace {

// Ends the processes started from this program file; true when one ran.
bool EndProcessesOf(const std::string& exeName) {
    bool found = false;
    for (const ProcessRecord& process : RunningProcesses()) {
        // Names compare without regard to case, and the loop ends every matching process, not only
        // the first.
        if (_stricmp(process.exeName.c_str(), exeName.c_str()) != 0) continue;
        found = true;
        EndProcess(process.id);
    }
    return found;
}

TEST(RunProgram, StartsACommandLineWithAQuotedPathHoldingBlanksAndChinese) {
    ScratchFolder folder("运行 程序");
    const std::string program = folder.file("记录 程序.exe");
    ASSERT_TRUE(CopyFileA(TestBinary("url_recorder.exe").c_str(), program.c_str(), FALSE));
    const std::string out = folder.file("参数.txt");
    const std::string argument = folder.file("课程表如何使用？.txt");
    // The program, the output file and the argument are each quoted, because the folder name holds
    // a blank.
    EXPECT_TRUE(RunProgram("\"" + program + "\" --out \"" + out + "\" \"" + argument + "\""));
    EXPECT_EQ(WaitForWholeLines(out, 10000), argument + "\n");
}

TEST(RunProgram, DoesNotWaitForTheProgramToEnd) {
    ScratchFolder folder;
    // A name of this test's own, so that the process can be found and ended.
    const std::string name = "idle_" + std::to_string(GetCurrentProcessId()) + ".exe";
    const std::string program = folder.file(name);
    ASSERT_TRUE(CopyFileA(TestBinary("idle_process.exe").c_str(), program.c_str(), FALSE));
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(RunProgram("\"" + program + "\""));
    // The idle program keeps running until it is ended, so returning within 5000 ms shows that
    // RunProgram does not wait for it.
    EXPECT_LT(GetTickCount64() - start, 5000u);
    EXPECT_TRUE(EndProcessesOf(name)) << "it was started and still runs";
}

TEST(RunProgram, ReportsAProgramThatCannotBeStarted) {
    ScratchFolder folder;
    EXPECT_FALSE(RunProgram("\"" + folder.file("没有这个程序.exe") + "\""));
    EXPECT_FALSE(RunProgram(""));
}

}  // namespace
