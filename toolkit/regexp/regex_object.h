// One regular expression run over one text by the scripting
// regular-expression object "VBScript.RegExp", reached late-bound by name.
// The object keeps the matches of its last Create and hands out their number
// and texts; match and group numbers are 1-based. Nothing is reported: what
// cannot be answered gives 0, the empty text or false.
#pragma once

#include <windows.h>

#include <string>

#include "framework/com_ptr.h"
#include "framework/variant.h"

class RegexObject {
public:
    // Each object holds one COM initialisation of its thread for its
    // lifetime, so it works on a thread where nothing else started COM.
    RegexObject();
    RegexObject& operator=(const RegexObject&) = delete;
    ~RegexObject();

    // A second object over the same RegExp object and matches, with a COM
    // initialisation of its own.
    RegexObject Copy() const { return RegexObject(*this); }

    // Runs pattern over subject, starting afresh. Letters match regardless
    // of case unless caseSensitive; multiLine lets "^" and "$" match at line
    // breaks; global finds every match, not just the first; with
    // quoteEscape every "#引号" of the pattern stands for a double quote.
    // True when the run delivered matches (also none); false when the
    // RegExp object could not be made or rejected the pattern.
    bool Create(const std::string& pattern, const std::string& subject, bool caseSensitive = false,
                bool multiLine = true, bool global = true, bool quoteEscape = false);
    void Reserved() {}

    // The expression of the last Create, quotes already put in.
    std::string Pattern() const;
    // The subject of the last Create with its matches replaced, by the
    // RegExp object's own replacement syntax ("$1" and so on).
    std::string Replace(const std::string& replacement) const;

    int MatchCount() const;
    // The text of match number; position, when given, receives the 0-based
    // byte offset of the match in the subject, or -1 when there is no such
    // match.
    std::string MatchText(int number, int* position = nullptr) const;
    // The text of capture group `group` of match `number` (empty when the
    // group took no part); position, when given, receives where that match
    // starts, as for MatchText, or -1 when there is no such match or group.
    std::string SubMatchText(int number, int group, int* position = nullptr) const;
    // The number of capture groups, as the first match shows it.
    int SubMatchCount() const;

private:
    RegexObject(const RegexObject& source);
    void Init();
    void Release();
    ComPtr<IUnknown> Match(int number) const;
    int ByteOffsetOf(IUnknown* match) const;

    ComPtr<IUnknown> regex_;
    ComPtr<IUnknown> matches_;
    Variant subject_;
    bool comInitialised_ = false;
};

namespace regexp_detail {
// How Create makes the RegExp object; a test replaces it to see the object
// missing.
extern ComPtr<IUnknown> (*createRegExp)();
}  // namespace regexp_detail
