// The COM objects of the accessible tree double.
#include <algorithm>

#include "framework/ansi.h"
#include "framework/events.h"
#include "tests/doubles/accessible_tree_core.h"
#include "toolkit/accessibility/accessible_ids.h"

using Core = AccessibleTree::Core;

namespace {

// These values match the oleacc NAVDIR_NEXT, NAVDIR_PREVIOUS, NAVDIR_FIRSTCHILD and
// NAVDIR_LASTCHILD directions.
constexpr LONG kNavigateNext = 5, kNavigatePrevious = 6, kNavigateFirstChild = 7,
               kNavigateLastChild = 8;

HRESULT AnswerText(const std::string& ansi, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    // Empty text answers S_FALSE with a null BSTR rather than an empty string. A null out pointer
    // gives E_POINTER.
    if (ansi.empty()) return S_FALSE;
    const std::wstring wide = AnsiToWide(ansi);
    *text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *text ? S_OK : E_OUTOFMEMORY;
}

// Gives a string where callers expect a number, a child id or an object. The answer has already
// been cleared with VariantInit by every caller.
void AnswerOddText(VARIANT* answer) {
    answer->vt = VT_BSTR;
    answer->bstrVal = SysAllocString(L"?");
}

bool Contains(const AccNodeSpec& spec, LONG x, LONG y) {
    // The box is half-open. For box 10,20,30,40, x runs from 10 to 39 and y from 20 to 59. A zero
    // or negative width or height contains no point.
    return x >= spec.left && x - spec.left < spec.width && y >= spec.top &&
           y - spec.top < spec.height;
}

}  // namespace

TreeComObject::TreeComObject(AccessibleTree::Core* core) : core_(core) {
    // A new object starts with one reference, owned by whoever created it, and counts it here.
    // Registering it lets the core disconnect it later.
    ++core_->liveReferences;
    core_->liveObjects.insert(this);
}

ULONG TreeComObject::CountedAddRef() {
    // After Disconnect only the object's own count changes, because the core's totals are gone.
    if (core_) ++core_->liveReferences;
    return ++refs_;
}

ULONG TreeComObject::CountedRelease() {
    if (core_) --core_->liveReferences;
    const ULONG left = --refs_;
    if (left == 0) {
        // The object is unregistered before it is deleted, so the core never disconnects a freed
        // object.
        if (core_) core_->liveObjects.erase(this);
        delete this;
    }
    return left;
}

bool TreeComObject::Begin(AccMember member, HRESULT* result) {
    // Pending events are processed first. They may disconnect this object, which is why core_ is
    // checked only afterwards.
    if (core_ && (core_->misbehaviour & kAccDispatchMessages)) ProcessEvents();
    if (!core_) {
        *result = RPC_E_DISCONNECTED;
        return false;
    }
    ++core_->calls[static_cast<size_t>(member)];
    // QueryInterface is counted per member only. It never adds to the total, never runs the hook,
    // and never fails on purpose.
    if (member == AccMember::kQueryInterface) return true;
    // Calls made back into this object by DispInvoke arrive with invokeDepth above zero. They are
    // counted per member but not again in the total.
    if (core_->invokeDepth == 0) {
        ++core_->totalCalls;
        if (core_->callHook) core_->callHook(core_->totalCalls);
    }
    if (core_->misbehaviour & kAccFailEveryCall) {
        *result = E_FAIL;
        return false;
    }
    return true;
}

// ---- TreeObject: IUnknown and IDispatch

HRESULT TreeObject::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    HRESULT hr;
    if (!Begin(AccMember::kQueryInterface, &hr)) return hr;
    // IUnknown and IDispatch both answer the IAccessible pointer. This keeps identity the same as
    // Identity() no matter which interface is asked.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kIidAccessible) {
        *out = static_cast<IAccessible*>(this);
    } else if (iid == IID_IEnumVARIANT) {
        *out = static_cast<IEnumVARIANT*>(this);
    } else if (iid == IID_IOleWindow && node_ == 0 && core_->window) {
        *out = static_cast<IOleWindow*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT TreeObject::GetTypeInfoCount(UINT* count) {
    HRESULT hr;
    if (!Begin(AccMember::kGetTypeInfoCount, &hr)) return hr;
    if (!count) return E_POINTER;
    *count = core_->TypeInfo() ? 1 : 0;
    return S_OK;
}

HRESULT TreeObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    HRESULT hr;
    if (!Begin(AccMember::kGetTypeInfo, &hr)) return hr;
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    ITypeInfo* typeInfo = core_->TypeInfo();
    if (!typeInfo) return E_NOTIMPL;
    typeInfo->AddRef();
    *info = typeInfo;
    return S_OK;
}

