#include "framework/ui/load_window.h"

#include <memory>

#include "framework/ui/modal.h"

Form* LoadWindow(const WindowLayout& layout, bool modal, HWND parent) {
    Form* form = new Form(layout);
    bool destroyed = false;
    std::unique_ptr<DisabledWindows> disabled;
    {
        // Holds the object while the created event runs, which may destroy it.
        FormCall call(*form);
        form->destroyedFlag_ = &destroyed;
        // A window that could not be made, or was destroyed while it was
        // being made, has no handle left.
        if (!form->Create(parent)) {
            form->gone_ = true;
            return nullptr;
        }
        if (modal) {
            disabled = std::make_unique<DisabledWindows>(parent, form->handle());
            form->disabled_ = disabled.get();
        }
        form->RaiseCreated();
        if (!destroyed && layout.visible) form->Show();
        if (!destroyed && !modal) {
            form->destroyedFlag_ = nullptr;
            return form;
        }
    }
    if (destroyed) return nullptr;

    if (!RunModalLoop(destroyed) && !destroyed) form->Destroy();
    // The window is gone and so is its object.
    return nullptr;
}
