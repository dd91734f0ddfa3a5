/*
 * Builds paths beside the running executable: the process's module file name, cut at its last
 * backslash, then a file name added.
 */
#include "tests/support/test_paths.h"

#include <windows.h>

std::string TestBinDirectory() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    const size_t slash = folder.find_last_of('\\');
    // When the name holds no backslash, the whole name stands as the folder.
    return slash == std::string::npos ? folder : folder.substr(0, slash);
}

std::string TestBinary(const std::string& fileName) { return TestBinDirectory() + "\\" + fileName; }
