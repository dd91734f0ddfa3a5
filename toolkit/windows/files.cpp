#include "toolkit/windows/files.h"

#include <windows.h>
#include <dbghelp.h>
#include <shlwapi.h>

#include "framework/text.h"

bool FileExists(const std::string& path) {
    return !path.empty() && PathFileExistsA(path.c_str()) == TRUE;
}

namespace {

// True when the last character (not merely the last byte) is a backslash: a
// 0x5C that is the second byte of a double-byte character is a letter.
bool EndsWithBackslash(const std::string& path) {
    size_t lastStart = std::string::npos;
    for (size_t i = 0; i < path.size(); i += CharLength(path, i)) lastStart = i;
    return lastStart != std::string::npos && lastStart == path.size() - 1 && path.back() == '\\';
}

}  // namespace

int EnsureDirectory(const std::string& folder) {
    std::string path = folder;
    if (!EndsWithBackslash(path)) path += '\\';
    return MakeSureDirectoryPathExists(path.c_str());
}
