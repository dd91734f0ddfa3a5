// Resource numbers of the program's .rc file; also read by the code that
// loads them.
#pragma once

#define IDI_MORVANE 1
