// Values of an INI file, through the Windows profile routines.
#pragma once

#include <string>

// The value of key in [section] of the file, or defaultValue when the file,
// the section or the key is missing. Values longer than 10,239 bytes are cut
// there. The path should be a full one: a bare name means a file in the
// Windows folder to the profile routines.
std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue = "");

// Sets key in [section] to value, creating the file, the section or the key
// when missing; true when Windows reports success.
bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);
