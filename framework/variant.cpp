/*
 * Wraps a VARIANT whose contents the object owns and frees, and turns automation answers into
 * doubles, 32-bit integers, ANSI text or IUnknown references. Copies go through VariantCopy, while
 * moves hand the bytes over and leave the source empty. Each conversion fills a temporary Variant
 * through put(), so the converted value is cleared along with it.
 */
#include "framework/variant.h"

#include <cmath>
#include <cstring>

#include "framework/ansi.h"

Variant::Variant(const Variant& other) {
    VariantInit(&value_);
    VariantCopy(&value_, const_cast<VARIANT*>(&other.value_));
}

// Takes the bytes as they are and resets the source to VT_EMPTY, so only this object frees the
// held string or reference.
Variant::Variant(Variant&& other) noexcept {
    std::memcpy(&value_, &other.value_, sizeof(VARIANT));
    VariantInit(&other.value_);
}

Variant& Variant::operator=(const Variant& other) {
    // VariantCopy clears the destination before copying, so the old value is freed; the self check
    // keeps it from clearing the very value it reads.
    if (this != &other) VariantCopy(&value_, const_cast<VARIANT*>(&other.value_));
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        VariantClear(&value_);
        std::memcpy(&value_, &other.value_, sizeof(VARIANT));
        VariantInit(&other.value_);
    }
    return *this;
}

Variant Variant::Int(int32_t number) {
    Variant v;
    v.value_.vt = VT_I4;
    v.value_.lVal = number;
    return v;
}

Variant Variant::Double(double number) {
    Variant v;
    v.value_.vt = VT_R8;
    v.value_.dblVal = number;
    return v;
}

Variant Variant::Bool(bool flag) {
    Variant v;
    v.value_.vt = VT_BOOL;
    v.value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

Variant Variant::Text(const std::string& ansi) {
    Variant v;
    UniqueBstr text(ansi);
    v.value_.vt = VT_BSTR;
    // The BSTR leaves its guard here and is freed later by this Variant's VariantClear.
    v.value_.bstrVal = text.release();
    return v;
}

Variant Variant::Unknown(IUnknown* object) {
    Variant v;
    // A null object leaves the Variant VT_EMPTY.
    if (object) {
        object->AddRef();
        v.value_.vt = VT_UNKNOWN;
        v.value_.punkVal = object;
    }
    return v;
}

bool IsNumericVariant(const VARIANT& value) {
    if (value.vt & VT_ARRAY) return false;
    switch (value.vt & VT_TYPEMASK) {
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_I8:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UI8:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_DECIMAL:
        case VT_HRESULT: return true;
        default: return false;
    }
}

bool VariantToDouble(const VARIANT& value, double* number) {
    if ((value.vt & VT_TYPEMASK) == VT_HRESULT) {
        // VariantChangeType does not take HRESULTs; they are 32-bit codes.
        const LONG code =
            (value.vt & VT_BYREF) ? *static_cast<const LONG*>(value.byref) : value.lVal;
        *number = static_cast<double>(code);
        return true;
    }
    Variant converted;
    if (FAILED(VariantChangeType(converted.put(), const_cast<VARIANT*>(&value), 0, VT_R8))) {
        return false;
    }
    *number = converted.get()->dblVal;
    return true;
}

int32_t VariantToInt32(const VARIANT& value) {
    double number = 0;
    return VariantToDouble(value, &number) ? TruncateToInt32(number) : 0;
}

std::string VariantToText(const VARIANT& value) {
    if (value.vt == VT_EMPTY) return std::string();
    Variant converted;
    if (FAILED(VariantChangeType(converted.put(), const_cast<VARIANT*>(&value), 0, VT_BSTR))) {
        return std::string();
    }
    const BSTR text = converted.get()->bstrVal;
    return WideToAnsi(text, SysStringLen(text));
}

ComPtr<IUnknown> VariantToUnknown(const VARIANT& value) {
    IUnknown* object = nullptr;
    switch (value.vt) {
        case VT_UNKNOWN: object = value.punkVal; break;
        case VT_DISPATCH: object = value.pdispVal; break;
        case VT_BYREF | VT_UNKNOWN: object = value.ppunkVal ? *value.ppunkVal : nullptr; break;
        case VT_BYREF | VT_DISPATCH: object = value.ppdispVal ? *value.ppdispVal : nullptr; break;
        default: return ComPtr<IUnknown>();
    }
    ComPtr<IUnknown> unknown;
    // QueryInterface for IUnknown adds the reference that the ComPtr owns and, for a dispatch
    // object, gives its IUnknown identity.
    if (object) object->QueryInterface(IID_IUnknown, unknown.put_void());
    return unknown;
}

int32_t TruncateToInt32(double number) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // Outside [-2^63, 2^63) the cast to int64_t is undefined, so those values give 0, as NaN does.
    if (std::isnan(number) || number >= kLimit || number < -kLimit) return 0;
    // For 3000000000.0 the 64-bit value is 3000000000, whose low 32 bits read as -1294967296; -2.7
    // becomes -2.
    const int64_t whole = static_cast<int64_t>(number);  // truncates toward zero
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}
