/*
 * Implements the byte-text routines: every scan steps by CharLength, so indexes land only on
 * character starts. MatchesAt is the shared comparison behind SplitText, FindText and ReplaceText,
 * and ToInteger parses only after NarrowFullWidth has made full-width digits and signs ASCII.
 */
#include "framework/text.h"

#include <cstddef>
#include <limits>

size_t CharLength(const std::string& text, size_t i) {
    // The i + 1 < size test makes a lead byte at the very end count as 1, so a scan stepping by
    // this length never passes the end.
    return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The at index must be at most text.size(). The size check comes first, so every later text index
// stays in range and a needle longer than the rest fails.
bool MatchesAt(const std::string& text, size_t at, const std::string& needle, bool ignoreCase) {
    if (needle.size() > text.size() - at) return false;
    for (size_t k = 0; k < needle.size();) {
        // A double-byte character compares exactly: its second byte may look
        // like an ASCII letter, but "\xC1\x41" and "\xC1\x61" are different
        // characters.
        const size_t len = CharLength(needle, k);
        for (size_t j = k; j < k + len; ++j) {
            char a = text[at + j];
            char b = needle[j];
            // Only single-byte characters fold case.
            if (ignoreCase && len == 1) {
                a = AsciiLower(a);
                b = AsciiLower(b);
            }
            if (a != b) return false;
        }
        k += len;
    }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Full-width ASCII forms become their ASCII byte, the full-width space a
// blank; everything else is kept.
std::string NarrowFullWidth(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = CharLength(text, i);
        if (len == 2) {
            unsigned char lead = static_cast<unsigned char>(text[i]);
            unsigned char trail = static_cast<unsigned char>(text[i + 1]);
            // Subtracting 0x80 from the trail gives the single byte: a trail of 0xB5 becomes 0x35.
            if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
                out.push_back(static_cast<char>(trail - 0x80));
            } else if (lead == 0xA1 && trail == 0xA1) {
                out.push_back(' ');
            } else {
                out.append(text, i, 2);
            }
        } else {
            out.push_back(text[i]);
        }
        i += len;
    }
    return out;
}

}  // namespace

std::vector<std::string> SplitText(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty text gives an empty vector, not one empty piece.
    if (text.empty()) return pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t pieceStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Tried only at character starts, because i advances by whole characters. For example,
        // "a,,b" with "," gives "a", "" and "b".
        if (MatchesAt(text, i, separator, false)) {
            pieces.emplace_back(text, pieceStart, i - pieceStart);
            i += separator.size();
            pieceStart = i;
            continue;
        }
        if (IsLeadByte(static_cast<unsigned char>(text[i]))) {
            if (i + 1 >= text.size()) break;  // a lone lead byte ends the scan
            i += 2;
        } else {
            i += 1;
        }
    }
    // "a," gives only "a", because pieceStart equals the size after the trailing separator.
    if (pieceStart < text.size()) pieces.emplace_back(text, pieceStart, std::string::npos);
    return pieces;
}

int32_t ToInteger(const std::string& text) {
    const std::string narrow = NarrowFullWidth(text);
    size_t i = 0;
    while (i < narrow.size() && IsBlank(narrow[i])) ++i;
    bool negative = false;
    if (i < narrow.size() && (narrow[i] == '+' || narrow[i] == '-')) {
        negative = narrow[i] == '-';
        ++i;
    }
    // Accumulate the magnitude as a 64-bit number and stop growing it once it
    // is past the 32-bit range; the digits after that change nothing.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; i < narrow.size() && narrow[i] >= '0' && narrow[i] <= '9'; ++i) {
        // Digits stop counting once the magnitude passes limit (2147483648). One last step reaches
        // at most about 21474836489, which is well inside int64_t.
        if (magnitude <= limit) magnitude = magnitude * 10 + (narrow[i] - '0');
    }
    if (negative) {
        // limit is exactly the magnitude of INT32_MIN, so "-2147483648" gives INT32_MIN, while
        // "2147483648" saturates to INT32_MAX below.
        return magnitude >= limit ? std::numeric_limits<int32_t>::min()
                                  : static_cast<int32_t>(-magnitude);
    }
    return magnitude >= limit ? std::numeric_limits<int32_t>::max()
                              : static_cast<int32_t>(magnitude);
}

std::string ToLowerCase(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        size_t len = CharLength(out, i);
        if (len == 1) out[i] = AsciiLower(out[i]);
        i += len;
    }
    return out;
}

int FindText(const std::string& text, const std::string& needle, int start, bool ignoreCase) {
    if (needle.empty()) return -1;
    if (start < 1) start = 1;
    for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        // Positions before start are walked past, not jumped over, so a match still begins on a
        // boundary. For example, FindText("abcabc", "bc", 3) skips index 1 and returns 5.
        if (i + 1 < static_cast<size_t>(start)) continue;
        if (MatchesAt(text, i, needle, ignoreCase)) return static_cast<int>(i + 1);
    }
    return -1;
}

std::string ReplaceText(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (MatchesAt(text, i, from, false)) {
            out += to;
            // Skipping the whole match keeps occurrences from overlapping: "aaa" with "aa"
            // replaced by "b" gives "ba".
            i += from.size();
            continue;
        }
        size_t len = CharLength(text, i);
        out.append(text, i, len);
        i += len;
    }
    return out;
}

std::string CutToFit(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = 0;
    while (end < text.size()) {
        const size_t len = CharLength(text, end);
        // "a" followed by one double-byte character, with maxBytes 2, stops at end 1 and gives
        // "a".
        if (end + len > maxBytes) break;
        end += len;
    }
    return text.substr(0, end);
}
