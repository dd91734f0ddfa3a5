#include "app/globals.h"

std::unique_ptr<TrayIcon> trayIcon;

std::unique_ptr<PictureGroup> badgeGroup;
HBITMAP currentBadge = nullptr;
HBITMAP finishedBadge = nullptr;
HBITMAP upcomingBadge = nullptr;

std::vector<ScheduleRecord> schedule;
int32_t lastLessonIndex = 0;
int32_t lastDay = 0;

int32_t signedIn = 0;
HWND classroomWindow = nullptr;
