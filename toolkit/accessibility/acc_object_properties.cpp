// The element's properties and actions, each one call of an IAccessible
// member on the holder in use with the child argument.
#include <cmath>

#include "framework/ansi.h"
#include "toolkit/accessibility/acc_object.h"
#include "toolkit/accessibility/role_state_texts.h"

namespace {

// The length comes from SysStringLen, not from a terminator search. A null BSTR, which a server
// may return for no text, gives length 0.
std::string TextOf(BSTR text) { return WideToAnsi(text, text ? SysStringLen(text) : 0); }

// An element argument as the member receives it: an empty one is sent as an
// omitted argument, as a late-bound call would send it.
VARIANT ElementArgument(const Variant& element) {
    // The struct copy shares any reference the Variant owns, so the argument must not be cleared
    // and is used only while the element lives.
    VARIANT argument = *element.get();
    if (element.empty()) {
        argument.vt = VT_ERROR;
        argument.scode = DISP_E_PARAMNOTFOUND;
    }
    return argument;
}

Variant ElementOrSelf(const AccObject* element) {
    return element ? element->ChildVariant() : Variant::Int(CHILDID_SELF);
}

// An answer that is a number: a child of the holder in use, or, for
// CHILDID_SELF, the holder's object itself.
void TakeNumberAnswer(double number, const AccHolder& inUse, AccObject& target) {
    // Any magnitude above 1e-7 counts as a child id and is truncated, so 4.0 gives child 4 of
    // inUse. Values near 0 stand for CHILDID_SELF, and the target becomes inUse as a full object.
    // For a simple child, that holder is its container.
    if (std::fabs(number) > 1e-7) {
        target.SetChild(TruncateToInt32(number), inUse);
    } else {
        target.SetObject(inUse);
    }
}

// The answer of accFocus or accSelection: nothing leaves the target as it
// was; a number names an element of the holder in use; anything else is
// taken as an object, so an answer that is none empties the target.
bool TakeFocusAnswer(const Variant& answer, const AccHolder& inUse, AccObject& target) {
    if (answer.empty()) return false;
    double number = 0;
    if (IsNumericVariant(*answer.get()) && VariantToDouble(*answer.get(), &number)) {
        TakeNumberAnswer(number, inUse, target);
    } else {
        target.SetObject(AccHolder::Of(VariantToUnknown(*answer.get()).get()));
    }
    return !target.IsEmpty();
}

}  // namespace

// A full object has childId_ 0, which is CHILDID_SELF, so one VT_I4 argument serves both shapes.
// It holds no reference, so it needs no clearing.
VARIANT AccObject::ChildArgument() const {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = childId_;
    return child;
}

template <typename Read>
std::string AccObject::ReadText(Read read) const {
    // Addressed gives parent_ for a simple child and object_ otherwise. A successful call with a
    // null BSTR gives the empty text. SysFreeString accepts null, so the BSTR is freed in every
    // case after conversion.
    IAccessible* addressed = Addressed();
    if (!addressed) return std::string();
    BSTR text = nullptr;
    if (FAILED(read(addressed, ChildArgument(), &text))) return std::string();
    std::string ansi = TextOf(text);
    SysFreeString(text);
    return ansi;
}

template <typename Read>
int32_t AccObject::ReadNumber(Read read) const {
    // A failed call and a missing object both give 0. The answer Variant owns what the server
    // filled in.
    IAccessible* addressed = Addressed();
    if (!addressed) return 0;
    Variant answer;
    if (FAILED(read(addressed, ChildArgument(), answer.put()))) return 0;
    return VariantToInt32(*answer.get());
}

std::string AccObject::Name() const {
    return ReadText([](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accName(c, t); });
}

std::string AccObject::Value() const {
    return ReadText([](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accValue(c, t); });
}

std::string AccObject::Description() const {
    return ReadText([](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accDescription(c, t); });
}

std::string AccObject::Help() const {
    return ReadText([](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accHelp(c, t); });
}

std::string AccObject::KeyboardShortcut() const {
    return ReadText(
        [](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accKeyboardShortcut(c, t); });
}

std::string AccObject::DefaultAction() const {
    return ReadText(
        [](IAccessible* a, VARIANT c, BSTR* t) { return a->get_accDefaultAction(c, t); });
}

bool AccObject::SetName(const std::string& name) const {
    // The text is converted even when nothing is addressed; the && then stops the call.
    IAccessible* addressed = Addressed();
    UniqueBstr text(name);
    return addressed && SUCCEEDED(addressed->put_accName(ChildArgument(), text.get()));
}

bool AccObject::SetValue(const std::string& value) const {
    IAccessible* addressed = Addressed();
    UniqueBstr text(value);
    return addressed && SUCCEEDED(addressed->put_accValue(ChildArgument(), text.get()));
}

