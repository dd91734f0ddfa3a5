// A window's client area as it has been painted, children included, copied
// into a bitmap of the test's own so that its pixels can be read.
#pragma once

#include <windows.h>

class WindowPicture {
public:
    // Makes the window finish every pending paint first.
    explicit WindowPicture(HWND window);
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;
    ~WindowPicture();

    // The colour at a point of the client area.
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // True when some pixel of the rectangle has exactly that colour.
    bool Holds(const RECT& area, COLORREF colour) const;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};
