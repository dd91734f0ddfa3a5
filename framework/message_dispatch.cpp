#include "framework/message_dispatch.h"

void DispatchQueuedMessage(MSG& msg) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}
