// One element of a window's accessibility tree: either a full object, with
// an accessible object of its own, or a simple child, which its container
// knows by a child id.
//
// Shapes:            object   parent   childId
//   empty            -        -        0
//   full object      set      -        0
//   simple child     -        set      not 0
//
// Every property read or write and every action goes to the parent with the
// child id when the child id is not 0, else to the own object with
// CHILDID_SELF. The child count, the children and the parent are asked of the
// own object, so a simple child has no children and its parent is its
// container. The members are called directly through IAccessible; a call
// that cannot be made or fails gives the empty value of its kind (the empty
// text, 0, false, an unchanged or emptied target as each operation says).
//
// All of it runs on the thread that made the object, in its single-threaded
// apartment; the calls go synchronously to the element's server, as a rule
// another process.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/variant.h"
#include "toolkit/accessibility/acc_holder.h"

class AccObject {
public:
    // A container reporting more children than this is treated as one whose
    // children cannot be fetched, rather than allocated for.
    static constexpr int32_t kMaxChildren = 65536;

    AccObject() = default;
    // Releases the parent, then the object.
    ~AccObject();
    AccObject(AccObject&& other) noexcept;
    AccObject& operator=(AccObject&& other) noexcept;
    // Copies are made explicitly, with Copy.
    AccObject(const AccObject&) = delete;
    AccObject& operator=(const AccObject&) = delete;

    // The same element, with references of its own.
    AccObject Copy() const;

    // The window's accessible object (OBJID_WINDOW); false, and empty, when
    // the window gives none.
    bool FromWindow(HWND window);
    // The element at a screen point; a simple child there ends in parent.
    bool FromPoint(int32_t x, int32_t y);
    // This object becomes the holder's object as a full object.
    void SetObject(const AccHolder& holder);
    // This object becomes the simple child of the container with the id.
    void SetChild(int32_t childId, const AccHolder& container);

    // A new VARIANT naming the element: VT_I4 child id for a simple child,
    // else the object's IUnknown, or VT_EMPTY when nothing is held.
    Variant ChildVariant() const;
    // True when the holder in use (parent for a simple child, else object)
    // holds nothing.
    bool IsEmpty() const;
    int32_t ChildId() const { return childId_; }

    // The element's parent into target (replaced in every case); true when
    // the target holds it. A simple child's parent is its container, found
    // without a call.
    bool Parent(AccObject& target) const;
    // accChildCount of the own object; 0 for a simple child or on failure.
    int32_t ChildCount() const;
    // Child number index (from 1) into target; the target is left as it was
    // when no child is obtained. True when the target holds an element.
    bool Child(int32_t index, AccObject& target) const;
    // Every child, in AccessibleChildren order, replaces the list; the number
    // placed, or 0 (the list unchanged) when they cannot all be fetched.
    int32_t Children(std::vector<AccObject>& list) const;
    // The same for a child count the caller has just read, so that it is
    // not asked for twice.
    int32_t Children(std::vector<AccObject>& list, int32_t childCount) const;

    // Properties and actions of the element.
    std::string Name() const;
    bool SetName(const std::string& name) const;
    std::string Value() const;
    bool SetValue(const std::string& value) const;
    std::string Description() const;
    int32_t Role() const;
    std::string RoleText() const;
    int32_t State() const;
    std::string StateText() const;
    std::string Help() const;
    int32_t HelpTopic() const;
    std::string KeyboardShortcut() const;
    std::string DefaultAction() const;

    // The focused or selected element into target; false with the target as
    // it was when nothing is focused or selected.
    bool Focus(AccObject& target) const;
    bool Selection(AccObject& target) const;
    // accSelect with SELFLAG_ flags, for the element (CHILDID_SELF when null).
    void Select(int32_t flags, const AccObject* element = nullptr) const;
    // The bounding rectangle in screen pixels; the variables keep their
    // values when it cannot be read.
    void Location(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const;
    // The element in a NAVDIR_ direction from start (CHILDID_SELF when null)
    // into target; the target is emptied when there is none.
    bool Navigate(int32_t direction, const AccObject* start, AccObject& target) const;
    // The element at a screen point into target; false with the target as
    // it was when there is none.
    bool HitTest(int32_t x, int32_t y, AccObject& target) const;
    void DoDefaultAction() const;
    // The element's window (its container's for a simple child); 0 on failure.
    HWND Window() const;
    // New references to the two held interfaces, replacing what the
    // variables held.
    void RawObjects(AccHolder& parentObject, AccHolder& ownObject) const;

    // The place where a holder keeps its pointer, for a routine returning a
    // new IAccessible; the holder is emptied first.
    static IAccessible** InterfaceSlot(AccHolder& holder);
    // The holder's IAccessible for a routine that takes one; the holder keeps
    // its reference. Null when it holds none.
    static IAccessible* InterfacePointer(const AccHolder& holder);

private:
    void Reset();
    const AccHolder& HolderInUse() const { return childId_ != 0 ? parent_ : object_; }
    IAccessible* Addressed() const { return HolderInUse().accessible(); }
    VARIANT ChildArgument() const;
    // Turns one child entry of AccessibleChildren into the target element.
    void TakeChildEntry(const VARIANT& entry, AccObject& target) const;
    // Reads a text member with the child argument.
    template <typename Read>
    std::string ReadText(Read read) const;
    // A role or state answer as an integer; 0 when it does not convert.
    template <typename Read>
    int32_t ReadNumber(Read read) const;

    AccHolder parent_;
    AccHolder object_;
    int32_t childId_ = 0;
};
