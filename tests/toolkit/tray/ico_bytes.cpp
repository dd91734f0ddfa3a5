/*
 * Builds ICO file bytes for the tests, and places bytes so that the first byte after them cannot
 * be read. Put16 and Put32 append little-endian values. IconImage uses them to build one 32-bit
 * bitmap image, and IcoFile builds the 6-byte header, a 16-byte directory entry per IcoEntry and
 * then the appended images. GuardedBytes copies a finished byte string to the end of committed
 * pages, right before an inaccessible page. It also installs a filter that ends the process on any
 * unhandled exception, so an over-read fails the test at once.
 */
#include "tests/toolkit/tray/ico_bytes.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends the low 16 bits, low byte first; higher bits are dropped, so 0x12345 gives the bytes 45
// 23.
void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Writes the low half first, so 40 becomes the bytes 28 00 00 00.
void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The page size is taken as 4096 bytes; both the guard page and the placement of the data rely on
// it.
constexpr size_t kPageSize = 4096;

// A read past the bytes ends the test program at once, with the exception
// code as its exit code, instead of leaving it to wait for a debugger.
LONG WINAPI EndOnAccessViolation(EXCEPTION_POINTERS* exception) {
    fprintf(stderr, "access violation reading past the guarded bytes\n");
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

std::string IconImage(int size, uint32_t colour) {
    std::string out;
    Put32(out, 40);  // BITMAPINFOHEADER
    Put32(out, static_cast<uint32_t>(size));
    Put32(out, static_cast<uint32_t>(2 * size));  // colour and mask, one above the other
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);  // BI_RGB
    // The remaining header fields after the compression all stay zero.
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int i = 0; i < size * size; ++i) Put32(out, colour);
    // The mask has one bit per pixel and each row is padded to 4 bytes. Size 16 gives (16+31)/32*4
    // = 4 bytes a row, so 64 zero bytes follow the 40 header bytes and 1024 pixel bytes, 1128 in
    // all.
    const size_t maskRow = ((static_cast<size_t>(size) + 31) / 32) * 4;
    out.append(maskRow * static_cast<size_t>(size), '\0');
    return out;
}

std::string IcoFile(const std::vector<IcoEntry>& entries) {
    std::string out;
    // Writes reserved 0, then type 1 for icons, then the entry count, whose bits above 16 are
    // dropped.
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(entries.size()));
    // Images start right after the directory; with three entries that is byte 6 + 48 = 54.
    size_t nextImage = 6 + 16 * entries.size();
    std::string images;
    for (const IcoEntry& entry : entries) {
        // Width and height take one byte each, colour count and reserved are 0, and then come 1
        // plane and 32 bits per pixel.
        out.push_back(static_cast<char>(entry.width));
        out.push_back(static_cast<char>(entry.height));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        // A given offset is written as it is and the entry's image is not appended. A given size
        // is written as it is even when the image is appended, so the size field and the appended
        // bytes can differ.
        const bool ownPlace = entry.offset >= 0;
        Put32(out, static_cast<uint32_t>(entry.size >= 0 ? entry.size : entry.image.size()));
        Put32(out, static_cast<uint32_t>(ownPlace ? entry.offset : nextImage));
        if (!ownPlace) {
            images += entry.image;
            nextImage += entry.image.size();
        }
    }
    return out + images;
}

GuardedBytes::GuardedBytes(const std::string& bytes) : size_(bytes.size()) {
    SetUnhandledExceptionFilter(EndOnAccessViolation);
    // Allocates one page more than the data needs: 1128 bytes take one page plus the guard, and an
    // empty string gets the guard page alone.
    const size_t pages = (bytes.size() + kPageSize - 1) / kPageSize + 1;
    pages_ = static_cast<char*>(
        VirtualAlloc(nullptr, pages * kPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!pages_) return;
    char* guard = pages_ + (pages - 1) * kPageSize;
    DWORD old = 0;
    VirtualProtect(guard, kPageSize, PAGE_NOACCESS, &old);
    // The data ends exactly where the guard begins; empty data starts at the guard itself.
    char* start = guard - bytes.size();
    memcpy(start, bytes.data(), bytes.size());
    data_ = start;
}

GuardedBytes::~GuardedBytes() {
    // MEM_RELEASE takes size 0 and frees the whole region reserved in the constructor.
    if (pages_) VirtualFree(pages_, 0, MEM_RELEASE);
}
