// Icons made from the bytes of an ICO file.
#include "toolkit/tray/tray_icon.h"

#include <cstdint>

namespace {

// A 6-byte header (reserved, type, count), then one 16-byte entry per image:
// width, height, colour count, reserved (a byte each), planes, bit count
// (16 bits each), image size and image offset (32 bits each), little-endian.
constexpr uint64_t kHeaderSize = 6;
constexpr uint64_t kEntrySize = 16;
constexpr DWORD kIconFormatVersion = 0x30000;

uint32_t ReadUInt32(const unsigned char* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

HICON TrayIcon::IconFromIco(std::string_view icoBytes, int32_t index, int32_t* width,
                            int32_t* height) {
    if (width) *width = 0;
    if (height) *height = 0;
    // The entry and the image must lie wholly within the bytes; sums are
    // taken in 64 bits so that no offset or size wraps around.
    if (index < 0) return nullptr;
    const uint64_t entryAt = kHeaderSize + kEntrySize * static_cast<uint64_t>(index);
    if (entryAt + kEntrySize > icoBytes.size()) return nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(icoBytes.data());
    const unsigned char* entry = bytes + entryAt;
    if (width) *width = entry[0];
    if (height) *height = entry[1];
    const uint32_t imageSize = ReadUInt32(entry + 8);
    const uint32_t imageOffset = ReadUInt32(entry + 12);
    if (imageSize == 0 || uint64_t{imageOffset} + imageSize > icoBytes.size()) return nullptr;
    // Windows only reads the image it is given.
    return CreateIconFromResource(const_cast<unsigned char*>(bytes + imageOffset), imageSize, TRUE,
                                  kIconFormatVersion);
}
