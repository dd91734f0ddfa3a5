#include "toolkit/accessibility/acc_holder.h"

#include "toolkit/accessibility/accessible_ids.h"

AccHolder AccHolder::Of(IUnknown* object) {
    AccHolder holder;
    if (!object) return holder;
    if (FAILED(object->QueryInterface(kIidAccessible, holder.accessible_.put_void())) ||
        !holder.accessible_) {
        holder.accessible_.reset();
        object->QueryInterface(IID_IUnknown, holder.other_.put_void());
    }
    return holder;
}

IUnknown* AccHolder::get() const {
    if (accessible_) return accessible_.get();
    return other_.get();
}

ComPtr<IUnknown> AccHolder::Identity() const {
    ComPtr<IUnknown> identity;
    if (IUnknown* kept = get()) kept->QueryInterface(IID_IUnknown, identity.put_void());
    return identity;
}

void AccHolder::reset() {
    accessible_.reset();
    other_.reset();
}

IAccessible** AccHolder::slot() {
    other_.reset();
    return accessible_.put();
}
