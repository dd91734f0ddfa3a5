// Handing a text to a Windows routine.
#pragma once

#include <string>

// The address of the text's zero-terminated characters, or a null pointer
// for an empty text, so that Windows routines read an empty class name or
// title as "any". The text keeps ownership.
inline const char* TextPointer(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}
