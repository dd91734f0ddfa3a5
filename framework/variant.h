// An owned OLE VARIANT and the conversions of automation answers.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>

#include "framework/com_ptr.h"

class Variant {
public:
    Variant() { VariantInit(&value_); }
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { VariantClear(&value_); }

    static Variant Int(int32_t number);
    static Variant Double(double number);
    static Variant Bool(bool flag);
    // An ANSI text, held as a BSTR.
    static Variant Text(const std::string& ansi);
    // A new reference to the object, as VT_UNKNOWN.
    static Variant Unknown(IUnknown* object);

    VARIANT* get() { return &value_; }
    const VARIANT* get() const { return &value_; }
    // Clears the value and hands out the VARIANT for a routine to fill.
    VARIANT* put() {
        VariantClear(&value_);
        return &value_;
    }
    VARTYPE type() const { return value_.vt; }
    bool empty() const { return value_.vt == VT_EMPTY; }
    void clear() { VariantClear(&value_); }

private:
    VARIANT value_;
};

// True for the numeric kinds of VARIANT (integers of every size, reals,
// currency, decimal and HRESULT), by value or by reference; not for
// booleans, dates, error codes or arrays.
bool IsNumericVariant(const VARIANT& value);

// The standard conversion to a double; false when the value does not change.
bool VariantToDouble(const VARIANT& value, double* number);

// The standard conversion to a double, truncated with TruncateToInt32; 0
// when the value does not change to a number.
int32_t VariantToInt32(const VARIANT& value);

// The standard conversion to text, from UTF-16 to ANSI; an empty VARIANT,
// or one that does not change to text, gives the empty text.
std::string VariantToText(const VARIANT& value);

// A VT_UNKNOWN answer as it is, a VT_DISPATCH answer as its IUnknown (by
// value or by reference); anything else gives an empty reference.
ComPtr<IUnknown> VariantToUnknown(const VARIANT& value);

// A real truncated toward zero to 64 bits, of which the low 32 bits are the
// result, so that every 32-bit value (bit 31 too) comes through unchanged.
// NaN and values beyond 64 bits give 0.
int32_t TruncateToInt32(double number);