HRESULT TreeObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    HRESULT hr;
    if (!Begin(AccMember::kGetIDsOfNames, &hr)) return hr;
    ITypeInfo* typeInfo = core_->TypeInfo();
    return typeInfo ? DispGetIDsOfNames(typeInfo, names, count, ids) : E_NOTIMPL;
}

HRESULT TreeObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    HRESULT hr;
    if (!Begin(AccMember::kInvoke, &hr)) return hr;
    ITypeInfo* typeInfo = core_->TypeInfo();
    if (!typeInfo) return E_NOTIMPL;
    // Raises the depth around DispInvoke so the IAccessible method it calls is not counted twice
    // in the total. The decrement is guarded because that call may disconnect the object.
    ++core_->invokeDepth;
    hr = DispInvoke(static_cast<IAccessible*>(this), typeInfo, member, flags, params, result,
                    exception, badArgument);
    if (core_) --core_->invokeDepth;
    return hr;
}

// ---- IAccessible

HRESULT TreeObject::get_accParent(IDispatch** parent) {
    HRESULT hr;
    if (!Begin(AccMember::kAccParent, &hr)) return hr;
    if (!parent) return E_POINTER;
    const int above = core_->nodes[node_].parent;
    *parent = above >= 0 ? core_->HandOut(above) : nullptr;
    return *parent ? S_OK : S_FALSE;
}

HRESULT TreeObject::get_accChildCount(LONG* count) {
    HRESULT hr;
    if (!Begin(AccMember::kAccChildCount, &hr)) return hr;
    if (!count) return E_POINTER;
    *count =
        Spec().reportedChildCount.value_or(static_cast<LONG>(core_->nodes[node_].children.size()));
    return S_OK;
}

HRESULT TreeObject::get_accChild(VARIANT child, IDispatch** object) {
    HRESULT hr;
    if (!Begin(AccMember::kAccChild, &hr)) return hr;
    if (!object) return E_POINTER;
    *object = nullptr;
    // Only VT_I4 ids are taken. ChildNode maps a loop entry to the element it leads to.
    if (child.vt != VT_I4) return E_INVALIDARG;
    const int found = core_->ChildNode(node_, child.lVal);
    if (found < 0) return E_INVALIDARG;
    // A simple element has no object of its own, so it answers S_FALSE with null.
    if (core_->nodes[found].spec.kind == AccNodeSpec::Kind::kSimple) return S_FALSE;
    *object = core_->HandOut(found);
    return S_OK;
}

HRESULT TreeObject::ReadText(AccMember member, const VARIANT& child, TextField field, BSTR* text) {
    HRESULT hr;
    if (!Begin(member, &hr)) return hr;
    // The text is cleared before the child is checked, so an invalid child still leaves a null
    // BSTR.
    if (text) *text = nullptr;
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    return AnswerText(core_->nodes[addressed].spec.*field, text);
}

HRESULT TreeObject::WriteText(AccMember member, const VARIANT& child, TextField field, BSTR text) {
    HRESULT hr;
    if (!Begin(member, &hr)) return hr;
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    // A null BSTR is stored as empty text.
    core_->nodes[addressed].spec.*field = WideToAnsi(text, text ? SysStringLen(text) : 0);
    return S_OK;
}

HRESULT TreeObject::get_accName(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccName, child, &AccNodeSpec::name, text);
}

HRESULT TreeObject::get_accValue(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccValue, child, &AccNodeSpec::value, text);
}

HRESULT TreeObject::get_accDescription(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccDescription, child, &AccNodeSpec::description, text);
}

HRESULT TreeObject::get_accHelp(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccHelp, child, &AccNodeSpec::help, text);
}

HRESULT TreeObject::get_accKeyboardShortcut(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccKeyboardShortcut, child, &AccNodeSpec::keyboardShortcut, text);
}

