/*
 * Manages the COM references behind one accessibility element and builds elements from windows,
 * screen points and a container's child list. An element holds either its own object with child id
 * 0, or a container in parent_ with a nonzero child id. Every setter goes through Reset first, so
 * the two shapes never mix. Child and Children fetch entries with AccessibleChildren and pass each
 * one to TakeChildEntry, which turns it into a full object or a simple child of this element's own
 * object.
 */
#include "toolkit/accessibility/acc_object.h"

#include <memory>
#include <utility>

#include "toolkit/accessibility/accessible_ids.h"

namespace {

// The entries AccessibleChildren fills, cleared (and their references
// released) when they go.
class ChildEntries {
public:
    // Every entry starts as VT_EMPTY, so the destructor can clear all of them, including any that
    // AccessibleChildren left unfilled.
    explicit ChildEntries(int32_t count) : count_(count), entries_(new VARIANT[count]) {
        for (int32_t i = 0; i < count_; ++i) VariantInit(&entries_[i]);
    }
    ChildEntries(const ChildEntries&) = delete;
    ChildEntries& operator=(const ChildEntries&) = delete;
    // Clearing releases any interface references the entries still hold once the fetch is over.
    ~ChildEntries() {
        for (int32_t i = 0; i < count_; ++i) VariantClear(&entries_[i]);
    }
    VARIANT* data() { return entries_.get(); }
    const VARIANT& operator[](int32_t i) const { return entries_[i]; }

private:
    int32_t count_;
    std::unique_ptr<VARIANT[]> entries_;
};

}  // namespace

AccObject::~AccObject() {
    parent_.reset();
    object_.reset();
}

// The child id is set to 0 so that the moved-from element cannot remain a simple child.
AccObject::AccObject(AccObject&& other) noexcept
    : parent_(std::move(other.parent_)),
      object_(std::move(other.object_)),
      childId_(std::exchange(other.childId_, 0)) {}

AccObject& AccObject::operator=(AccObject&& other) noexcept {
    // Without this check, a self-move would move each holder onto itself.
    if (this != &other) {
        parent_ = std::move(other.parent_);
        object_ = std::move(other.object_);
        childId_ = std::exchange(other.childId_, 0);
    }
    return *this;
}

AccObject AccObject::Copy() const {
    AccObject copy;
    copy.parent_ = parent_;
    copy.object_ = object_;
    copy.childId_ = childId_;
    return copy;
}

// Returns the element to the empty shape: both holders empty and child id 0.
void AccObject::Reset() {
    object_.reset();
    parent_.reset();
    childId_ = 0;
}

// Reset comes first, so a failure leaves the element empty rather than as it was. Any result other
// than S_OK, S_FALSE included, empties the slot again.
bool AccObject::FromWindow(HWND window) {
    Reset();
    const HRESULT hr =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), kIidAccessible,
                                   reinterpret_cast<void**>(InterfaceSlot(object_)));
    if (hr == S_OK) return true;
    object_.reset();
    return false;
}

bool AccObject::FromPoint(int32_t x, int32_t y) {
    Reset();
    POINT point{x, y};
    Variant child;
    if (AccessibleObjectFromPoint(point, InterfaceSlot(object_), child.put()) != S_OK) {
        object_.reset();
        return false;
    }
    // A nonzero child id means the returned object is the container. It moves into parent_ and
    // object_ stays empty, so child 3 gives parent set, object empty, childId 3. Child 0 leaves a
    // full object.
    childId_ = VariantToInt32(*child.get());
    if (childId_ != 0) parent_ = std::exchange(object_, AccHolder());
    return true;
}

void AccObject::SetObject(const AccHolder& holder) {
    AccHolder kept = holder;  // the holder may be one of this object's own
    Reset();
    object_ = std::move(kept);
}

void AccObject::SetChild(int32_t childId, const AccHolder& container) {
    // Copied before Reset for the same reason as in SetObject: the container may be a holder of
    // this very element, as when an element is passed as its own Child target.
    AccHolder kept = container;
    Reset();
    childId_ = childId;
    parent_ = std::move(kept);
}

