#include "app/class_entry.h"

#include "app/classroom_client.h"
#include "framework/ui/message_loop.h"
#include "toolkit/windows/shell.h"
#include "toolkit/windows/wait.h"
#include "toolkit/windows/window_lookup.h"

HWND FindClassroomTitleWindow() {
    return FindWindowByClassTitle(nullptr, nullptr, kClientWindowClass, kClientMainTitle);
}

void EnterClass(std::string roomId) {
    const HWND window = FindClassroomTitleWindow();
    if (window) {
        // No limit on the requests: the client may take its time. Only the
        // program's own end stops the loop, so that it can exit.
        while (IsVisible(window) == 1 && !ProgramIsEnding()) {
            CloseWindowAsync(window);
            Wait(200);
        }
    }
    // Nothing is opened once the program is ending, waited or not.
    if (ProgramIsEnding()) return;
    OpenDocument(CourseUrl(roomId));
}