HRESULT TreeObject::get_accDefaultAction(VARIANT child, BSTR* text) {
    return ReadText(AccMember::kAccDefaultAction, child, &AccNodeSpec::defaultAction, text);
}

HRESULT TreeObject::put_accName(VARIANT child, BSTR name) {
    return WriteText(AccMember::kPutAccName, child, &AccNodeSpec::name, name);
}

HRESULT TreeObject::put_accValue(VARIANT child, BSTR value) {
    return WriteText(AccMember::kPutAccValue, child, &AccNodeSpec::value, value);
}

HRESULT TreeObject::get_accRole(VARIANT child, VARIANT* role) {
    HRESULT hr;
    if (!Begin(AccMember::kAccRole, &hr)) return hr;
    if (!role) return E_POINTER;
    VariantInit(role);
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    // With odd answer types, the role is given as the string "role" instead of a number.
    if (core_->misbehaviour & kAccOddAnswerTypes) {
        role->vt = VT_BSTR;
        role->bstrVal = SysAllocString(L"role");
    } else {
        role->vt = VT_I4;
        role->lVal = core_->nodes[addressed].spec.role;
    }
    return S_OK;
}

HRESULT TreeObject::get_accState(VARIANT child, VARIANT* state) {
    HRESULT hr;
    if (!Begin(AccMember::kAccState, &hr)) return hr;
    if (!state) return E_POINTER;
    VariantInit(state);
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    const int32_t bits = core_->nodes[addressed].spec.state;
    if (core_->misbehaviour & kAccOddAnswerTypes) {
        state->vt = VT_R8;
        // Going through uint32_t keeps high-bit states positive. For example, 0x80000000 becomes
        // 2147483648.0 rather than a negative number.
        state->dblVal = static_cast<double>(static_cast<uint32_t>(bits));
    } else {
        state->vt = VT_I4;
        state->lVal = bits;
    }
    return S_OK;
}

HRESULT TreeObject::get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) {
    HRESULT hr;
    if (!Begin(AccMember::kAccHelpTopic, &hr)) return hr;
    if (!helpFile || !topic) return E_POINTER;
    *helpFile = nullptr;
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    *helpFile = SysAllocString(L"help.chm");
    *topic = core_->nodes[addressed].spec.helpTopic;
    return S_OK;
}

HRESULT TreeObject::AnswerChoice(const std::string& choice, VARIANT* answer) {
    if (!answer) return E_POINTER;
    VariantInit(answer);
    if (core_->misbehaviour & kAccOddAnswerTypes) {
        AnswerOddText(answer);
        return S_OK;
    }
    // An empty choice answers S_FALSE with VT_EMPTY. "self" answers CHILDID_SELF. "many" answers
    // an enumerator.
    if (choice.empty()) return S_FALSE;
    if (choice == "self") {
        answer->vt = VT_I4;
        answer->lVal = CHILDID_SELF;
        return S_OK;
    }
    const Core::Node& node = core_->nodes[node_];
    if (choice == "many") {
        std::vector<LONG> selected;
        for (size_t i = 0; i < node.children.size(); ++i) {
            // A loop child counts as selected when the element it leads to has
            // STATE_SYSTEM_SELECTED. The ids collected are 1-based child ids.
            if (core_->nodes[core_->Resolve(node.children[i])].spec.state & STATE_SYSTEM_SELECTED)
                selected.push_back(static_cast<LONG>(i + 1));
        }
        answer->vt = VT_UNKNOWN;
        // The enumerator's initial reference passes to the caller through the VARIANT.
        answer->punkVal = new SelectionEnumerator(core_, std::move(selected));
        return S_OK;
    }
    // Any other choice is read with atoi, so non-numeric text becomes 0. ChildEntry leaves
    // VT_EMPTY when there is no such child, which becomes S_FALSE.
    core_->ChildEntry(node_, std::atoi(choice.c_str()), answer, false);
    return answer->vt == VT_EMPTY ? S_FALSE : S_OK;
}

HRESULT TreeObject::get_accFocus(VARIANT* focus) {
    HRESULT hr;
    if (!Begin(AccMember::kAccFocus, &hr)) return hr;
    return AnswerChoice(Spec().focus, focus);
}

