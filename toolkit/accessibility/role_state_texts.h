// The system's texts for accessible roles and states (GetRoleTextA and
// GetStateTextA, in the installed system's language).
#pragma once

#include <cstdint>
#include <string>

// The text of a role; role 0 has a text too.
std::string RoleTextFor(int32_t role);

// State 0 gives the text of the normal state. Otherwise the text of each set
// bit from 0x1 up to 0x10000000, in ascending order, each followed by ",";
// the bits 0x20000000, 0x40000000 and 0x80000000 are never listed.
std::string StateTextFor(int32_t state);