Variant AccObject::ChildVariant() const {
    if (childId_ != 0) return Variant::Int(childId_);
    // A full object is named by its identity IUnknown rather than by its IAccessible pointer.
    const ComPtr<IUnknown> identity = object_.Identity();
    return Variant::Unknown(identity.get());
}

bool AccObject::IsEmpty() const { return HolderInUse().empty(); }

bool AccObject::Parent(AccObject& target) const {
    if (childId_ != 0) {
        target.SetObject(parent_);
    } else {
        ComPtr<IDispatch> parent;
        if (IAccessible* own = object_.accessible()) {
            if (FAILED(own->get_accParent(parent.put()))) parent.reset();
        }
        target.SetObject(AccHolder::Of(parent.get()));
    }
    return !target.IsEmpty();
}

int32_t AccObject::ChildCount() const {
    // A simple child has no own object, so accessible() gives null here.
    IAccessible* own = object_.accessible();
    LONG count = 0;
    if (!own || FAILED(own->get_accChildCount(&count))) return 0;
    return count;
}

void AccObject::TakeChildEntry(const VARIANT& entry, AccObject& target) const {
    AccHolder candidate;
    // A numeric entry is a child id, so get_accChild is asked for its object. If there is none,
    // the id becomes a simple child of this element's own object: entry VT_I4 5 with no object
    // gives parent = object_, childId 5. A non-numeric entry carries the child object itself.
    if (IsNumericVariant(entry)) {
        ComPtr<IDispatch> child;
        IAccessible* own = object_.accessible();
        if (own && SUCCEEDED(own->get_accChild(entry, child.put()))) {
            candidate = AccHolder::Of(child.get());
        }
    } else {
        candidate = AccHolder::Of(VariantToUnknown(entry).get());
    }
    if (!candidate.empty()) {
        target.SetObject(candidate);
    } else {
        target.SetChild(VariantToInt32(entry), object_);
    }
}

bool AccObject::Child(int32_t index, AccObject& target) const {
    IAccessible* own = InterfacePointer(object_);
    // AccessibleChildren counts from 0, so index 1 asks for offset 0. An index below 1, or a fetch
    // that does not return exactly one entry, leaves the target untouched.
    if (own && index >= 1) {
        ChildEntries entry(1);
        LONG obtained = 0;
        if (AccessibleChildren(own, index - 1, 1, entry.data(), &obtained) == S_OK &&
            obtained == 1) {
            TakeChildEntry(entry[0], target);
        }
    }
    return !target.IsEmpty();
}

int32_t AccObject::Children(std::vector<AccObject>& list) const {
    return Children(list, ChildCount());
}

int32_t AccObject::Children(std::vector<AccObject>& list, int32_t childCount) const {
    IAccessible* own = InterfacePointer(object_);
    // kMaxChildren bounds the VARIANT array allocated below.
    if (!own || childCount <= 0 || childCount > kMaxChildren) return 0;
    ChildEntries entries(childCount);
    LONG obtained = 0;
    // Anything short of all the children leaves the list as it was.
    if (AccessibleChildren(own, 0, childCount, entries.data(), &obtained) != S_OK ||
        obtained != childCount) {
        return 0;
    }
    // The children are built aside and moved in only once every entry is taken, so the caller's
    // list is replaced in one step.
    std::vector<AccObject> children(static_cast<size_t>(childCount));
    for (int32_t i = 0; i < childCount; ++i) TakeChildEntry(entries[i], children[i]);
    list = std::move(children);
    return childCount;
}

void AccObject::RawObjects(AccHolder& parentObject, AccHolder& ownObject) const {
    parentObject = parent_;
    ownObject = object_;
}

IAccessible** AccObject::InterfaceSlot(AccHolder& holder) { return holder.slot(); }

IAccessible* AccObject::InterfacePointer(const AccHolder& holder) { return holder.accessible(); }
