// Cutting a scenario or command line into words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CommandWords {
    std::vector<std::string> words;
    std::vector<size_t> ends;  // the offset just past each word in the line
    std::string line;

    size_t size() const { return words.size(); }
    const std::string& operator[](size_t i) const { return words[i]; }
    // The line after word `count` and the one blank that follows it, exactly
    // as written: a text that may hold blanks, or be empty.
    std::string RestAfter(size_t count) const;
};

// Words are separated by blanks and tabs; a CR or LF at the end is dropped.
CommandWords SplitCommand(const std::string& line);

// A whole decimal number, optionally signed; false for anything else.
bool ReadNumber(const std::string& word, int32_t& value);
