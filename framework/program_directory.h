// Where the program file lives.
#pragma once

#include <string>

// The folder of the running program file, without a closing backslash, so
// that folder + "\name" is a file in it ("C:" for a program in a drive's
// root). Cut at the last backslash character, never at a trail byte of a
// double-byte character.
std::string ProgramDirectory();

namespace program_directory_detail {
// When not empty, ProgramDirectory answers this folder instead: tests give
// the program a folder of their own (tests/support/program_folder.h).
extern std::string folderOverride;
}  // namespace program_directory_detail

// The folder part of a file path, by the same rule; empty when the path
// holds no backslash.
std::string FolderOfPath(const std::string& path);
