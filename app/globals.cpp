/*
 * Defines the program-wide state and makes or frees the parts of it that must exist from start-up
 * to exit.
 */
#include "app/globals.h"

#include "app/message_window.h"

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

void InitGlobals() {
    schedule.clear();
    // Init runs before any window exists; the icon itself is only added later, by
    // OnMainWindowCreated.
    trayIcon = std::make_unique<TrayIcon>();
    trayIcon->Init();
    badgeGroup = std::make_unique<PictureGroup>();
}

void FreeGlobals() {
    // The message window's strings live until exit as well, so they are emptied here too.
    messageTitle.clear();
    messageText.clear();
    messageOkCaption.clear();
    messageCancelCaption.clear();
    schedule.clear();
    trayIcon.reset();
    // The handles name the group's bitmaps, which go with it.
    currentBadge = finishedBadge = upcomingBadge = nullptr;
    badgeGroup.reset();
}
