// Entering a class: the client's window titled "腾讯课堂" is closed, then
// the course of the room is opened through the client's URL.
#pragma once

#include <windows.h>

#include <string>

// The first top-level window of the client's class titled "腾讯课堂",
// hidden ones too; 0 when there is none.
HWND FindClassroomTitleWindow();

// Looks the window up once and, while it is visible, asks it to close every
// 200 ms, dispatching messages meanwhile (timers and events run inside);
// then opens the course URL of the room. The room id is a copy, so a
// schedule reloaded meanwhile does not change it. When the program starts
// to end during the wait, the loop stops and no URL is opened.
void EnterClass(std::string roomId);
