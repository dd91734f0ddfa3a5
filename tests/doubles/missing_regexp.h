// While it lives, RegexObject finds no RegExp object, as on a machine where
// the scripting engine is missing or switched off.
#pragma once

#include "toolkit/regexp/regex_object.h"

class MissingRegExp {
public:
    MissingRegExp() : saved_(regexp_detail::createRegExp) {
        regexp_detail::createRegExp = [] { return ComPtr<IUnknown>(); };
    }
    MissingRegExp(const MissingRegExp&) = delete;
    MissingRegExp& operator=(const MissingRegExp&) = delete;
    ~MissingRegExp() { regexp_detail::createRegExp = saved_; }

private:
    ComPtr<IUnknown> (*saved_)();
};
