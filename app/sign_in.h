// Automatic sign-in: while the main window's switch is on, the classroom
// window's "签到" element is clicked once each time the window comes up.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "toolkit/accessibility/element_listing.h"

// Two numbers read from an element's position or size text: x and y, or
// width and height.
struct ElementPair {
    int32_t x = 0;
    int32_t y = 0;
};

// The tick of the main window's timer 时钟_检测签到, every 1000 ms. With the
// switch on and the mark (signedIn) clear, it looks the classroom window up,
// lists its elements and clicks the centre of every one named exactly
// "签到", each with its balloon; the mark then holds until the window is
// seen hidden or destroyed. A click that cannot be posted, because the
// window went meanwhile, sets no mark and shows no balloon. A tick that
// starts while another one is still running (a call into the client's
// process dispatches messages, timer ticks among them) ends at once, so
// that a prompt is never clicked twice and ticks never nest.
void OnSignInTimer();

// The first top-level window, in enumeration order and hidden ones too, of
// the client's class with an empty title; 0 when there is none.
HWND FindClassroomWindow();

// The two numbers of a text such as "左：500 顶：300": it is cut at every
// blank, and the first two pieces, each without its 4-byte label, are read
// as integers (a piece of 4 bytes or fewer gives 0). When relative, the
// window rectangle's left and top are subtracted. Fewer than two pieces
// give (0, 0).
ElementPair ParseElementPair(HWND window, bool relative, const std::string& text);

// The window rectangle as left, top, width and height; all 0 when the
// window has none.
ElementBox GetWindowBox(HWND window);

// The position plus half the extent, each sum truncated toward zero.
ElementPair CentreOf(const ElementPair& position, const ElementPair& extent);
