// ICO files made by the tests, byte by byte.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One directory entry. The image goes after the directory unless offset and
// size are given, which then stand in the entry as they are.
struct IcoEntry {
    uint8_t width = 16;
    uint8_t height = 16;
    std::string image;
    int64_t offset = -1;
    int64_t size = -1;
};

// A 32-bit colour icon image of size x size pixels: the bitmap header, the
// colour pixels (all of them the given colour) and the mask.
std::string IconImage(int size, uint32_t colour = 0xFF2080C0);

// The header, the entries and then the images of the entries that name no
// offset of their own, in order.
std::string IcoFile(const std::vector<IcoEntry>& entries);

// Bytes that end where a page ends, before a page that may not be read, so
// that reading one byte past them stops the test program at once.
class GuardedBytes {
public:
    explicit GuardedBytes(const std::string& bytes);
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes();

    std::string_view view() const { return {data_, size_}; }

private:
    char* pages_ = nullptr;
    const char* data_ = nullptr;
    size_t size_ = 0;
};
