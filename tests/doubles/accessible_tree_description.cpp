/*
 * Turns the text description of a tree into a list of elements in text order, each with its depth,
 * entry number and node spec. The text is first cut into entries at line ends and unquoted
 * semicolons. Blank entries and entries starting with "#" are skipped. Each remaining entry is
 * split into words: a kind ("object", "simple", or "loop" followed by a level count) and then
 * properties. ParseTreeDescription then checks that the elements form one tree rooted at an
 * object.
 */
#include "tests/doubles/accessible_tree_description.h"

#include <cerrno>
#include <cstdlib>

#include "framework/text.h"

namespace {

// Cuts the text into entries at line ends and at ";" outside quotes.
std::vector<std::string> Entries(const std::string& text) {
    // Starts with one empty entry so characters always have somewhere to go. Empty text therefore
    // yields a single blank entry, which is skipped, and then fails with "no root element".
    std::vector<std::string> entries(1);
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A double-byte character is copied as a pair. Its second byte could equal '"', ';' or
        // '\\' and must not be read as one of them.
        if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
            entries.back() += text.substr(i++, 2);
        } else if (quoted && c == '\\' && i + 1 < text.size()) {
            entries.back() += text.substr(i++, 2);
        } else if (c == '"') {
            quoted = !quoted;
            entries.back() += c;
        } else if (!quoted && (c == '\n' || c == ';')) {
            // The separator itself is dropped. For example, "object name=a; >simple" becomes the
            // two entries "object name=a" and " >simple".
            entries.emplace_back();
        } else if (c != '\r') {
            entries.back() += c;
        }
    }
    return entries;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of an entry; a quoted part of a word keeps its blanks and loses
