#include "tests/doubles/accessible_tree.h"

#include <utility>

#include "tests/doubles/accessible_tree_core.h"
#include "tests/doubles/accessible_tree_description.h"
#include "toolkit/accessibility/accessible_ids.h"

using Core = AccessibleTree::Core;

Core::Core() {
    nodes.emplace_back();
    nodes[0].object = new TreeObject(this, 0);
    ++ownReferences;
}

Core::~Core() {
    // Whatever callers still hold gets RPC_E_DISCONNECTED from now on.
    while (!liveObjects.empty()) {
        TreeComObject* object = *liveObjects.begin();
        IUnknown* identity = object->Identity();
        identity->AddRef();  // keeps it while its stubs let go of it
        CoDisconnectObject(identity, 0);
        liveObjects.erase(object);
        object->Disconnect();
        identity->Release();
    }
    for (Node& node : nodes) {
        if (node.object) node.object->Identity()->Release();
    }
}

int Core::Resolve(int node) const {
    const AccNodeSpec& spec = nodes[node].spec;
    if (spec.kind != AccNodeSpec::Kind::kLoop) return node;
    int target = nodes[node].parent;
    for (int level = 1; level < spec.loopLevels && target >= 0; ++level) {
        target = nodes[target].parent;
    }
    return target;
}

int Core::ChildNode(int node, long childId) const {
    const std::vector<int>& children = nodes[node].children;
    if (childId < 1 || childId > static_cast<long>(children.size())) return -1;
    return Resolve(children[static_cast<size_t>(childId - 1)]);
}

int Core::Addressed(int node, const VARIANT& child) const {
    if (child.vt != VT_I4) return -1;
    if (child.lVal == CHILDID_SELF) return node;
    return ChildNode(node, child.lVal);
}

IDispatch* Core::HandOut(int node) {
    TreeComObject* object = nodes[node].object;
    if (misbehaviour & kAccFreshObjects) {
        object = new TreeObject(this, node);
    } else {
        object->Identity()->AddRef();
    }
    return static_cast<TreeObject*>(object);
}

void Core::ChildEntry(int node, int childId, VARIANT* entry, bool forEnumeration) {
    VariantInit(entry);
    const int found = ChildNode(node, childId);
    if (found < 0) return;
    const int listed = nodes[node].children[static_cast<size_t>(childId - 1)];
    const AccNodeSpec& spec = nodes[listed].spec;
    const bool odd = forEnumeration && (misbehaviour & kAccOddAnswerTypes);
    const bool byNumber =
        spec.kind == AccNodeSpec::Kind::kSimple ||
        (forEnumeration && spec.kind == AccNodeSpec::Kind::kObject && spec.numbered);
    if (byNumber) {
        if (odd) {
            entry->vt = VT_I2;
            entry->iVal = static_cast<SHORT>(childId);
        } else {
            entry->vt = VT_I4;
            entry->lVal = childId;
        }
        return;
    }
    IDispatch* object = HandOut(found);
    if (odd) {
        entry->vt = VT_UNKNOWN;
        entry->punkVal = object;
    } else {
        entry->vt = VT_DISPATCH;
        entry->pdispVal = object;
    }
}

ITypeInfo* Core::TypeInfo() {
    if (!typeInfoTried) {
        typeInfoTried = true;
        ComPtr<ITypeLib> library;
        if (SUCCEEDED(LoadTypeLib(L"oleacc.dll", library.put()))) {
            library->GetTypeInfoOfGuid(kIidAccessible, typeInfo.put());
        }
    }
    return typeInfo.get();
}

// ---- AccessibleTree

AccessibleTree::AccessibleTree() : core_(std::make_unique<Core>()) {}

AccessibleTree::~AccessibleTree() = default;

