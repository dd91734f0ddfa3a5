// Conversions between the program's ANSI texts (GBK) and UTF-16, made only
// where a COM interface or a wide Windows routine needs them.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

std::wstring AnsiToWide(const std::string& text);
std::string WideToAnsi(const wchar_t* text, size_t length);
std::string WideToAnsi(const std::wstring& text);

// An owned BSTR, freed with SysFreeString.
class UniqueBstr {
public:
    UniqueBstr() = default;
    explicit UniqueBstr(const std::string& ansi);
    UniqueBstr(const UniqueBstr&) = delete;
    UniqueBstr& operator=(const UniqueBstr&) = delete;
    ~UniqueBstr() { SysFreeString(bstr_); }
    BSTR get() const { return bstr_; }
    // Hands the string to the caller, who frees it.
    BSTR release() {
        BSTR out = bstr_;
        bstr_ = nullptr;
        return out;
    }

private:
    BSTR bstr_ = nullptr;
};
