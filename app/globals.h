// The program's state that lives as long as the program: single instances,
// made before the main window is loaded and released when the program ends.
// Every number and handle is 0 and every list empty when the process starts.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/schedule_file.h"
#include "framework/ui/picture_group.h"
#include "toolkit/tray/tray_icon.h"

// The main window's notification-area icon.
extern std::unique_ptr<TrayIcon> trayIcon;

// The course list's badges: the group owns their bitmaps, and the three
// handles are 0 until the main window has loaded them.
extern std::unique_ptr<PictureGroup> badgeGroup;
extern HBITMAP currentBadge;   // the course in progress
extern HBITMAP finishedBadge;  // finished courses
extern HBITMAP upcomingBadge;  // courses still to come

// Today's records in file order: record n is schedule[n - 1].
extern std::vector<ScheduleRecord> schedule;
// The current-class index the class tick last acted on; every load sets -1.
extern int32_t lastLessonIndex;
// The day of the month at the class tick's last reload; 0 at start, so that
// the first tick reloads.
extern int32_t lastDay;

// The sign-in's mark: 1 once the classroom window has been clicked, 0 again
// when that window is seen hidden or destroyed.
extern int32_t signedIn;
// The classroom window of the last lookup, 0 when none was found; kept
// while the mark is set.
extern HWND classroomWindow;

// Makes the globals that start-up needs: an empty schedule, the tray icon
// (with its "TaskbarCreated" message registered) and an empty badge group.
void InitGlobals();
// Releases them when the program ends: the message window's texts, the
// schedule, the tray icon (whose destructor removes the icon once more) and
// the badge group with its bitmaps.
void FreeGlobals();
