// Files and folders.
#pragma once

#include <string>

// True when the path names an existing file or folder.
bool FileExists(const std::string& path);

// Creates every missing folder of the path (a closing backslash is added
// when the path's last character is not one); the result of
// MakeSureDirectoryPathExists, non-zero on success.
int EnsureDirectory(const std::string& folder);
