#include "toolkit/windows/processes.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace {

// Copies the idle double under a name of the test's choosing and runs it.
class RunningUnderName : public ::testing::Test {
protected:
    void Run(const std::string& fileName) {
        const std::string copy = folder_.file(fileName);
        ASSERT_TRUE(CopyFileA(TestBinary("idle_process.exe").c_str(), copy.c_str(), FALSE));
        ChildProcess& child = children_[count_++];
        ASSERT_TRUE(child.Start("\"" + copy + "\""));
        ASSERT_TRUE(child.running());
    }

    ScratchFolder folder_;
    ChildProcess children_[2];
    int count_ = 0;
};

TEST_F(RunningUnderName, MatchesTheWholeFileNameIgnoringCaseByDefault) {
    Run("MorvaneProbeA.EXE");
    EXPECT_TRUE(ProcessExists("MorvaneProbeA.EXE"));
    EXPECT_TRUE(ProcessExists("morvaneprobea.exe"));
    EXPECT_TRUE(ProcessExists("MORVANEPROBEA.exe", false));
}

TEST_F(RunningUnderName, CaseSensitiveMatchesOnlyTheExactBytes) {
    Run("MorvaneProbeB.EXE");
    EXPECT_TRUE(ProcessExists("MorvaneProbeB.EXE", true));
    EXPECT_FALSE(ProcessExists("morvaneprobeb.exe", true));
}

TEST_F(RunningUnderName, PartOfTheNameOrAPathNeverMatches) {
    Run("MorvaneProbeC.exe");
    EXPECT_FALSE(ProcessExists("MorvaneProbeC"));
    EXPECT_FALSE(ProcessExists("ProbeC.exe"));
    EXPECT_FALSE(ProcessExists("MorvaneProbeC.exe "));
    EXPECT_FALSE(ProcessExists(folder_.file("MorvaneProbeC.exe")));
    EXPECT_FALSE(ProcessExists(""));
}

TEST_F(RunningUnderName, TwoProcessesOfTheNameStillMatch) {
    Run("MorvaneProbeD.exe");
    ASSERT_TRUE(children_[1].Start("\"" + folder_.file("MorvaneProbeD.exe") + "\""));
    EXPECT_TRUE(ProcessExists("morvaneprobed.exe"));
}

TEST_F(RunningUnderName, AnEndedProcessNoLongerMatches) {
    Run("MorvaneProbeE.exe");
    ASSERT_TRUE(ProcessExists("MorvaneProbeE.exe"));
    children_[0].Stop();
    EXPECT_FALSE(ProcessExists("MorvaneProbeE.exe"));
}

TEST(ProcessExists, FindsTheRunningTestItself) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    name = name.substr(name.find_last_of('\\') + 1);
    EXPECT_TRUE(ProcessExists(name));
}

}  // namespace