HRESULT TreeObject::get_accSelection(VARIANT* selection) {
    HRESULT hr;
    if (!Begin(AccMember::kAccSelection, &hr)) return hr;
    return AnswerChoice(Spec().selection, selection);
}

HRESULT TreeObject::accSelect(LONG flags, VARIANT child) {
    HRESULT hr;
    if (!Begin(AccMember::kAccSelect, &hr)) return hr;
    // The call's arguments are recorded for tests before the child is checked, so they are kept
    // even when the answer is E_INVALIDARG.
    core_->lastFlags = flags;
    core_->lastElementType = child.vt;
    core_->lastElementValue = child.vt == VT_I4 ? child.lVal : 0;
    return core_->Addressed(node_, child) < 0 ? E_INVALIDARG : S_OK;
}

HRESULT TreeObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    HRESULT hr;
    if (!Begin(AccMember::kAccLocation, &hr)) return hr;
    if (!left || !top || !width || !height) return E_POINTER;
    const int addressed = core_->Addressed(node_, child);
    if (addressed < 0) return E_INVALIDARG;
    const AccNodeSpec& spec = core_->nodes[addressed].spec;
    *left = spec.left;
    *top = spec.top;
    *width = spec.width;
    *height = spec.height;
    return S_OK;
}

HRESULT TreeObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    HRESULT hr;
    if (!Begin(AccMember::kAccNavigate, &hr)) return hr;
    if (!end) return E_POINTER;
    VariantInit(end);
    // The arguments are recorded before the type check, so a non-VT_I4 start is recorded too.
    core_->lastFlags = direction;
    core_->lastElementType = start.vt;
    core_->lastElementValue = start.vt == VT_I4 ? start.lVal : 0;
    if (start.vt != VT_I4) return E_INVALIDARG;
    if (core_->misbehaviour & kAccOddAnswerTypes) {
        AnswerOddText(end);
        return S_OK;
    }
    const Core::Node& node = core_->nodes[node_];
    const int count = static_cast<int>(node.children.size());
    int target = 0;  // a child id of this object; 0: none
    // Navigation moves only among this object's own children. With 3 children, FIRSTCHILD from
    // self gives 1, NEXT from 3 gives none (S_FALSE), and any other direction gives S_FALSE.
    if (start.lVal == CHILDID_SELF) {
        if (direction == kNavigateFirstChild && count > 0) target = 1;
        if (direction == kNavigateLastChild && count > 0) target = count;
    } else if (start.lVal >= 1 && start.lVal <= count) {
        if (direction == kNavigateNext && start.lVal < count) target = start.lVal + 1;
        if (direction == kNavigatePrevious && start.lVal > 1) target = start.lVal - 1;
    } else {
        return E_INVALIDARG;
    }
    if (target == 0) return S_FALSE;
    core_->ChildEntry(node_, target, end, false);
    return S_OK;
}

HRESULT TreeObject::accHitTest(LONG x, LONG y, VARIANT* found) {
    HRESULT hr;
    if (!Begin(AccMember::kAccHitTest, &hr)) return hr;
    if (!found) return E_POINTER;
    VariantInit(found);
    if (core_->misbehaviour & kAccOddAnswerTypes) {
        AnswerOddText(found);
        return S_OK;
    }
    const Core::Node& node = core_->nodes[node_];
    // Children are tested in order and the first one whose box holds the point wins. A loop child
    // is tested with its target's box.
    for (size_t i = 0; i < node.children.size(); ++i) {
        if (Contains(core_->nodes[core_->Resolve(node.children[i])].spec, x, y)) {
            core_->ChildEntry(node_, static_cast<int>(i + 1), found, false);
            return S_OK;
        }
    }
    // A point outside every child but inside this object's own box answers CHILDID_SELF.
    if (!Contains(node.spec, x, y)) return S_FALSE;
    found->vt = VT_I4;
    found->lVal = CHILDID_SELF;
    return S_OK;
}

HRESULT TreeObject::accDoDefaultAction(VARIANT child) {
    HRESULT hr;
    if (!Begin(AccMember::kAccDoDefaultAction, &hr)) return hr;
    return core_->Addressed(node_, child) < 0 ? E_INVALIDARG : S_OK;
}

// ---- IEnumVARIANT over the children

