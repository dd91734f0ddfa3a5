#include "toolkit/windows/shell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace {

// Registers a URL scheme for the shell, handled by the url_recorder double,
// and removes it again.
class RegisteredScheme {
public:
    RegisteredScheme(const std::string& scheme, const std::string& outFile) : scheme_(scheme) {
        const std::string command =
            "\"" + TestBinary("url_recorder.exe") + "\" --out \"" + outFile + "\" \"%1\"";
        SetValue(scheme_, "", "URL:" + scheme_);
        SetValue(scheme_, "URL Protocol", "");
        SetValue(scheme_ + "\\shell\\open\\command", "", command);
    }
    ~RegisteredScheme() { RegDeleteTreeA(HKEY_CLASSES_ROOT, scheme_.c_str()); }

private:
    static void SetValue(const std::string& key, const std::string& name,
                         const std::string& value) {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &handle, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
        RegCloseKey(handle);
    }

    std::string scheme_;
};

std::string WaitForFile(const std::string& path, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (GetTickCount64() < end) {
        std::string content = ReadTestFile(path);
        if (!content.empty() && content.back() == '\n') return content;
        Sleep(50);
    }
    return ReadTestFile(path);
}

TEST(OpenDocument, HandsAUrlUnchangedToTheHandlerOfItsScheme) {
    ScratchFolder folder;
    const std::string out = folder.file("urls.txt");
    RegisteredScheme scheme("morvanetest", out);
    const std::string url = "morvanetest://opencourse?termId=10000000&";
    OpenDocument(url);
    EXPECT_EQ(WaitForFile(out, 15000), url + "\n");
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
