// Late-bound calls of an automation object's members by name: the member's
// id is asked for with GetIDsOfNames, then Invoke runs it with the user's
// default locale. Arguments are given in the member's own order; an empty
// argument is sent as an omitted one. No call reports an error to the
// caller beyond its result: failures give the empty value.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "framework/com_ptr.h"
#include "framework/variant.h"

// A new object of the class that the ProgID names, as CreateObject makes it;
// empty when the class is unknown or the object cannot be made.
ComPtr<IUnknown> CreateAutomationObject(const wchar_t* progId);

// kind: DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT (the
// last argument is then the new value). The object is asked for IDispatch.
HRESULT InvokeByName(IUnknown* object, const wchar_t* name, WORD kind,
                     const std::vector<Variant>& args, Variant* result);

// A property read; the empty VARIANT when it fails.
Variant AutomationGet(IUnknown* object, const wchar_t* name, const std::vector<Variant>& args = {});
// A property write; true when the call reported no error.
bool AutomationPut(IUnknown* object, const wchar_t* name, const std::vector<Variant>& argsAndValue);
// A method call; the empty VARIANT when it fails or answers nothing.
Variant AutomationCall(IUnknown* object, const wchar_t* name,
                       const std::vector<Variant>& args = {});
