#include "toolkit/accessibility/role_state_texts.h"

#include <windows.h>
#include <oleacc.h>

namespace {

// Asks for the length first, then fills a buffer of that many blanks and a
// terminator, and keeps the text up to its first terminator.
template <typename GetText>
std::string SystemText(DWORD code, GetText getText) {
    const UINT length = getText(code, nullptr, 0);
    std::string buffer(static_cast<size_t>(length) + 1, ' ');
    buffer.back() = '\0';
    getText(code, buffer.data(), length + 1);
    return std::string(buffer.c_str());
}

UINT RoleText(DWORD role, LPSTR buffer, UINT size) { return GetRoleTextA(role, buffer, size); }
UINT StateText(DWORD bit, LPSTR buffer, UINT size) { return GetStateTextA(bit, buffer, size); }

}  // namespace

std::string RoleTextFor(int32_t role) { return SystemText(static_cast<DWORD>(role), RoleText); }

std::string StateTextFor(int32_t state) {
    const DWORD bits = static_cast<DWORD>(state);
    if (bits == 0) return SystemText(0, StateText);
    std::string text;
    for (DWORD bit = 0x1; bit <= 0x10000000; bit <<= 1) {
        if (bits & bit) text += SystemText(bit, StateText) + ",";
    }
    return text;
}
