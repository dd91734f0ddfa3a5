// Pictures: PNG bytes made into bitmaps that keep their transparency, and
// drawn blended over what lies below them.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/ui/gdi.h"

using UniqueBitmap = UniqueGdiObject<HBITMAP>;

// A 32-bit top-down DIB section of the picture's first frame, its colours
// premultiplied by their alpha as AlphaBlend takes them; empty when the
// Windows Imaging Component cannot read the bytes as a picture.
UniqueBitmap DecodePicture(std::string_view bytes);

// The width and height of a bitmap; 0 and 0 for none.
SIZE BitmapSize(HBITMAP bitmap);

// Draws a bitmap that DecodePicture made centred in the area, at its own
// size, blended by its alpha over what the device context holds.
void DrawPicture(HDC dc, HBITMAP bitmap, const RECT& area);
