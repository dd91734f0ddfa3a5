// The inside of an accessible tree double, shared by the tree and the COM
// objects it hands out.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/com_ptr.h"
#include "tests/doubles/accessible_tree.h"

class TreeComObject;

struct AccessibleTree::Core {
    struct Node {
        AccNodeSpec spec;
        int parent = -1;
        std::vector<int> children;
        TreeComObject* object = nullptr;  // the element's own object, held by the tree
    };

    Core();
    ~Core();  // disconnects every object still alive

    // A child of node (1-based id), with a loop resolved to the element it
    // leads to; -1 when there is no such child.
    int ChildNode(int node, long childId) const;
    // The element an entry stands for: a loop's target, else itself.
    int Resolve(int node) const;
    // The element a child argument names: node itself for CHILDID_SELF, a
    // child for its id; -1 for anything else.
    int Addressed(int node, const VARIANT& child) const;
    // A new reference to the object of an element (of kind object).
    IDispatch* HandOut(int node);
    // A child as the enumeration gives it (odd types when asked for).
    void ChildEntry(int node, int childId, VARIANT* entry, bool forEnumeration);
    ITypeInfo* TypeInfo();

    std::vector<Node> nodes;
    unsigned misbehaviour = 0;
    std::function<void(long totalCalls)> callHook;
    std::array<long, static_cast<size_t>(AccMember::kCount)> calls{};
    long totalCalls = 0;
    long liveReferences = 0;  // the counts of every object alive
    long ownReferences = 0;   // those the tree holds itself
    int invokeDepth = 0;
    long lastFlags = 0, lastElementType = 0, lastElementValue = 0;
    std::set<TreeComObject*> liveObjects;
    ComPtr<ITypeInfo> typeInfo;
    bool typeInfoTried = false;
    HWND window = nullptr;  // the window that served the root
};

// Reference counting and call counting shared by the tree's COM objects.
class TreeComObject {
public:
    explicit TreeComObject(AccessibleTree::Core* core);
    virtual ~TreeComObject() = default;
    virtual IUnknown* Identity() = 0;
    void Disconnect() { core_ = nullptr; }

protected:
    ULONG CountedAddRef();
    ULONG CountedRelease();
    // Counts a call; false, with the result to give, when it must fail.
    bool Begin(AccMember member, HRESULT* result);

    AccessibleTree::Core* core_;
    ULONG refs_ = 1;
};

// A full object of the tree: its IAccessible, and IEnumVARIANT over its children.
class TreeObject final : public TreeComObject,
                         public IAccessible,
                         public IEnumVARIANT,
                         public IOleWindow {
public:
    TreeObject(AccessibleTree::Core* core, int node) : TreeComObject(core), node_(node) {}
    IUnknown* Identity() override { return static_cast<IAccessible*>(this); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CountedAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CountedRelease(); }
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;
    // IEnumVARIANT
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* entries, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;
    // IOleWindow, of the root only
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

private:
    using TextField = std::string AccNodeSpec::*;
    HRESULT ReadText(AccMember member, const VARIANT& child, TextField field, BSTR* text);
    HRESULT WriteText(AccMember member, const VARIANT& child, TextField field, BSTR text);
    // accFocus and accSelection: "self", a child id, "many" or nothing.
    HRESULT AnswerChoice(const std::string& choice, VARIANT* answer);
    const AccNodeSpec& Spec() const { return core_->nodes[node_].spec; }

    int node_;
    ULONG cursor_ = 0;
};

// The enumerator accSelection answers when several children are selected.
class SelectionEnumerator final : public TreeComObject, public IEnumVARIANT {
public:
    SelectionEnumerator(AccessibleTree::Core* core, std::vector<LONG> ids)
        : TreeComObject(core), ids_(std::move(ids)) {}
    IUnknown* Identity() override { return static_cast<IEnumVARIANT*>(this); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CountedAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CountedRelease(); }
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* entries, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    std::vector<LONG> ids_;
    ULONG cursor_ = 0;
};
