/*
 * Makes a uniquely named folder under the temp directory for a test and removes it, with its
 * contents, when the object goes. It also offers whole-file helpers. The name joins the prefix,
 * the process id, the tick count and a process-wide counter. Creation is retried with the next
 * counter value while the name already exists. WaitForWholeLines polls a file that another process
 * writes until its last byte is a newline.
 */
#include "tests/support/scratch_folder.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "tests/support/wait_for.h"

namespace {
// Atomic, so tests on several threads never build the same name.
std::atomic<int> counter{0};
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string base(temp);
    // GetTempPathA ends with a backslash; dropping it avoids a doubled one when joining.
    if (!base.empty() && base.back() == '\\') base.pop_back();
    for (;;) {
        path_ = base + "\\" + prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
        if (CreateDirectoryA(path_.c_str(), nullptr)) break;
        // Any failure other than an existing name ends the loop, and path_ then names a folder
        // that was not made.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

ScratchFolder::~ScratchFolder() { RemoveFolderTree(path_); }

bool RemoveFolderTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Skips the entries for the folder itself and its parent, which would otherwise
            // recurse without end.
            if (name == "." || name == "..") continue;
            const std::string child = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(child);
            } else {
                // Clears read-only, so that DeleteFileA does not refuse the file.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Only an empty folder can be removed, so any file that would not delete makes this false.
    return RemoveDirectoryA(folder.c_str()) != 0;
}

bool WriteTestFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // False when opening or writing failed.
    return static_cast<bool>(out);
}

std::string ReadTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives empty text.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string WaitForWholeLines(const std::string& path, DWORD timeoutMs) {
    std::string content;
    WaitFor(
        [&] {
            content = ReadTestFile(path);
            // An empty or missing file counts as not ready, as does a line still being written.
            return !content.empty() && content.back() == '\n';
        },
        timeoutMs);
    return content;
}
