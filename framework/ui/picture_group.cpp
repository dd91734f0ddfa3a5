/*
 * Owns decoded bitmaps in the order they were loaded, and lends their handles out by numbers
 * counted from 1.
 */
#include "framework/ui/picture_group.h"

int PictureGroup::LoadPng(std::string_view bytes) {
    UniqueBitmap bitmap = DecodePicture(bytes);
    if (!bitmap) return 0;
    bitmaps_.push_back(std::move(bitmap));
    return Count();
}

HBITMAP PictureGroup::Bitmap(int number) const {
    if (number < 1 || number > Count()) return nullptr;
    return bitmaps_[static_cast<size_t>(number - 1)].get();
}
