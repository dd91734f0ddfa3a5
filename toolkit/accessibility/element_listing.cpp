/*
 * Walks the accessibility tree below a window depth-first and appends one ElementInfo for each
 * element that passes the role and state filters. ListAccessibleElements makes the window object,
 * prepares the filters and runs one ElementWalk over the window's children. ListElementsRecursive
 * runs a walk over elements the caller already has. One walk shares its examined count, its depth
 * and its stack of ancestor identities across the recursion, which ends it on deep or cyclic
 * trees.
 */
#include "toolkit/accessibility/element_listing.h"

#include <algorithm>
#include <utility>

#include "toolkit/accessibility/role_state_texts.h"

namespace {

constexpr int32_t kInvisible = 0x8000;
constexpr int32_t kInvisibleUnavailable = 0x8001;

// Each number is searched with a bar on both sides. Prepared puts a bar before the first entry, so
// "|10|42|" matches 42 as "|42|" but not 4 as "|4|". An absent filter matches everything, and a
// given empty filter becomes "|" and matches nothing.
bool FilterMatches(const std::optional<std::string>& filter, int32_t number) {
    return !filter || filter->find("|" + std::to_string(number) + "|") != std::string::npos;
}

std::optional<std::string> Prepared(const std::optional<std::string>& filter) {
    if (!filter) return std::nullopt;
    return "|" + *filter;
}

// One walk over the tree, with what bounds it.
class ElementWalk {
public:
    ElementWalk(const std::optional<std::string>& roleFilter,
                const std::optional<std::string>& stateFilter, bool skipInvisible,
                std::vector<ElementInfo>& list)
        : roleFilter_(roleFilter),
          stateFilter_(stateFilter),
          skipInvisible_(skipInvisible),
          list_(list) {}

    // The object the walked elements lie below, if any.
    void EnterObject(const AccObject& element) { ancestors_.push_back(IdentityOf(element)); }

    void Walk(std::vector<AccObject>& elements) {
        for (AccObject& element : elements) {
            // The count spans the whole walk, nested levels included. Once it is reached, every
            // enclosing loop also returns at its next element.
            if (examined_ >= kMaxListedElements) return;
            ++examined_;
            Visit(element);
        }
    }

private:
    static ComPtr<IUnknown> IdentityOf(const AccObject& element) {
        // A simple child has no object of its own and gives a null identity, which IsAncestor
        // never matches.
        if (element.ChildId() != 0) return ComPtr<IUnknown>();
        AccHolder parent, own;
        element.RawObjects(parent, own);
        return own.Identity();
    }

    bool IsAncestor(const ComPtr<IUnknown>& identity) const {
        return identity && std::any_of(ancestors_.begin(), ancestors_.end(),
                                       [&](const ComPtr<IUnknown>& ancestor) {
                                           return ancestor.get() == identity.get();
                                       });
    }

    // An element whose object is already an ancestor is skipped with its subtree. Invisible
    // elements lose both their record and their children, but the filters decide only the record,
    // so the children of a filtered-out element are still walked.
    void Visit(AccObject& element) {
        ComPtr<IUnknown> identity = IdentityOf(element);
        if (IsAncestor(identity)) return;
        const int32_t state = element.State();
        const int32_t role = element.Role();
        if (skipInvisible_ && (state == kInvisible || state == kInvisibleUnavailable)) return;
        const int32_t childCount = element.ChildCount();
        if (FilterMatches(roleFilter_, role) && FilterMatches(stateFilter_, state)) {
            list_.push_back(MakeElementRecord(element, state, role, childCount));
        }
        // depth_ is 1 for the window's children, so children are fetched only while it is below
        // kMaxListingDepth. A failed or empty child fetch ends this branch.
        if (childCount == 0 || depth_ >= kMaxListingDepth) return;
        std::vector<AccObject> children;
        if (element.Children(children, childCount) == 0) return;
        // The identity stays on the stack only while its children are walked. Siblings that share
        // an object are therefore both listed; only a path back to an ancestor is cut.
        ancestors_.push_back(std::move(identity));
        ++depth_;
        Walk(children);
        --depth_;
        ancestors_.pop_back();
    }

    const std::optional<std::string>& roleFilter_;
    const std::optional<std::string>& stateFilter_;
    const bool skipInvisible_;
    std::vector<ElementInfo>& list_;
    // The identities of the objects above the elements being walked.
    std::vector<ComPtr<IUnknown>> ancestors_;
    int depth_ = 1;  // of the elements being walked, below the window
    int examined_ = 0;
};

}  // namespace

bool ListAccessibleElements(HWND window, std::vector<ElementInfo>& list,
                            const std::optional<std::string>& roleFilter,
                            const std::optional<std::string>& stateFilter, bool skipInvisible) {
    list.clear();
    AccObject windowObject;
    if (!windowObject.FromWindow(window)) return false;
    const std::optional<std::string> roles = Prepared(roleFilter);
    const std::optional<std::string> states = Prepared(stateFilter);
    std::vector<AccObject> children;
    // A failed fetch leaves children empty, so nothing is listed, yet true is still returned.
    windowObject.Children(children);
    ElementWalk walk(roles, states, skipInvisible, list);
    // The window's own object goes on the ancestor stack, so any descendant that leads back to it
    // is cut off.
    walk.EnterObject(windowObject);
    walk.Walk(children);
    return true;
}

void ListElementsRecursive(const std::optional<std::string>& roleFilter,
                           const std::optional<std::string>& stateFilter, bool skipInvisible,
                           std::vector<ElementInfo>& list, std::vector<AccObject>& elements) {
    // Each call gets a fresh walk, with an empty ancestor stack, depth 1 and a count of 0, so each
    // call has its own limits.
    ElementWalk(roleFilter, stateFilter, skipInvisible, list).Walk(elements);
}

ElementInfo MakeElementRecord(AccObject& element) {
    return MakeElementRecord(element, element.State(), element.Role(), element.ChildCount());
}

ElementInfo MakeElementRecord(AccObject& element, int32_t state, int32_t role, int32_t childCount) {
    ElementInfo info;
    info.childCount = std::to_string(childCount);
    info.childId = std::to_string(element.ChildId());
    info.description = element.Description();
    info.name = element.Name();
    if (info.name.empty()) info.name = "NAMELESS";
    info.stateText = StateTextFor(state);
    info.roleText = RoleTextFor(role);
    info.value = element.Value();
    ElementBox& box = info.box;
    // Location writes only on success, so a failed read leaves the zeroes the box starts with, and
    // position and size are formatted from them.
    element.Location(box.left, box.top, box.width, box.height);
    info.position = "左：" + std::to_string(box.left) + " 顶：" + std::to_string(box.top);
    info.defaultAction = element.DefaultAction();
    info.state = std::to_string(state);
    info.role = std::to_string(role);
    info.size = "宽：" + std::to_string(box.width) + " 高：" + std::to_string(box.height);
    return info;
}
