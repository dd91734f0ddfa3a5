/*
 * Snapshots a window's client area. The constructor forces pending paints, then copies the
 * window's device context into a memory bitmap that At and Holds read. The destructor restores and
 * frees the GDI objects.
 */
#include "tests/support/window_picture.h"

WindowPicture::WindowPicture(HWND window) {
    // RDW_UPDATENOW with RDW_ALLCHILDREN paints the window and its children before the copy is
    // taken.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    // Wine's PrintWindow leaves the children out; the window's own device
    // context reads what is on its surface.
    HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    dc_ = CreateCompatibleDC(source);
    // GetClientRect puts the origin at 0,0, so right and bottom are the width and height.
    bitmap_ = CreateCompatibleBitmap(source, client.right, client.bottom);
    // The DC's original object is kept so the destructor can select it back, since a bitmap still
    // selected into a DC cannot be deleted.
    old_ = SelectObject(dc_, bitmap_);
    BitBlt(dc_, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
}

WindowPicture::~WindowPicture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

bool WindowPicture::Holds(const RECT& area, COLORREF colour) const {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Stops at the first match, scanning rows from the top. An empty rectangle gives
            // false.
            if (At(x, y) == colour) return true;
        }
    }
    return false;
}