bool AccessibleTree::Load(const std::string& description, std::string* error) {
    std::vector<DescribedElement> elements;
    if (!ParseTreeDescription(description, elements, error)) return false;
    // Built aside, so that a description that cannot be placed changes nothing.
    AccessibleTree fresh;
    fresh.core_->misbehaviour = core_->misbehaviour;
    fresh.core_->window = core_->window;
    fresh.core_->nodes[0].spec = elements[0].spec;
    std::vector<int> lastAtDepth{0};
    for (size_t i = 1; i < elements.size(); ++i) {
        const int depth = elements[i].depth;
        const int added = fresh.Add(lastAtDepth[static_cast<size_t>(depth - 1)], elements[i].spec);
        if (added < 0) {
            if (error) *error = "entry " + std::to_string(elements[i].line) + ": cannot be placed";
            return false;
        }
        lastAtDepth.resize(static_cast<size_t>(depth));
        lastAtDepth.push_back(added);
    }
    core_.swap(fresh.core_);
    return true;
}

int AccessibleTree::Add(int parent, const AccNodeSpec& spec) {
    if (parent < 0 || parent >= NodeCount()) return -1;
    if (core_->nodes[parent].spec.kind != AccNodeSpec::Kind::kObject) return -1;
    const int node = NodeCount();
    core_->nodes.emplace_back();
    core_->nodes[node].spec = spec;
    core_->nodes[node].parent = parent;
    if (spec.kind == AccNodeSpec::Kind::kLoop && core_->Resolve(node) < 0) {
        core_->nodes.pop_back();
        return -1;
    }
    core_->nodes[parent].children.push_back(node);
    if (spec.kind == AccNodeSpec::Kind::kObject) {
        core_->nodes[node].object = new TreeObject(core_.get(), node);
        ++core_->ownReferences;
    }
    return node;
}

AccNodeSpec& AccessibleTree::Node(int node) { return core_->nodes[static_cast<size_t>(node)].spec; }

int AccessibleTree::NodeCount() const { return static_cast<int>(core_->nodes.size()); }

void AccessibleTree::SetMisbehaviour(unsigned flags) { core_->misbehaviour = flags; }

void AccessibleTree::SetCallHook(std::function<void(long totalCalls)> hook) {
    core_->callHook = std::move(hook);
}

LRESULT AccessibleTree::AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
    const LONG objectId = static_cast<LONG>(static_cast<DWORD>(lParam));
    if (objectId != OBJID_WINDOW && objectId != OBJID_CLIENT) return 0;
    core_->window = window;
    return LresultFromObject(kIidAccessible, wParam, core_->nodes[0].object->Identity());
}

bool AccessibleTree::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* result) {
    switch (message) {
        case WM_GETOBJECT: *result = AnswerGetObject(window, wParam, lParam); return true;
        case kAccTreeQueryMessage: {
            const int asked = static_cast<int>(wParam);
            *result = asked < static_cast<int>(AccMember::kCount)
                          ? Calls(static_cast<AccMember>(asked))
                          : Value(static_cast<AccTreeValue>(asked));
            return true;
        }
        case kAccTreeResetMessage:
            ResetCounters();
            *result = 1;
            return true;
        default: return false;
    }
}

std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> AccessibleTree::HandlerFor(HWND window) {
    return [this, window](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return HandleMessage(window, message, wParam, lParam, &result);
    };
}

long AccessibleTree::Calls(AccMember member) const {
    const size_t index = static_cast<size_t>(member);
    return index < core_->calls.size() ? core_->calls[index] : 0;
}

long AccessibleTree::TotalCalls() const { return core_->totalCalls; }

long AccessibleTree::OutstandingReferences() const {
    return core_->liveReferences - core_->ownReferences;
}

long AccessibleTree::Value(AccTreeValue value) const {
    switch (value) {
        case AccTreeValue::kTotalCalls: return TotalCalls();
        case AccTreeValue::kOutstandingReferences: return OutstandingReferences();
        case AccTreeValue::kLastFlags: return core_->lastFlags;
        case AccTreeValue::kLastElementType: return core_->lastElementType;
        case AccTreeValue::kLastElementValue: return core_->lastElementValue;
    }
    return 0;
}

void AccessibleTree::ResetCounters() {
    core_->calls.fill(0);
    core_->totalCalls = 0;
}

long QueryAccessibleTree(HWND window, AccTreeValue value) {
    return static_cast<long>(
        SendMessageA(window, kAccTreeQueryMessage, static_cast<WPARAM>(value), 0));
}

long QueryAccessibleTree(HWND window, AccMember member) {
    return static_cast<long>(
        SendMessageA(window, kAccTreeQueryMessage, static_cast<WPARAM>(member), 0));
}
