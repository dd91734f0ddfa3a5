// An image button: a flat button that shows the picture of its layout (PNG
// bytes) in its middle, over the background colour of its state, as a
// super button colours it. It is not a tab stop.
#pragma once

#include "framework/ui/picture.h"
#include "framework/ui/super_button.h"

class ImageButton : public SuperButton {
public:
    ImageButton(Form& form, const ControlLayout& layout) : SuperButton(form, layout) {}
    bool Create(HWND parentWindow, Control* parent, int id) override;
    void Draw(const DRAWITEMSTRUCT& item) override;
    // The decoded picture; null when the layout's bytes are none or unreadable.
    HBITMAP picture() const { return picture_.get(); }

protected:
    DWORD Style() const override { return BS_OWNERDRAW; }

private:
    UniqueBitmap picture_;
};
