/*
 * Reads or writes a whole file through the Win32 file API in chunks of at most 1 MiB, since each
 * ReadFile or WriteFile call takes a 32-bit count.
 */
#include "framework/whole_file.h"

#include <windows.h>

#include <algorithm>

#include "framework/handles.h"

namespace {

// ReadFile and WriteFile take 32-bit counts; large files go in chunks.
constexpr DWORD kChunkBytes = 1 << 20;

}  // namespace

std::string ReadFileBytes(const std::string& path) {
    // Others may keep reading and writing the file meanwhile, so its size can change during the
    // read.
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return "";
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return "";
    const auto total = static_cast<unsigned long long>(size.QuadPart);
    if (total > std::string().max_size()) return "";
    // The buffer is sized once from the file size; a 2.5 MiB file is then read as 1 MiB, 1 MiB and
    // 0.5 MiB.
    std::string bytes(static_cast<size_t>(total), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD want = static_cast<DWORD>(std::min<size_t>(kChunkBytes, bytes.size() - done));
        DWORD got = 0;
        if (!ReadFile(file.get(), &bytes[done], want, &got, nullptr)) return "";
        if (got == 0) break;  // the file shrank while it was read
        done += got;
    }
    // Drops the unread tail when the file got shorter.
    bytes.resize(done);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD want = static_cast<DWORD>(std::min<size_t>(kChunkBytes, bytes.size() - done));
        DWORD written = 0;
        // A write that moves no bytes ends with false rather than looping forever.
        if (!WriteFile(file.get(), bytes.data() + done, want, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}
