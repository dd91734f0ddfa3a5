#include "framework/ui/control_factory.h"

#include "framework/ui/label.h"
#include "framework/ui/shape_box.h"
#include "framework/ui/super_button.h"
#include "framework/ui/timer.h"

std::unique_ptr<Control> MakeControl(Form& form, const ControlLayout& layout) {
    switch (layout.kind) {
        case ControlKind::Label: return std::make_unique<Label>(form, layout);
        case ControlKind::ShapeBox: return std::make_unique<ShapeBox>(form, layout);
        case ControlKind::SuperButton: return std::make_unique<SuperButton>(form, layout);
        case ControlKind::Timer: return std::make_unique<Timer>(form, layout);
    }
    return nullptr;
}
