// Small GDI helpers: an owner for GDI objects and solid fills.
#pragma once

#include <windows.h>

#include <utility>

// A GDI object deleted with DeleteObject; move-only.
template <typename T>
class UniqueGdiObject {
public:
    UniqueGdiObject() = default;
    explicit UniqueGdiObject(T object) : object_(object) {}
    UniqueGdiObject(const UniqueGdiObject&) = delete;
    UniqueGdiObject& operator=(const UniqueGdiObject&) = delete;
    UniqueGdiObject(UniqueGdiObject&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)) {}
    UniqueGdiObject& operator=(UniqueGdiObject&& other) noexcept {
        if (this != &other) reset(std::exchange(other.object_, nullptr));
        return *this;
    }
    ~UniqueGdiObject() { reset(); }

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T object = nullptr) {
        if (T old = std::exchange(object_, object)) DeleteObject(old);
    }

private:
    T object_ = nullptr;
};

using UniqueFont = UniqueGdiObject<HFONT>;

// Selects an object into a device context for the scope's length.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (old_) SelectObject(dc_, old_);
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Fills the rectangle with one colour.
inline void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    const COLORREF old = SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
}

// Draws a frame of the given width inside the rectangle.
inline void FrameSolid(HDC dc, const RECT& rect, COLORREF colour, int width) {
    for (int i = 0; i < width; ++i) {
        const RECT ring{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
        if (ring.right <= ring.left || ring.bottom <= ring.top) break;
        const RECT sides[] = {
            {ring.left, ring.top, ring.right, ring.top + 1},
            {ring.left, ring.bottom - 1, ring.right, ring.bottom},
            {ring.left, ring.top, ring.left + 1, ring.bottom},
            {ring.right - 1, ring.top, ring.right, ring.bottom},
        };
        for (const RECT& side : sides) FillSolid(dc, side, colour);
    }
}
