// The routine that a hooked window hands its notification-area events to.
#pragma once

#include <cstdint>

// Five integers: the event first, 0 in the other four. A routine that needs
// fewer must still be declared with all five and ignore the rest; C++ cannot
// call a function through a type with another argument list, so no routine
// of a different shape is accepted.
using EventRoutine = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t);

// Events besides the icon's own mouse and balloon notifications.
constexpr int32_t kTaskbarCreatedEvent = 1120;
constexpr int32_t kWindowDestroyedEvent = 1130;

// Calls the routine with the five arguments and returns its result; 0 for
// no routine.
int32_t CallEventRoutine(EventRoutine routine, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0,
                         int32_t a4 = 0, int32_t a5 = 0);
