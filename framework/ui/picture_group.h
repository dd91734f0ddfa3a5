// A group of pictures that owns their bitmaps. Pictures are numbered from 1
// in the order they were loaded.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "framework/ui/picture.h"

class PictureGroup {
public:
    PictureGroup() = default;
    PictureGroup(const PictureGroup&) = delete;
    PictureGroup& operator=(const PictureGroup&) = delete;

    // Starts the group afresh: the pictures loaded before are released.
    void Create() { bitmaps_.clear(); }
    // Adds the picture of the PNG bytes; its number, or 0 when the bytes give
    // no picture (nothing is added then).
    int LoadPng(std::string_view bytes);
    // The bitmap of picture number n, owned by the group; null for none.
    HBITMAP Bitmap(int number) const;
    int Count() const { return static_cast<int>(bitmaps_.size()); }

private:
    std::vector<UniqueBitmap> bitmaps_;
};
