/*
 * Exercises the COM automation helpers and the Variant wrapper. A fixture initialises COM for each
 * test and makes a scripting regular-expression object. The tests write and read its properties by
 * name, call its Execute method and walk the match collection it answers through Count, Item and
 * Value. Unknown members, a null object and a script error are expected to give an empty Variant
 * or false. Tests without the fixture cover copying and moving a Variant, the UTF-16 round trip of
 * text, which VARTYPEs count as numeric, and conversions to double and to truncated 32-bit
 * integers.
 */
#include "framework/automation.h"

#include <gtest/gtest.h>

#include <climits>

#include "framework/ansi.h"
#include "framework/com_ptr.h"
#include "framework/variant.h"

namespace {

// Every test runs between CoInitialize and the matching CoUninitialize. The test body's ComPtr
// locals go out of scope when the body returns, which is before TearDown runs.
class WithComInitialised : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }

    // The scripting regular-expression object: an automation object that
    // Wine and Windows both provide.
    static ComPtr<IUnknown> MakeRegExp() { return CreateAutomationObject(L"VBScript.RegExp"); }
};

TEST_F(WithComInitialised, MakesAnObjectOnlyForAKnownProgId) {
    EXPECT_TRUE(MakeRegExp());
    EXPECT_FALSE(CreateAutomationObject(L"Morvane.NoSuchClass"));
    EXPECT_FALSE(CreateAutomationObject(nullptr));
}

// The Chinese pattern shows that narrow text survives the trip into a BSTR and back. IgnoreCase
// reads back as VARIANT_TRUE, the automation true value of -1, not 1.
TEST_F(WithComInitialised, WritesAndReadsAPropertyByName) {
    ComPtr<IUnknown> regex = MakeRegExp();
    ASSERT_TRUE(regex);
    EXPECT_TRUE(AutomationPut(regex.get(), L"Pattern", {Variant::Text("签到[0-9]")}));
    EXPECT_EQ(VariantToText(*AutomationGet(regex.get(), L"Pattern").get()), "签到[0-9]");
    EXPECT_TRUE(AutomationPut(regex.get(), L"IgnoreCase", {Variant::Bool(true)}));
    EXPECT_EQ(AutomationGet(regex.get(), L"IgnoreCase").get()->boolVal, VARIANT_TRUE);
}

// Global is set before Execute so that every match is collected: "a1b22" against "[0-9]" gives 1,
// 2 and 2, a Count of 3. Item is zero-based, so index 1 is the first "2".
TEST_F(WithComInitialised, CallsAMethodAndReadsTheCollectionItAnswers) {
    ComPtr<IUnknown> regex = MakeRegExp();
    ASSERT_TRUE(regex);
    AutomationPut(regex.get(), L"Global", {Variant::Bool(true)});
    AutomationPut(regex.get(), L"Pattern", {Variant::Text("[0-9]")});
    Variant matches = AutomationCall(regex.get(), L"Execute", {Variant::Text("a1b22")});
    // Execute answers an object inside a Variant; VariantToUnknown takes the interface out of it
    // so that it can be used as the next call's target.
    ComPtr<IUnknown> collection = VariantToUnknown(*matches.get());
    ASSERT_TRUE(collection);
    double count = 0;
    ASSERT_TRUE(VariantToDouble(*AutomationGet(collection.get(), L"Count").get(), &count));
    EXPECT_EQ(count, 3);
    Variant second = AutomationGet(collection.get(), L"Item", {Variant::Double(1)});
    ComPtr<IUnknown> match = VariantToUnknown(*second.get());
    EXPECT_EQ(VariantToText(*AutomationGet(match.get(), L"Value").get()), "2");
}

// None of these paths throws: an unknown name, a null object and a pattern that Execute rejects
// all end in an empty Variant or false.
TEST_F(WithComInitialised, FailuresGiveTheEmptyValue) {
    ComPtr<IUnknown> regex = MakeRegExp();
    ASSERT_TRUE(regex);
    EXPECT_TRUE(AutomationGet(regex.get(), L"NoSuchMember").empty());
    EXPECT_FALSE(AutomationPut(regex.get(), L"NoSuchMember", {Variant::Int(1)}));
    EXPECT_TRUE(AutomationGet(nullptr, L"Pattern").empty());
    // An unclosed bracket makes Execute raise an error.
    AutomationPut(regex.get(), L"Pattern", {Variant::Text("[0-9")});
    EXPECT_TRUE(AutomationCall(regex.get(), L"Execute", {Variant::Text("123")}).empty());
}

