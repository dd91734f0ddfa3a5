// One counted reference to an accessible object, or nothing.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include "framework/com_ptr.h"

// The object is kept through its IAccessible when it has one, so that the
// member calls need no further QueryInterface, and through IUnknown when it
// has not (the enumerator of a multiple selection, for one). Copies share the
// object, each with a reference of its own.
class AccHolder {
public:
    AccHolder() = default;

    // A new reference to the object behind the pointer (null gives nothing).
    static AccHolder Of(IUnknown* object);

    bool empty() const { return !accessible_ && !other_; }
    // The object's IAccessible; null when it has none or nothing is held.
    IAccessible* accessible() const { return accessible_.get(); }
    // The interface the object is kept through.
    IUnknown* get() const;
    // The object's identity (its IUnknown), for telling two objects apart.
    ComPtr<IUnknown> Identity() const;

    void reset();
    // Empties the holder and gives the slot for a routine that returns a new
    // IAccessible reference, which the holder then keeps.
    IAccessible** slot();

private:
    ComPtr<IAccessible> accessible_;
    ComPtr<IUnknown> other_;
};
