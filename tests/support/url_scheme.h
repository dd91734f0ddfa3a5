// A URL scheme registered for the shell while a test runs.
#pragma once

#include <string>

// Registers scheme under HKEY_CLASSES_ROOT (the "URL Protocol" value and
// shell\open\command = commandLine, where "%1" stands for the URL) and
// removes the whole key when it goes.
class RegisteredUrlScheme {
public:
    RegisteredUrlScheme(const std::string& scheme, const std::string& commandLine);
    RegisteredUrlScheme(const RegisteredUrlScheme&) = delete;
    RegisteredUrlScheme& operator=(const RegisteredUrlScheme&) = delete;
    ~RegisteredUrlScheme();

    bool registered() const { return registered_; }

private:
    std::string scheme_;
    bool registered_ = false;
};
