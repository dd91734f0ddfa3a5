/* Keeps a Wine session's desktop, and with it explorer and rpcss, alive
 * between test processes. Without it Wine shuts the desktop down a second
 * after the last window goes, and every test that opens a window afterwards
 * waits ten seconds for the desktop to come back. It owns one message-only
 * window, which no enumeration of top-level windows shows. */
#include <windows.h>

int main(void) {
    MSG msg;
    CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
