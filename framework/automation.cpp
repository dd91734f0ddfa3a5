#include "framework/automation.h"

ComPtr<IUnknown> CreateAutomationObject(const wchar_t* progId) {
    CLSID clsid;
    ComPtr<IUnknown> object;
    if (progId && SUCCEEDED(CLSIDFromProgID(progId, &clsid))) {
        CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IUnknown, object.put_void());
    }
    return object;
}

HRESULT InvokeByName(IUnknown* object, const wchar_t* name, WORD kind,
                     const std::vector<Variant>& args, Variant* result) {
    if (!object) return E_POINTER;
    ComPtr<IDispatch> dispatch;
    HRESULT hr = object->QueryInterface(IID_IDispatch, dispatch.put_void());
    if (FAILED(hr) || !dispatch) return FAILED(hr) ? hr : E_NOINTERFACE;

    const LCID locale = GetUserDefaultLCID();
    DISPID member = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, locale, &member);
    if (FAILED(hr)) return hr;

    // Invoke takes its arguments last first; an empty one stands for an
    // omitted argument.
    std::vector<VARIANT> reversed(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        VARIANT& slot = reversed[args.size() - 1 - i];
        if (args[i].empty()) {
            slot.vt = VT_ERROR;
            slot.scode = DISP_E_PARAMNOTFOUND;
        } else {
            slot = *args[i].get();  // a shallow view; the caller keeps ownership
        }
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{};
    params.rgvarg = reversed.empty() ? nullptr : reversed.data();
    params.cArgs = static_cast<UINT>(reversed.size());
    if (kind == DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    Variant answer;
    EXCEPINFO exception{};
    UINT badArgument = 0;
    hr = dispatch->Invoke(member, IID_NULL, locale, kind, &params,
                          kind == DISPATCH_PROPERTYPUT ? nullptr : answer.put(), &exception,
                          &badArgument);
    if (hr == DISP_E_EXCEPTION) {
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
    }
    if (SUCCEEDED(hr) && result) *result = std::move(answer);
    return hr;
}

Variant AutomationGet(IUnknown* object, const wchar_t* name, const std::vector<Variant>& args) {
    Variant result;
    InvokeByName(object, name, DISPATCH_PROPERTYGET, args, &result);
    return result;
}

bool AutomationPut(IUnknown* object, const wchar_t* name,
                   const std::vector<Variant>& argsAndValue) {
    return SUCCEEDED(InvokeByName(object, name, DISPATCH_PROPERTYPUT, argsAndValue, nullptr));
}

Variant AutomationCall(IUnknown* object, const wchar_t* name, const std::vector<Variant>& args) {
    Variant result;
    InvokeByName(object, name, DISPATCH_METHOD, args, &result);
    return result;
}
