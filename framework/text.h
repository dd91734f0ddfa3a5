// Byte texts: every program text is a std::string holding bytes of the
// ANSI code page (GBK). A byte of 0x80 or more starts a double-byte
// character; the routines here never cut or match at its second byte.
//
// Plain C++ with no Windows header, so it also builds and is tested natively.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Windows' commdlg.h defines these two names as macros.
#ifdef FindText
#undef FindText
#endif
#ifdef ReplaceText
#undef ReplaceText
#endif

// True when the byte starts a double-byte character.
inline bool IsLeadByte(unsigned char value) { return value >= 0x80; }

// Length of the character that starts at index i (which must lie inside the
// text): 2 for a lead byte with a byte after it, 1 otherwise (also for a
// lone lead byte at the end).
size_t CharLength(const std::string& text, size_t i);

// Cuts a text at every occurrence of the separator.
// - An empty text gives no pieces.
// - Each separator ends a piece, so two separators in a row give an empty
//   piece between them and a separator at the start an empty first piece.
// - A separator is never matched at the second byte of a double-byte
//   character; a lead byte that is the text's last byte ends the scan.
// - The bytes after the last separator are a piece only when there is at
//   least one, so a text that is just the separator gives one empty piece.
// An empty separator does not cut: the whole text is the one piece.
std::vector<std::string> SplitText(const std::string& text, const std::string& separator);

// Reads the leading integer of a text. Full-width forms of ASCII characters
// (GBK A3 A1..A3 FE) count as those characters and the full-width space
// (A1 A1) as a blank; leading white space (blank, tab, CR, LF, VT, FF) is
// skipped; one "+" or "-" is taken; then decimal digits up to the first other
// byte. No digits give 0. A number beyond the 32-bit range saturates at
// INT32_MAX or INT32_MIN.
int32_t ToInteger(const std::string& text);

// ASCII "A".."Z" become "a".."z"; double-byte characters stay as they are,
// both bytes, so a trail byte in that range is never changed.
std::string ToLowerCase(const std::string& text);

// The 1-based position of the first occurrence of needle in text at or
// after the 1-based position start, or -1 when there is none (or the needle
// is empty). Matches begin only at character boundaries. With ignoreCase,
// ASCII letters compare without regard to case.
int FindText(const std::string& text, const std::string& needle, int start = 1,
             bool ignoreCase = false);

// Every occurrence of from, left to right and not overlapping, replaced by to.
// Matches begin only at character boundaries and compare byte for byte.
std::string ReplaceText(const std::string& text, const std::string& from, const std::string& to);

// The text's leading characters that fit in maxBytes bytes: a text that fits
// is kept whole; a longer one is cut after its last whole character, so the
// cut never leaves the lead byte of a split double-byte character.
std::string CutToFit(const std::string& text, size_t maxBytes);
