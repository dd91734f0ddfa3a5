#include "toolkit/windows/files.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

TEST(FileExists, TrueForFilesAndFoldersFalseForMissingAndEmpty) {
    ScratchFolder folder;
    ASSERT_TRUE(WriteTestFile(folder.file("a.txt"), "x"));
    EXPECT_TRUE(FileExists(folder.file("a.txt")));
    EXPECT_TRUE(FileExists(folder.path()));
    EXPECT_FALSE(FileExists(folder.file("missing.txt")));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileExists, FindsAChineseFileName) {
    ScratchFolder folder;
    ASSERT_TRUE(WriteTestFile(folder.file("课程表如何使用？.txt"), "x"));
    EXPECT_TRUE(FileExists(folder.file("课程表如何使用？.txt")));
}

TEST(EnsureDirectory, CreatesEveryMissingFolderWithOrWithoutAClosingBackslash) {
    ScratchFolder folder;
    const std::string cases[] = {"lesson", "with\\", "a\\b\\c", "d\\e\\", "课程"};
    for (const std::string& relative : cases) {
        const std::string path = folder.file(relative);
        EXPECT_NE(EnsureDirectory(path), 0) << relative;
        std::string bare = path;
        if (bare.back() == '\\') bare.pop_back();
        EXPECT_TRUE(FolderExists(bare)) << relative;
    }
}

TEST(EnsureDirectory, AnExistingFolderSucceedsAndIsLeftAsItWas) {
    ScratchFolder folder;
    const std::string lesson = folder.file("lesson");
    ASSERT_NE(EnsureDirectory(lesson), 0);
    ASSERT_TRUE(WriteTestFile(lesson + "\\lesson1.txt", "9:00|x|1"));
    EXPECT_NE(EnsureDirectory(lesson), 0);
    EXPECT_NE(EnsureDirectory(lesson + "\\"), 0);
    EXPECT_EQ(ReadTestFile(lesson + "\\lesson1.txt"), "9:00|x|1");
}

TEST(EnsureDirectory, AFolderEndingInACharacterWhoseSecondByteIs5CIsCreated) {
    ScratchFolder folder;
    // 0x81 0x5C is one GBK character; its second byte is not a backslash.
    const std::string path = folder.file("ab\x81\x5C");
    EXPECT_NE(EnsureDirectory(path), 0);
    EXPECT_TRUE(FolderExists(path));
}

TEST(EnsureDirectory, FailsQuietlyWhereAFileStandsInTheWay) {
    ScratchFolder folder;
    ASSERT_TRUE(WriteTestFile(folder.file("blocked"), "file"));
    EXPECT_EQ(EnsureDirectory(folder.file("blocked\\inner")), 0);
}

}  // namespace