HRESULT TreeObject::Next(ULONG count, VARIANT* entries, ULONG* fetched) {
    HRESULT hr;
    if (!Begin(AccMember::kNext, &hr)) return hr;
    // fetched may be null only when at most one entry is asked for.
    if (!entries || (count > 1 && !fetched)) return E_POINTER;
    const ULONG total = static_cast<ULONG>(core_->nodes[node_].children.size());
    ULONG got = 0;
    while (got < count && cursor_ < total) {
        VariantInit(&entries[got]);
        // The cursor is advanced first, so it doubles as the 1-based id of the entry. The
        // enumeration flag lets ChildEntry give odd types.
        core_->ChildEntry(node_, static_cast<int>(++cursor_), &entries[got], true);
        ++got;
    }
    if (fetched) *fetched = got;
    return got == count ? S_OK : S_FALSE;
}

HRESULT TreeObject::Skip(ULONG count) {
    HRESULT hr;
    if (!Begin(AccMember::kSkip, &hr)) return hr;
    const ULONG total = static_cast<ULONG>(core_->nodes[node_].children.size());
    // Written as total - cursor_ so that a huge count cannot overflow. The cursor never passes
    // total. For example, with total 5, cursor 3 and a skip of 4, the cursor goes to 5 and the
    // answer is S_FALSE.
    if (count > total - cursor_) {
        cursor_ = total;
        return S_FALSE;
    }
    cursor_ += count;
    return S_OK;
}

HRESULT TreeObject::Reset() {
    HRESULT hr;
    if (!Begin(AccMember::kReset, &hr)) return hr;
    cursor_ = 0;
    return S_OK;
}

HRESULT TreeObject::Clone(IEnumVARIANT** copy) {
    HRESULT hr;
    if (!Begin(AccMember::kClone, &hr)) return hr;
    if (copy) *copy = nullptr;
    return E_NOTIMPL;
}

// ---- IOleWindow

HRESULT TreeObject::GetWindow(HWND* window) {
    HRESULT hr;
    // Both IOleWindow methods are counted under the same member.
    if (!Begin(AccMember::kOleWindow, &hr)) return hr;
    if (!window) return E_POINTER;
    *window = core_->window;
    return S_OK;
}

HRESULT TreeObject::ContextSensitiveHelp(BOOL) {
    HRESULT hr;
    if (!Begin(AccMember::kOleWindow, &hr)) return hr;
    return E_NOTIMPL;
}

// ---- SelectionEnumerator

HRESULT SelectionEnumerator::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    HRESULT hr;
    if (!Begin(AccMember::kQueryInterface, &hr)) return hr;
    if (iid != IID_IUnknown && iid != IID_IEnumVARIANT) return E_NOINTERFACE;
    *out = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
}

HRESULT SelectionEnumerator::Next(ULONG count, VARIANT* entries, ULONG* fetched) {
    HRESULT hr;
    if (!Begin(AccMember::kNext, &hr)) return hr;
    if (!entries || (count > 1 && !fetched)) return E_POINTER;
    ULONG got = 0;
    while (got < count && cursor_ < ids_.size()) {
        VariantInit(&entries[got]);
        entries[got].vt = VT_I4;
        entries[got].lVal = ids_[cursor_++];
        ++got;
    }
    if (fetched) *fetched = got;
    return got == count ? S_OK : S_FALSE;
}

HRESULT SelectionEnumerator::Skip(ULONG count) {
    HRESULT hr;
    if (!Begin(AccMember::kSkip, &hr)) return hr;
    // The sum is taken in size_t so that a huge count cannot wrap. The answer is S_FALSE whenever
    // the cursor ends at the last id, even when the skip fit exactly.
    cursor_ = static_cast<ULONG>(std::min<size_t>(ids_.size(), size_t{cursor_} + count));
    return cursor_ == ids_.size() ? S_FALSE : S_OK;
}

HRESULT SelectionEnumerator::Reset() {
    HRESULT hr;
    if (!Begin(AccMember::kReset, &hr)) return hr;
    cursor_ = 0;
    return S_OK;
}

HRESULT SelectionEnumerator::Clone(IEnumVARIANT** copy) {
    HRESULT hr;
    if (!Begin(AccMember::kClone, &hr)) return hr;
    if (copy) *copy = nullptr;
    return E_NOTIMPL;
}
