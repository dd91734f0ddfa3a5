// A fresh, empty folder of a test's own, removed with everything in it when
// the test ends.
#pragma once

#include <windows.h>

#include <string>

class ScratchFolder {
public:
    // prefix becomes part of the folder's name; it may hold GBK text.
    explicit ScratchFolder(const std::string& prefix = "morvane");
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The folder, without a closing backslash.
    const std::string& path() const { return path_; }
    // path() + "\" + name
    std::string file(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// Removes a folder and everything below it; true when it is gone.
bool RemoveFolderTree(const std::string& folder);

// Whole-file helpers for tests.
bool WriteTestFile(const std::string& path, const std::string& bytes);
std::string ReadTestFile(const std::string& path);
bool FolderExists(const std::string& path);
// Waits until the file's last byte ends a line, as a writer in another
// process leaves it; the file's bytes then, or when the time ran out.
std::string WaitForWholeLines(const std::string& path, DWORD timeoutMs);
