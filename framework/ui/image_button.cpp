#include "framework/ui/image_button.h"

bool ImageButton::Create(HWND parentWindow, Control* parent, int id) {
    picture_ = DecodePicture(layout().picture);
    return SuperButton::Create(parentWindow, parent, id);
}

void ImageButton::Draw(const DRAWITEMSTRUCT& item) {
    DrawBackground(item);
    const SIZE size = BitmapSize(picture_.get());
    const RECT& rect = item.rcItem;
    DrawPicture(item.hDC, picture_.get(), rect.left + (rect.right - rect.left - size.cx) / 2,
                rect.top + (rect.bottom - rect.top - size.cy) / 2);
}
