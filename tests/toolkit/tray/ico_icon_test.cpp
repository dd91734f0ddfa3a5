/*
 * Tests how TrayIcon::IconFromIco picks a directory entry out of ICO bytes and turns its image
 * into an icon. Every input sits in GuardedBytes, so a read one byte past the input ends the test
 * program instead of going unnoticed. Inputs come from IcoFile, which uses given offsets and sizes
 * to point entries at bytes that are not there.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/tray/ico_bytes.h"
#include "toolkit/tray/tray_icon.h"

namespace {

// The bitmap size of an icon, or 0 x 0 when the handle is no icon.
SIZE IconSize(HICON icon) {
    // GetIconInfo hands back bitmaps that the caller owns, so both are deleted once their size is
    // read. A colour icon is measured by its colour bitmap, and one without a colour bitmap by its
    // mask.
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {0, 0};
    BITMAP bitmap{};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

TEST(IconFromIco, MakesTheIconOfTheEntryAtItsIndex) {
    // Only the third entry, at byte 38, names an image inside the file.
    const std::string ico =
        IcoFile({{16, 16, "", 5000, 40}, {24, 24, "", 6000, 40}, {48, 32, IconImage(32)}});
    GuardedBytes bytes(ico);
    int32_t width = -1, height = -1;
    // The sizes given back come from the entry, 48 x 32, not from the 32 x 32 bitmap the entry
    // points to.
    HICON icon = TrayIcon::IconFromIco(bytes.view(), 2, &width, &height);
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(IconSize(icon).cx, 0);
    EXPECT_EQ(width, 48);
    EXPECT_EQ(height, 32);

    // The first two entries are read too, and name nothing that is there.
    EXPECT_EQ(TrayIcon::IconFromIco(bytes.view(), 1, &width, &height), nullptr);
    // The entry's width is given back even when no icon is made; offsets 5000 and 6000 lie past
    // the 1182 bytes of this file.
    EXPECT_EQ(width, 24);
    EXPECT_EQ(TrayIcon::IconFromIco(bytes.view(), 0, &width, &height), nullptr);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(TrayIcon::IconFromIco(bytes.view()), nullptr) << "index 0 when omitted";
}

TEST(IconFromIco, AnImageThatEndsWithTheBytesIsRead) {
    // The single image is the last thing in the file, so its final byte is the last byte before
    // the guard page; reading exactly up to the end must succeed.
    const std::string ico = IcoFile({{16, 16, IconImage(16)}});
    GuardedBytes bytes(ico);
    EXPECT_NE(TrayIcon::IconFromIco(bytes.view()), nullptr);
}

TEST(IconFromIco, RefusesWhatLiesOutsideTheBytesWithoutReadingPastThem) {
    const std::string image = IconImage(16);
    const std::string whole = IcoFile({{16, 16, image}});
    // In a one-entry file, the image starts right after the 6-byte header and the 16-byte entry.
    const int64_t imageAt = 6 + 16;
    // This is the size of the whole file, 22 + 1128 = 1150 bytes.
    const int64_t end = static_cast<int64_t>(whole.size());
    // In the cases below, 21 bytes stop one short of the first entry. 0xFFFFFFF0 + 0x20 is
    // 0x100000010, which in 32 bits is 0x10 and so would look inside the bytes. 60 bytes hold the
    // 40-byte bitmap header but only 20 of its 1024 pixel bytes.
    struct Case {
        const char* what;
        std::string bytes;
        int32_t index;
    } cases[] = {
        {"no bytes", "", 0},
        {"only the header", whole.substr(0, 6), 0},
        {"an entry cut short", whole.substr(0, 6 + 15), 0},
        {"a negative index", whole, -1},
        {"an index past the entries and the bytes", whole, 1000},
        {"an index beyond 32-bit byte offsets", whole, 0x7FFFFFFF},
        {"an image one byte longer than the bytes",
         IcoFile({{16, 16, image, imageAt, end - imageAt + 1}}), 0},
        {"an image that starts past the end", IcoFile({{16, 16, image, end + 1, 8}}), 0},
        {"an offset and size that wrap around 32 bits",
         IcoFile({{16, 16, image, 0xFFFFFFF0, 0x20}}), 0},
        {"an empty image", IcoFile({{16, 16, image, imageAt, 0}}), 0},
        {"an image whose bitmap needs more bytes than it has",
         IcoFile({{16, 16, image.substr(0, 60)}}), 0},
        {"garbage for an image", IcoFile({{16, 16, "garbage that is no bitmap at all"}}), 0},
        {"a PNG that stops after its signature",
         IcoFile({{16, 16, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)}}), 0},
    };
    // Each case gets its own guard, placed right after that case's bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuardedBytes bytes(c.bytes);
        EXPECT_EQ(TrayIcon::IconFromIco(bytes.view(), c.index), nullptr);
    }
}

TEST(IconFromIco, GivesNoSizesWhenThereIsNoEntry) {
    int32_t width = -1, height = -1;
    // Empty bytes hold no entry, so both sizes are set to 0 rather than left at -1.
    EXPECT_EQ(TrayIcon::IconFromIco("", 0, &width, &height), nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

}  // namespace
