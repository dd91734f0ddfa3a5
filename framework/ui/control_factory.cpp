/*
 * Maps each layout kind to the class that implements it and returns the new control, still without
 * a window, for the form to create.
 */
#include "framework/ui/control_factory.h"

#include "framework/ui/check_box.h"
#include "framework/ui/image_button.h"
#include "framework/ui/label.h"
#include "framework/ui/list_box.h"
#include "framework/ui/shape_box.h"
#include "framework/ui/super_button.h"
#include "framework/ui/timer.h"
#include "framework/ui/title_button.h"

std::unique_ptr<Control> MakeControl(Form& form, const ControlLayout& layout) {
    switch (layout.kind) {
        case ControlKind::Label: return std::make_unique<Label>(form, layout);
        case ControlKind::ShapeBox: return std::make_unique<ShapeBox>(form, layout);
        case ControlKind::SuperButton: return std::make_unique<SuperButton>(form, layout);
        case ControlKind::Timer: return std::make_unique<Timer>(form, layout);
        // A group box without a caption is a panel: a shape box holds controls.
        case ControlKind::GroupBox: return std::make_unique<ShapeBox>(form, layout);
        case ControlKind::CheckBox: return std::make_unique<CheckBox>(form, layout);
        case ControlKind::TitleButton: return std::make_unique<TitleButton>(form, layout);
        case ControlKind::ImageButton: return std::make_unique<ImageButton>(form, layout);
        case ControlKind::ListBox: return std::make_unique<ListBox>(form, layout);
    }
    // A kind not listed in the switch returns null, so callers must check before using the result.
    return nullptr;
}
