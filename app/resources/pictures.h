// The program's pictures: the PNG files of app/resources/, built into the
// program as bytes (cmake/embed_file.cmake).
#pragma once

#include <string_view>

// The course list's badges, 48 x 48 pixels each.
extern const std::string_view kLiveBadgePng;      // the course in progress
extern const std::string_view kOutBadgePng;       // a finished course
extern const std::string_view kUpcomingBadgePng;  // a course still to come

// The main window's minimise and close buttons, 16 x 16 pixels each.
extern const std::string_view kMinimiseButtonPng;
extern const std::string_view kCloseButtonPng;
