/*
 * Tests the file helpers against real files in a scratch folder. FolderOfPath cuts a path at its
 * last backslash but must skip a 0x5C byte that follows a double-byte lead byte. ProgramDirectory
 * is checked against the module path of the running test program. Whole-file writing and reading
 * must round-trip every byte value and replace the old content. The INI helpers are checked for
 * their defaults on a missing file, section or key, for the exact text they leave on disk, for
 * double-byte text, and for cutting a long value.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framework/ini_file.h"
#include "framework/program_directory.h"
#include "framework/whole_file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace {

TEST(FolderOfPath, CutsAtTheLastBackslashCharacter) {
    struct Case {
        std::string path, folder;
    };
    // A path without a backslash gives an empty folder. A file in the root keeps the drive without
    // its backslash, "C:".
    const Case cases[] = {
        {"C:\\程序\\morvane.exe", "C:\\程序"},
        {"C:\\morvane.exe", "C:"},
        {"\\\\server\\share\\morvane.exe", "\\\\server\\share"},
        {"morvane.exe", ""},
        {"", ""},
        // 0x5C as the second byte of a double-byte character is no backslash.
        {"C:\\a\\\x81\x5C.exe", "C:\\a"},
        {"C:\\\x81\x5C\\b.exe", "C:\\\x81\x5C"},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgramWithoutAClosingBackslash) {
    const std::string folder = ProgramDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program = path;
    // The folder plus one backslash must start the module path, and no further backslash may
    // follow it, so the folder is the program's immediate parent.
    EXPECT_EQ(program.substr(0, folder.size() + 1), folder + "\\");
    EXPECT_EQ(program.find('\\', folder.size() + 1), std::string::npos);
}

TEST(WholeFile, WritesAndReadsEveryByte) {
    ScratchFolder folder;
    std::string bytes;
    // All 256 byte values are written, including zero, so neither side may treat the data as
    // terminated text.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    bytes += std::string(3 << 20, '\x5C');  // beyond one chunk of reading
    const std::string path = folder.file("课程表如何使用？.txt");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(ReadTestFile(path), bytes);
}

TEST(WholeFile, WritingReplacesTheWholeFile) {
    ScratchFolder folder;
    const std::string path = folder.file("a.txt");
    ASSERT_TRUE(WriteFileBytes(path, "a long first version"));
    ASSERT_TRUE(WriteFileBytes(path, "short"));
    EXPECT_EQ(ReadFileBytes(path), "short");
    ASSERT_TRUE(WriteFileBytes(path, ""));
    // Writing empty text still leaves a zero-length file on disk rather than no file.
    EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ReadFileBytes(path), "");
}

TEST(WholeFile, MissingFilesReadEmptyAndUnwritablePlacesFail) {
    ScratchFolder folder;
    EXPECT_EQ(ReadFileBytes(folder.file("missing.txt")), "");
    EXPECT_EQ(ReadFileBytes(folder.path()), "") << "a folder is no file";
    EXPECT_FALSE(WriteFileBytes(folder.file("no such folder\\a.txt"), "x"));
    EXPECT_FALSE(WriteFileBytes(folder.path(), "x"));
}

TEST(IniFile, ReadsWhatWasWrittenAndTheDefaultForWhatIsMissing) {
    ScratchFolder folder;
    const std::string file = folder.file("Setting.ini");
    EXPECT_EQ(ReadIniValue(file, "Run", "Start"), "") << "no file";
    EXPECT_EQ(ReadIniValue(file, "Run", "Start", "默认"), "默认");
    ASSERT_TRUE(WriteIniValue(file, "Run", "Start", "true"));
    ASSERT_TRUE(WriteIniValue(file, "Run", "Autocheck", "false"));
    ASSERT_TRUE(WriteIniValue(file, "Run", "Start", "false"));
    EXPECT_EQ(ReadIniValue(file, "Run", "Start"), "false");
    EXPECT_EQ(ReadIniValue(file, "Run", "Autocheck"), "false");
    EXPECT_EQ(ReadIniValue(file, "Run", "Other", "x"), "x") << "no key";
    EXPECT_EQ(ReadIniValue(file, "Other", "Start", "y"), "y") << "no section";
    // Rewriting Start changes its value in place and keeps the key order, and each line ends in CR
    // LF.
    EXPECT_EQ(ReadTestFile(file), "[Run]\r\nStart=false\r\nAutocheck=false\r\n");
}

TEST(IniFile, KeepsGbkTextAndCutsValuesAtTheBuffer) {
    ScratchFolder folder;
    const std::string file = folder.file("设置.ini");
    ASSERT_TRUE(WriteIniValue(file, "运行", "键", "签到时间"));
    EXPECT_EQ(ReadIniValue(file, "运行", "键"), "签到时间");
    ASSERT_TRUE(WriteIniValue(file, "Run", "Long", std::string(20000, 'x')));
    // A value longer than the read limit comes back cut to its first 10239 bytes.
    EXPECT_EQ(ReadIniValue(file, "Run", "Long"), std::string(10239, 'x'));
}

}  // namespace
