/*
 * Reads and writes single INI values through the Windows ANSI profile routines, passing each
 * string as a C string.
 */
#include "framework/ini_file.h"

#include <windows.h>

#include <vector>

namespace {

constexpr DWORD kValueBufferBytes = 10240;

}  // namespace

std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue) {
    // The buffer is zero-filled. GetPrivateProfileStringA copies at most one byte less than its
    // size, followed by a terminator.
    std::vector<char> buffer(kValueBufferBytes, '\0');
    const DWORD length =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                 kValueBufferBytes, file.c_str());
    // The returned count excludes the terminator, so the string ends exactly where the copied
    // value ends.
    return std::string(buffer.data(), length);
}

bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    // The Windows call returns nonzero on success.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) !=
           0;
}
