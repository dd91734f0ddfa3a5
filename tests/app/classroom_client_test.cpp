/*
 * Checks that a course URL is the scheme, the opencourse command and the room as termId followed
 * by &, and which bytes percent-encoding keeps.
 */
#include "app/classroom_client.h"

#include <gtest/gtest.h>

namespace {

TEST(CourseUrl, IsTheSchemeTheCommandAndTheRoomFollowedByAnAmpersand) {
    EXPECT_EQ(CourseUrl("10000000"),
              std::string(kCourseUrlScheme) + "://opencourse?termId=10000000&");
    EXPECT_EQ(CourseUrl(""), std::string(kCourseUrlScheme) + "://opencourse?termId=&");
}

TEST(PercentEncode, KeepsTheUnreservedCharactersAndEncodesEveryOtherByte) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"10000000", "10000000"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"1 2", "1%202"},
        {"1\" --x \"2", "1%22%20--x%20%222"},  // a quote cannot end the shell's argument
        {"a&b=c#d?e/f%", "a%26b%3Dc%23d%3Fe%2Ff%25"},
        {std::string("\t\r\n\x01\x7F", 5), "%09%0D%0A%01%7F"},
        {std::string("1\0002", 3), "1%002"},
        {"课", "%BF%CE"},  // each byte of a double-byte character, upper-case hex
        {"\xFF", "%FF"},
    };
    // Every byte outside A-Z, a-z, 0-9 and -._~ becomes % and two upper-case hex digits, NUL and
    // bytes above 0x7F included.
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

}  // namespace