// its quotes and escapes.
bool Words(const std::string& entry, size_t from, std::vector<std::string>& words,
           std::string& problem) {
    size_t i = from;
    while (i < entry.size()) {
        while (i < entry.size() && IsBlank(entry[i])) ++i;
        if (i >= entry.size()) break;
        std::string word;
        bool quoted = false;
        // A word ends only at a blank outside quotes. Quotes can open and close mid-word, so
        // name="a b" gives the word name=a b.
        for (; i < entry.size() && (quoted || !IsBlank(entry[i])); ++i) {
            const char c = entry[i];
            if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < entry.size()) {
                word += entry.substr(i++, 2);
            } else if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i + 1 < entry.size()) {
                // Inside quotes, a backslash takes the next character literally and the backslash
                // itself is dropped.
                word += entry[++i];
            } else {
                word += c;
            }
        }
        if (quoted) {
            problem = "unclosed quote";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

// Decimal, or hexadecimal after 0x; up to 32 bits, signed or not.
bool Number(const std::string& text, int32_t& number) {
    if (text.empty()) return false;
    // Hex is chosen only with text after the "0x". A bare "0x" is read as decimal and fails at the
    // 'x'. strtoll in base 16 accepts the prefix itself.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
    // Any unread character fails, so "12a" is rejected. The range covers both signed and unsigned
    // 32-bit values.
    if (errno != 0 || *end != '\0' || value < -2147483648LL || value > 4294967295LL) return false;
    // Values above INT32_MAX wrap through uint32_t. For example, 4294967295 or 0xFFFFFFFF both
    // become -1, and 0x80000000 becomes INT32_MIN.
    number = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

bool Box(const std::string& text, AccNodeSpec& spec) {
    const std::vector<std::string> parts = SplitText(text, ",");
    // Needs exactly four numbers in the order left, top, width, height, as in box=10,20,30,40.
    return parts.size() == 4 && Number(parts[0], spec.left) && Number(parts[1], spec.top) &&
           Number(parts[2], spec.width) && Number(parts[3], spec.height);
}

bool Property(const std::string& word, AccNodeSpec& spec, std::string& problem) {
    if (word == "numbered") {
        spec.numbered = true;
        return true;
    }
    // The key ends at the first '=', so the value may itself contain '='. A repeated key simply
    // overwrites the earlier value.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
        problem = "not a property: " + word;
        return false;
    }
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    std::string* text = key == "name"          ? &spec.name
                        : key == "value"       ? &spec.value
                        : key == "description" ? &spec.description
                        : key == "action"      ? &spec.defaultAction
                        : key == "help"        ? &spec.help
                        : key == "shortcut"    ? &spec.keyboardShortcut
                        : key == "focus"       ? &spec.focus
                        : key == "selection"   ? &spec.selection
                                               : nullptr;
    // Text properties take the value verbatim, and an empty value is allowed.
    if (text) {
        *text = value;
        return true;
    }
    int32_t number = 0;
    bool ok = true;
    if (key == "box") {
        ok = Box(value, spec);
    } else if (key == "role" || key == "state" || key == "topic" || key == "count") {
        ok = Number(value, number);
        if (key == "role") spec.role = number;
        if (key == "state") spec.state = number;
        if (key == "topic") spec.helpTopic = number;
        if (key == "count") spec.reportedChildCount = number;
    } else {
        problem = "unknown property: " + key;
        return false;
    }
    if (!ok) problem = "bad value: " + word;
    return ok;
}

bool Element(const std::string& entry, DescribedElement& element, std::string& problem) {
    // Each '>' among the leading blanks adds one level of depth. Both ">>simple" and "> > simple"
    // have depth 2.
    size_t i = 0;
    for (; i < entry.size() && (entry[i] == '>' || IsBlank(entry[i])); ++i) {
        if (entry[i] == '>') ++element.depth;
    }
    std::vector<std::string> words;
    if (!Words(entry, i, words, problem)) return false;
    if (words.empty()) {
        problem = "no kind";
        return false;
    }
    size_t next = 1;
    AccNodeSpec& spec = element.spec;
    if (words[0] == "object") {
        spec.kind = AccNodeSpec::Kind::kObject;
    } else if (words[0] == "simple") {
        spec.kind = AccNodeSpec::Kind::kSimple;
    } else if (words[0] == "loop") {
        spec.kind = AccNodeSpec::Kind::kLoop;
        int32_t levels = 0;
        // A loop needs a levels word of at least 1 before any properties, so the properties start
        // at word index 2.
        if (words.size() < 2 || !Number(words[1], levels) || levels < 1) {
            problem = "loop needs a number of levels of 1 or more";
            return false;
        }
        spec.loopLevels = levels;
        next = 2;
    } else {
        problem = "unknown kind: " + words[0];
        return false;
    }
    for (; next < words.size(); ++next) {
        if (!Property(words[next], spec, problem)) return false;
    }
    return true;
}

bool IsSkipped(const std::string& entry) {
    size_t i = 0;
    while (i < entry.size() && IsBlank(entry[i])) ++i;
    // An entry that is all blanks, or whose first non-blank character is '#', is not an element.
    return i == entry.size() || entry[i] == '#';
}

}  // namespace

bool ParseTreeDescription(const std::string& text, std::vector<DescribedElement>& elements,
                          std::string* error) {
    std::vector<DescribedElement> parsed;
    const std::vector<std::string> entries = Entries(text);
    for (size_t index = 0; index < entries.size(); ++index) {
        if (IsSkipped(entries[index])) continue;
        DescribedElement element;
        // This number counts entries, not text lines. Two elements on one line separated by ';'
        // get different numbers.
        element.line = static_cast<int>(index + 1);
        std::string problem;
        if (Element(entries[index], element, problem)) {
            // These checks run in order, and a later failing check overwrites the message of an
            // earlier one. The first element must be an object at depth 0. Each later element must
            // have depth of at least 1, and at most one more than the element before it: depth 0
            // followed by depth 2 fails.
            if (parsed.empty() && element.depth != 0) problem = "the first element is the root";
            if (parsed.empty() && element.spec.kind != AccNodeSpec::Kind::kObject)
                problem = "the root must be an object";
            if (!parsed.empty() && element.depth == 0) problem = "a second root";
            if (!parsed.empty() && element.depth > parsed.back().depth + 1)
                problem = "deeper than the element before it allows";
        }
        if (!problem.empty()) {
            if (error) *error = "entry " + std::to_string(element.line) + ": " + problem;
            return false;
        }
        parsed.push_back(element);
    }
    if (parsed.empty()) {
        if (error) *error = "no root element";
        return false;
    }
    // The caller's vector is replaced only on success, so on failure it keeps its old contents.
    elements = std::move(parsed);
    return true;
}
