/*
 * Hands each queued message on, giving the layout windows' key handling the first claim.
 */
#include "framework/message_dispatch.h"

#include "framework/ui/keyboard.h"

void DispatchQueuedMessage(MSG& msg) {
    if (HandleWindowKeys(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}
