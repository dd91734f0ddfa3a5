// Reading and writing a whole file as bytes.
#pragma once

#include <string>

// Every byte of the file; empty when it is missing or cannot be read.
std::string ReadFileBytes(const std::string& path);

// Creates the file, or empties an existing one, and writes the bytes to it;
// true when all of them were written.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
