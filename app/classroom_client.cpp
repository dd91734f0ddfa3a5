/*
 * Builds the URL that asks the classroom client to open a room's course, percent-encoding every
 * byte of the room id that is not an unreserved URL character.
 */
#include "app/classroom_client.h"

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The input size is only the smallest the result can be: each encoded byte takes three.
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            out += byte;
        } else {
            out += '%';
            // High four bits first, then low: the byte 0x20 (a space) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string CourseUrl(const std::string& roomId) {
    return std::string(kCourseUrlScheme) + "://opencourse?termId=" + PercentEncode(roomId) + "&";
}
