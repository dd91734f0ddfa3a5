/*
 * Decodes the layout's picture when the button is created, and draws it over the background of the
 * button's state.
 */
#include "framework/ui/image_button.h"

bool ImageButton::Create(HWND parentWindow, Control* parent, int id) {
    picture_ = DecodePicture(layout().picture);
    return SuperButton::Create(parentWindow, parent, id);
}

void ImageButton::Draw(const DRAWITEMSTRUCT& item) {
    DrawBackground(item);
    DrawPicture(item.hDC, picture_.get(), item.rcItem);
}
