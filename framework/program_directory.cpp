/*
 * Finds the folder of the running program from its module path, unless a test has set an override.
 */
#include "framework/program_directory.h"

#include <windows.h>

#include <vector>

#include "framework/text.h"

std::string FolderOfPath(const std::string& path) {
    size_t lastSlash = std::string::npos;
    // Steps by whole characters, so a double-byte trail byte equal to a backslash is never taken
    // for one.
    for (size_t i = 0; i < path.size(); i += CharLength(path, i)) {
        if (path[i] == '\\') lastSlash = i;
    }
    return lastSlash == std::string::npos ? "" : path.substr(0, lastSlash);
}

std::string program_directory_detail::folderOverride;

std::string ProgramDirectory() {
    if (!program_directory_detail::folderOverride.empty()) {
        return program_directory_detail::folderOverride;
    }
    // Long paths are allowed beyond MAX_PATH; grow until the name fits.
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return "";
        // A length equal to the buffer size means the name was cut, so the buffer doubles and the
        // call repeats.
        if (length < buffer.size()) return FolderOfPath(std::string(buffer.data(), length));
        // Growth stops at 32768 bytes and gives the empty text.
        if (buffer.size() >= 32768) return "";
        buffer.resize(buffer.size() * 2);
    }
}