int32_t AccObject::Role() const {
    return ReadNumber([](IAccessible* a, VARIANT c, VARIANT* r) { return a->get_accRole(c, r); });
}

int32_t AccObject::State() const {
    return ReadNumber([](IAccessible* a, VARIANT c, VARIANT* s) { return a->get_accState(c, s); });
}

std::string AccObject::RoleText() const { return RoleTextFor(Role()); }

std::string AccObject::StateText() const { return StateTextFor(State()); }

int32_t AccObject::HelpTopic() const {
    IAccessible* addressed = Addressed();
    if (!addressed) return 0;
    BSTR helpFile = nullptr;  // the operation has no way to return it
    LONG topic = 0;
    const HRESULT hr = addressed->get_accHelpTopic(&helpFile, ChildArgument(), &topic);
    // Freed whatever the outcome; it stays null when the server writes nothing.
    SysFreeString(helpFile);
    return SUCCEEDED(hr) ? topic : 0;
}

bool AccObject::Focus(AccObject& target) const {
    IAccessible* addressed = Addressed();
    Variant answer;
    if (!addressed || FAILED(addressed->get_accFocus(answer.put()))) return false;
    // The holder in use is passed along because numeric ids in the answer are children of the
    // object that was asked.
    return TakeFocusAnswer(answer, HolderInUse(), target);
}

bool AccObject::Selection(AccObject& target) const {
    IAccessible* addressed = Addressed();
    Variant answer;
    if (!addressed || FAILED(addressed->get_accSelection(answer.put()))) return false;
    return TakeFocusAnswer(answer, HolderInUse(), target);
}

void AccObject::Select(int32_t flags, const AccObject* element) const {
    IAccessible* addressed = Addressed();
    if (!addressed) return;
    // The named Variant keeps the element VARIANT alive across the call, since ElementArgument
    // copies it without a reference of its own.
    const Variant argument = ElementOrSelf(element);
    addressed->accSelect(flags, ElementArgument(argument));
}

void AccObject::Location(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const {
    IAccessible* addressed = Addressed();
    if (!addressed) return;
    // A server that fails may still have written some of them.
    LONG l = left, t = top, w = width, h = height;
    if (FAILED(addressed->accLocation(&l, &t, &w, &h, ChildArgument()))) return;
    left = l;
    top = t;
    width = w;
    height = h;
}

// The target is replaced in every case. A failed call clears the answer, and any answer that is
// not a number is taken as an object, so an answer of none empties the target. A numeric answer
// names a child of the holder in use by its truncated value, with no CHILDID_SELF case as in
// TakeNumberAnswer.
bool AccObject::Navigate(int32_t direction, const AccObject* start, AccObject& target) const {
    IAccessible* addressed = Addressed();
    const Variant argument = ElementOrSelf(start);
    Variant answer;
    if (addressed &&
        FAILED(addressed->accNavigate(direction, ElementArgument(argument), answer.put()))) {
        answer.clear();
    }
    double number = 0;
    if (IsNumericVariant(*answer.get()) && VariantToDouble(*answer.get(), &number)) {
        target.SetChild(TruncateToInt32(number), HolderInUse());
    } else {
        target.SetObject(AccHolder::Of(VariantToUnknown(*answer.get()).get()));
    }
    return !target.IsEmpty();
}

bool AccObject::HitTest(int32_t x, int32_t y, AccObject& target) const {
    IAccessible* addressed = Addressed();
    Variant answer;
    // An empty answer, or a null object below, leaves the target as it was and gives false. A
    // number goes through TakeNumberAnswer, so a hit on the element itself (0) makes the target
    // the holder in use.
    if (!addressed || FAILED(addressed->accHitTest(x, y, answer.put())) || answer.empty()) {
        return false;
    }
    double number = 0;
    if (IsNumericVariant(*answer.get()) && VariantToDouble(*answer.get(), &number)) {
        TakeNumberAnswer(number, HolderInUse(), target);
        return true;
    }
    // A null object is no element either.
    const AccHolder object = AccHolder::Of(VariantToUnknown(*answer.get()).get());
    if (object.empty()) return false;
    target.SetObject(object);
    return true;
}

void AccObject::DoDefaultAction() const {
    // The HRESULT is not reported to the caller.
    if (IAccessible* addressed = Addressed()) addressed->accDoDefaultAction(ChildArgument());
}

HWND AccObject::Window() const {
    HWND window = nullptr;
    if (IAccessible* addressed = InterfacePointer(HolderInUse())) {
        // A failure sets the window back to null, so a value written before failing is never
        // returned.
        if (FAILED(WindowFromAccessibleObject(addressed, &window))) window = nullptr;
    }
    return window;
}
