/*
 * Registers a URL scheme under HKEY_CLASSES_ROOT for the life of an object. The constructor makes
 * three writes through SetRegistryText, and the destructor deletes the scheme's whole key tree.
 */
#include "tests/support/url_scheme.h"

#include <windows.h>

namespace {

bool SetRegistryText(const std::string& key, const char* name, const std::string& value) {
    HKEY handle = nullptr;
    // Creates the key, or opens it if it exists, with write access only.
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LONG result =
        RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

}  // namespace

RegisteredUrlScheme::RegisteredUrlScheme(const std::string& scheme, const std::string& commandLine)
    : scheme_(scheme) {
    // Wine's shell honours these keys under HKEY_CLASSES_ROOT itself, not
    // under HKEY_CURRENT_USER\Software\Classes.
    registered_ = SetRegistryText(scheme_, nullptr, "URL:" + scheme_) &&
                  SetRegistryText(scheme_, "URL Protocol", "") &&
                  SetRegistryText(scheme_ + "\\shell\\open\\command", nullptr, commandLine);
}

// The tree is deleted whether or not registration succeeded.
RegisteredUrlScheme::~RegisteredUrlScheme() { RegDeleteTreeA(HKEY_CLASSES_ROOT, scheme_.c_str()); }
