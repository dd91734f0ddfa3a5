// The interface ids of Active Accessibility, defined here once: MinGW's
// import libraries hand out IID_IAccessible as the address of an import
// thunk rather than the GUID itself.
#pragma once

#include <windows.h>

inline constexpr IID kIidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
