// The pixel width of one line of text in the message window's font, told
// from counts of its kinds of characters instead of measuring the drawn text.
#pragma once

#include <string>

// The estimated width of one line (no CR or LF in it) in pixels.
int EstimateLineWidth(const std::string& line);

// The two-byte GB2312 hanzi of a text, in order. Other double-byte
// characters (full-width punctuation, GBK extensions) are skipped whole; a
// last byte is never taken as the start of a pair.
std::string KeepChineseChars(const std::string& text);

// The number of non-overlapping occurrences of needle in text, found
// character by character (never at the second byte of a double-byte
// character); ASCII letters compare regardless of case unless caseSensitive.
// 0 when either is empty.
int CountOccurrences(const std::string& text, const std::string& needle,
                     bool caseSensitive = false);

// The ASCII digits of a text, in order.
std::string DigitsOf(const std::string& text);

// The ASCII letters of a text, in order: kind 0 every letter, 1 lower-case
// only, 2 upper-case only; any other kind gives "".
std::string LettersOf(const std::string& text, int kind = 0);
