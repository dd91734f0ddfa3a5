/*
 * Splits a command line into blank-separated words and keeps, for each word, the offset just past
 * it, so RestAfter can return the rest of the line exactly as written.
 */
#include "tests/doubles/classroom_client/command_words.h"

#include <cerrno>
#include <cstdlib>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string CommandWords::RestAfter(size_t count) const {
    if (count == 0) return line;
    // Asking past the last word gives an empty text.
    if (count > ends.size()) return "";
    // For "after 500 show  room", ends[1] is 9; from becomes 10 and the rest is "show  room", its
    // double blank kept.
    size_t from = ends[count - 1];
    if (from < line.size()) ++from;  // the blank that ends the word
    return line.substr(from);
}

CommandWords SplitCommand(const std::string& text) {
    CommandWords out;
    out.line = text;
    while (!out.line.empty() && (out.line.back() == '\n' || out.line.back() == '\r')) {
        out.line.pop_back();
    }
    size_t i = 0;
    while (i < out.line.size()) {
        while (i < out.line.size() && IsBlank(out.line[i])) ++i;
        const size_t start = i;
        while (i < out.line.size() && !IsBlank(out.line[i])) ++i;
        if (i > start) {
            out.words.push_back(out.line.substr(start, i - start));
            out.ends.push_back(i);
        }
    }
    return out;
}

bool ReadNumber(const std::string& word, int32_t& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(word.c_str(), &end, 10);
    // The end check rejects "12x"; the range check rejects values outside int32_t.
    if (errno != 0 || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<int32_t>(number);
    return true;
}
