#include "toolkit/regexp/regex_object.h"

#include <algorithm>

#include "framework/ansi.h"
#include "framework/automation.h"
#include "framework/text.h"

namespace regexp_detail {
ComPtr<IUnknown> (*createRegExp)() = [] { return CreateAutomationObject(L"VBScript.RegExp"); };
}  // namespace regexp_detail

namespace {

// An item of a match or sub-match collection; the index goes as a real, as
// script callers pass it.
Variant ItemOf(IUnknown* collection, int number) {
    return AutomationGet(collection, L"Item", {Variant::Double(static_cast<double>(number) - 1)});
}

int CountOf(IUnknown* collection) {
    return VariantToInt32(*AutomationGet(collection, L"Count").get());
}

ComPtr<IUnknown> SubMatchesOf(IUnknown* match) {
    return VariantToUnknown(*AutomationGet(match, L"SubMatches").get());
}

}  // namespace

RegexObject::RegexObject() : subject_(Variant::Int(0)) { Init(); }

RegexObject::RegexObject(const RegexObject& source)
    : regex_(source.regex_), matches_(source.matches_), subject_(source.subject_) {
    // The copy is destroyed like any other object, so it initialises COM too.
    Init();
}

RegexObject::~RegexObject() { Release(); }

void RegexObject::Init() {
    // Only a successful initialisation (S_OK, or S_FALSE when COM was already
    // started) may be balanced; on a thread of another apartment kind nothing
    // is taken and nothing is given back.
    comInitialised_ = SUCCEEDED(CoInitialize(nullptr));
}

void RegexObject::Release() {
    // The references go before COM does.
    regex_.reset();
    matches_.reset();
    subject_.clear();
    if (comInitialised_) CoUninitialize();
    comInitialised_ = false;
}

bool RegexObject::Create(const std::string& pattern, const std::string& subject, bool caseSensitive,
                         bool multiLine, bool global, bool quoteEscape) {
    regex_.reset();
    matches_.reset();
    regex_ = regexp_detail::createRegExp();
    AutomationPut(regex_.get(), L"IgnoreCase", {Variant::Bool(!caseSensitive)});
    AutomationPut(regex_.get(), L"Multiline", {Variant::Bool(multiLine)});
    AutomationPut(regex_.get(), L"Global", {Variant::Bool(global)});
    const std::string expression = quoteEscape ? ReplaceText(pattern, "#引号", "\"") : pattern;
    AutomationPut(regex_.get(), L"Pattern", {Variant::Text(expression)});
    subject_ = Variant::Text(subject);
    matches_ = VariantToUnknown(*AutomationCall(regex_.get(), L"Execute", {subject_}).get());
    return static_cast<bool>(matches_);
}

std::string RegexObject::Pattern() const {
    return VariantToText(*AutomationGet(regex_.get(), L"Pattern").get());
}

std::string RegexObject::Replace(const std::string& replacement) const {
    return VariantToText(
        *AutomationCall(regex_.get(), L"Replace", {subject_, Variant::Text(replacement)}).get());
}

int RegexObject::MatchCount() const { return CountOf(matches_.get()); }

ComPtr<IUnknown> RegexObject::Match(int number) const {
    return VariantToUnknown(*ItemOf(matches_.get(), number).get());
}

int RegexObject::ByteOffsetOf(IUnknown* match) const {
    if (!match || subject_.type() != VT_BSTR) return -1;
    // FirstIndex counts UTF-16 characters; the ANSI form of the subject's
    // characters before it is as many bytes as the match's offset.
    const BSTR subject = subject_.get()->bstrVal;
    const int first = VariantToInt32(*AutomationGet(match, L"FirstIndex").get());
    const int length = static_cast<int>(SysStringLen(subject));
    const int before = std::clamp(first, 0, length);
    return static_cast<int>(WideToAnsi(subject, static_cast<size_t>(before)).size());
}

std::string RegexObject::MatchText(int number, int* position) const {
    const ComPtr<IUnknown> match = Match(number);
    if (position) *position = ByteOffsetOf(match.get());
    return VariantToText(*AutomationGet(match.get(), L"Value").get());
}

std::string RegexObject::SubMatchText(int number, int group, int* position) const {
    const ComPtr<IUnknown> match = Match(number);
    const ComPtr<IUnknown> groups = SubMatchesOf(match.get());
    const bool exists = group >= 1 && group <= CountOf(groups.get());
    if (position) *position = exists ? ByteOffsetOf(match.get()) : -1;
    if (!exists) return std::string();
    return VariantToText(*ItemOf(groups.get(), group).get());
}

int RegexObject::SubMatchCount() const { return CountOf(SubMatchesOf(Match(1).get()).get()); }
