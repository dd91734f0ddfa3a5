#include "toolkit/windows/shell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/url_scheme.h"

namespace {

// A URL scheme handled by the url_recorder double, which appends each URL to
// outFile.
std::string RecorderCommand(const std::string& outFile) {
    return "\"" + TestBinary("url_recorder.exe") + "\" --out \"" + outFile + "\" \"%1\"";
}

TEST(OpenDocument, HandsAUrlUnchangedToTheHandlerOfItsScheme) {
    ScratchFolder folder;
    const std::string out = folder.file("urls.txt");
    RegisteredUrlScheme scheme("morvanetest", RecorderCommand(out));
    ASSERT_TRUE(scheme.registered());
    const std::string url = "morvanetest://opencourse?termId=10000000&";
    OpenDocument(url);
    EXPECT_EQ(WaitForWholeLines(out, 15000), url + "\n");
}

BOOL CALLBACK CountVisible(HWND window, LPARAM counter) {
    if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

int VisibleTopLevelWindows() {
    int count = 0;
    EnumWindows(CountVisible, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(OpenDocument, AMissingTargetPassesQuietly) {
    ScratchFolder folder;
    const int before = VisibleTopLevelWindows();
    const ULONGLONG start = GetTickCount64();
    OpenDocument(folder.file("no such file.txt"));
    OpenDocument("");
    EXPECT_LT(GetTickCount64() - start, 5000u);
    Sleep(500);
    EXPECT_EQ(VisibleTopLevelWindows(), before) << "no error box may appear";
}

}  // namespace