// Variant::Text holds a BSTR. Reading it back gives narrow text, an empty Variant reads as "" and
// an integer reads as its decimal digits.
TEST(Variant, TextGoesThroughUtf16AndBack) {
    const Variant text = Variant::Text("腾讯课堂 OK");
    EXPECT_EQ(text.type(), VT_BSTR);
    EXPECT_EQ(VariantToText(*text.get()), "腾讯课堂 OK");
    EXPECT_EQ(VariantToText(*Variant().get()), "");
    EXPECT_EQ(VariantToText(*Variant::Int(-42).get()), "-42");
    EXPECT_EQ(AnsiToWide("签到"), std::wstring(L"\u7B7E\u5230"));
    EXPECT_EQ(WideToAnsi(L"\u7B7E\u5230"), "签到");
}

// A copy holds its own "abc". A move hands the value over and leaves the source empty, which the
// last check reads on purpose.
TEST(Variant, CopiesAndMovesOwnTheirValues) {
    Variant original = Variant::Text("abc");
    Variant copy = original;
    Variant moved = std::move(original);
    EXPECT_EQ(VariantToText(*copy.get()), "abc");
    EXPECT_EQ(VariantToText(*moved.get()), "abc");
    EXPECT_TRUE(original.empty());  // NOLINT: moved-from is empty by design
}

// VT_BYREF beside a numeric type still counts as numeric, but VT_ARRAY on VT_I4 does not.
// VT_HRESULT counts as a number, while VT_BOOL, VT_DATE and VT_ERROR do not.
TEST(Variant, NumericKindsAreTold) {
    VARIANT v;
    VariantInit(&v);
    const VARTYPE numeric[] = {VT_I1,  VT_I2,   VT_I4, VT_I8, VT_UI1, VT_UI2,     VT_UI4,    VT_UI8,
                               VT_INT, VT_UINT, VT_R4, VT_R8, VT_CY,  VT_DECIMAL, VT_HRESULT};
    for (VARTYPE type : numeric) {
        // Only the type tag is varied here; the payload is never set.
        v.vt = type;
        EXPECT_TRUE(IsNumericVariant(v)) << type;
        v.vt = type | VT_BYREF;
        EXPECT_TRUE(IsNumericVariant(v)) << type << " by reference";
    }
    const VARTYPE other[] = {VT_EMPTY, VT_NULL,     VT_BOOL,    VT_DATE,         VT_ERROR,
                             VT_BSTR,  VT_DISPATCH, VT_UNKNOWN, VT_I4 | VT_ARRAY};
    for (VARTYPE type : other) {
        v.vt = type;
        EXPECT_FALSE(IsNumericVariant(v)) << type;
    }
}

// Numeric text such as "2.5" converts, and text such as "role" returns false.
TEST(Variant, ConvertsNumbersToDoubles) {
    double number = 0;
    EXPECT_TRUE(VariantToDouble(*Variant::Int(7).get(), &number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(VariantToDouble(*Variant::Text("2.5").get(), &number));
    EXPECT_EQ(number, 2.5);
    EXPECT_FALSE(VariantToDouble(*Variant::Text("role").get(), &number));
    // Only vt and lVal are set. A VT_HRESULT is read as a signed 32-bit value, so E_FAIL gives a
    // negative double rather than its unsigned magnitude.
    VARIANT code;
    code.vt = VT_HRESULT;
    code.lVal = E_FAIL;
    EXPECT_TRUE(VariantToDouble(code, &number));
    EXPECT_EQ(number, static_cast<double>(static_cast<LONG>(E_FAIL)));
}

// Doubles truncate toward zero. Digits in text are read as a number, while unreadable text and the
// empty Variant give 0. 4294967295.0 wraps to -1 under the low-32-bit rule tested below.
TEST(Variant, ConvertsNumbersToTruncatedIntegers) {
    EXPECT_EQ(VariantToInt32(*Variant::Double(2.9).get()), 2);
    EXPECT_EQ(VariantToInt32(*Variant::Double(-2.9).get()), -2);
    EXPECT_EQ(VariantToInt32(*Variant::Text("17").get()), 17);
    EXPECT_EQ(VariantToInt32(*Variant::Text("role").get()), 0);
    EXPECT_EQ(VariantToInt32(*Variant().get()), 0);
    EXPECT_EQ(VariantToInt32(*Variant::Double(4294967295.0).get()), -1);
}

// Worked cases: 4294967296 + 5 drops the 2^32 part and leaves 5, and 2147483648 has only bit 31
// set, so it reads as INT32_MIN. A double as large as 1e300 is a multiple of a high power of two,
// so its low 32 bits are all zero.
TEST(TruncateToInt32, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    struct Case {
        double number;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, INT32_MAX},
        {4294967295.0, -1},         // bit 31 set: a state of 0xFFFFFFFF
        {2147483648.0, INT32_MIN},  // 0x80000000
        {4294967296.0 + 5, 5},      // only the low 32 bits count
        {1e300, 0},
        {-1e300, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateToInt32(c.number), c.expected) << c.number;
}

}  // namespace
