// A title button: a flat button that shows its caption as a title, aligned
// as the layout says and kept as far from its side as from its top and
// bottom. It is not a tab stop; its colours are a super button's.
#pragma once

#include "framework/ui/super_button.h"

class TitleButton : public SuperButton {
public:
    TitleButton(Form& form, const ControlLayout& layout) : SuperButton(form, layout) {}
    void Draw(const DRAWITEMSTRUCT& item) override;

protected:
    DWORD Style() const override { return BS_OWNERDRAW; }
};
