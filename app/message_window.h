// The program's message window: a modal window with a title, a text of one
// or more lines, an OK button and an optional cancel button, sized to its
// text and centred on the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class Form;
class Control;

// What the next message window shows, and how the last one was closed.
extern std::string messageTitle;
extern std::string messageText;  // lines separated by CR LF
extern std::string messageOkCaption;
extern std::string messageCancelCaption;  // empty: no cancel button
// 1 after OK, 2 after cancel, 0 when the window was closed any other way.
extern int32_t messageResult;

// What OK does at once, before the window goes: for an answer that must take
// effect even while handlers that run inside the window's loop (a class
// entry waiting for the client, say) keep ShowMessage from returning.
using MessageOkAction = void (*)();

// Shows the message window and waits until it is closed, while other windows'
// messages and timers keep running. Returns how this window was closed, as
// messageResult said when it went: a window answered while another message
// window runs inside its loop keeps its own answer. Enter presses the
// focused button (OK at first), Esc acts as the close box.
int32_t ShowMessage(const std::string& title, const std::string& text, const std::string& okCaption,
                    const std::string& cancelCaption = "", MessageOkAction onOk = nullptr);

// The message window's events.
void OnMessageWindowCreated(Form& window);
void OnMessageOk(Form& window, Control& button);
void OnMessageCancel(Form& window, Control& button);

// Gives the window the message window's frame: a dialog frame with no icon.
void SetDialogFrame(HWND window);
