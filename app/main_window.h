// The main window: today's courses, the two switches kept in Setting.ini,
// the timers of the sign-in and the class entry, and the notification-area
// icon while it exists. Closing it, once the student confirms, ends the
// program.
#pragma once

#include <windows.h>

class Form;
class Control;
class ListBox;
class Label;

// The window's events.
void OnMainWindowCreated(Form& window);
// Asks the student; true (the window closes) only for OK.
bool OnMainWindowCanClose(Form& window);
void OnMainWindowDestroyed(Form& window);
// Windows ends the session, and with it the program, without destroying the
// window: the switches are kept and the icon removed as on destruction, and
// the program starts to end, so that a waiting class entry opens no URL.
void OnMainWindowSessionEnding(Form& window);

// The controls' events.
void OnAutoSignInToggled(Form& window, Control& box);
void OnAutoEnterToggled(Form& window, Control& box);
void OnAutoSignInPointerEnter(Form& window, Control& control);
void OnAutoSignInPointerLeave(Form& window, Control& control);
void OnAutoEnterPointerEnter(Form& window, Control& control);
void OnAutoEnterPointerLeave(Form& window, Control& control);
void OnAboutPointerEnter(Form& window, Control& control);
void OnAboutPointerLeave(Form& window, Control& control);
void OnAboutClicked(Form& window, Control& label);
void OnTitleBoxDrag(Form& window, Control& box);
void OnTitleButtonDrag(Form& window, Control& button);
void OnMinimiseClicked(Form& window, Control& button);
void OnCloseClicked(Form& window, Control& button);

// The main window from its created event until its will-be-destroyed event;
// null before and after, and so are the controls below.
Form* MainWindow();
HWND MainWindowHandle();
ListBox* CourseList();
Label* NoScheduleLabel();
// The two switches as the student has set them; off without a main window.
bool AutoSignInChecked();
bool AutoEnterChecked();
