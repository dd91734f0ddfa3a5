#include "app/line_width.h"

#include "framework/text.h"
#include "framework/variant.h"
#include "toolkit/regexp/regex_object.h"

namespace {

// The matches of pattern in text, concatenated in order.
std::string MatchesOf(const std::string& pattern, const std::string& text, bool caseSensitive) {
    RegexObject regex;
    regex.Create(pattern, text, caseSensitive);
    const int count = regex.MatchCount();
    std::string found;
    for (int number = 1; number <= count; ++number) found += regex.MatchText(number);
    return found;
}

int LengthOf(const std::string& text) { return static_cast<int>(text.size()); }

// One step of the running total: the term is added in double precision and
// the sum truncated toward zero.
int AddTerm(int total, double term) { return TruncateToInt32(static_cast<double>(total) + term); }

}  // namespace

int EstimateLineWidth(const std::string& line) {
    // Pixels of each kind in 13-pixel "微软雅黑". m, w, M and W count twice:
    // by their own rows and again as letters.
    const int hanziBytes = LengthOf(KeepChineseChars(line));
    const int spaces = CountOccurrences(line, " ");
    const int digits = LengthOf(DigitsOf(line));
    const int lower = LengthOf(LettersOf(line, 1));
    const int upper = LengthOf(LettersOf(line, 2));
    const int letters = LengthOf(LettersOf(line, 0));

    int width = 0;
    width = AddTerm(width, 6.5 * hanziBytes);
    width = AddTerm(width, 4.0 * spaces);
    width = AddTerm(width, 5.0 * CountOccurrences(line, "m", true));
    width = AddTerm(width, 5.0 * CountOccurrences(line, "w", true));
    width = AddTerm(width, 6.0 * CountOccurrences(line, "M", true));
    width = AddTerm(width, 7.0 * CountOccurrences(line, "W", true));
    // Digits and lower-case letters are one class: counted together, then
    // multiplied and truncated once.
    width = AddTerm(width, TruncateToInt32(8.2 * (digits + lower)));
    width = AddTerm(width, TruncateToInt32(9.0 * upper));
    const int others = LengthOf(line) - hanziBytes - digits - letters - spaces;
    width = AddTerm(width, 6.5 * others);
    return width;
}

std::string KeepChineseChars(const std::string& text) {
    std::string hanzi;
    const size_t n = text.size();
    size_t i = 0;
    while (i + 1 < n) {
        const unsigned char first = static_cast<unsigned char>(text[i]);
        const unsigned char second = static_cast<unsigned char>(text[i + 1]);
        if (first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE) {
            hanzi.append(text, i, 2);
            i += 2;
        } else if (first >= 0x80 && second >= 0x80) {
            i += 2;  // another double-byte character
        } else {
            i += 1;
        }
    }
    return hanzi;
}

int CountOccurrences(const std::string& text, const std::string& needle, bool caseSensitive) {
    if (text.empty() || needle.empty()) return 0;
    const int step = LengthOf(needle);
    int count = 0;
    for (int at = FindText(text, needle, 1, !caseSensitive); at != -1;
         at = FindText(text, needle, at + step, !caseSensitive)) {
        ++count;
    }
    return count;
}

std::string DigitsOf(const std::string& text) { return MatchesOf("[0-9]", text, false); }

std::string LettersOf(const std::string& text, int kind) {
    switch (kind) {
        case 0: return MatchesOf("[a-zA-Z]", text, true);
        case 1: return MatchesOf("[a-z]", text, true);
        case 2: return MatchesOf("[A-Z]", text, true);
        default: return std::string();
    }
}
