// What the program knows of the classroom client: the names it looks for
// and the URL through which it asks the client to open a course. Plain byte
// code with no Windows header.
#pragma once

#include <string>

// The client's process, compared with each running executable's file name.
inline constexpr char kClientProcessName[] = "TXEDU.exe";

// The class of every top-level window of the client.
inline constexpr char kClientWindowClass[] = "TXGuiFoundation";

// The login window, present while the student is not logged in.
inline constexpr char kClientLoginTitle[] = "登录 - 腾讯课堂";

// The client's window that must be closed before a course is opened.
inline constexpr char kClientMainTitle[] = "腾讯课堂";

// The name of the element of the classroom window's accessible tree that
// the student clicks to sign in, compared byte for byte.
inline constexpr char kSignInElementName[] = "签到";

// The URL scheme the client registers with the shell for opening courses.
inline constexpr char kCourseUrlScheme[] = "txedu";

// The URL that asks the client to open the course of a room:
// scheme + "://opencourse?termId=" + room id + "&". Every byte of the room
// id outside A-Z a-z 0-9 - . _ ~ is percent-encoded, so that a room id read
// from a schedule file can add nothing to the command line the shell builds
// from the URL; the digits of a real room id pass unchanged.
std::string CourseUrl(const std::string& roomId);

// Each byte outside the unreserved URL characters as "%" and two upper-case
// hex digits.
std::string PercentEncode(const std::string& bytes);
