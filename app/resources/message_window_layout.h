// The layout of the message window.
#pragma once

#include "framework/ui/layout.h"

const WindowLayout& MessageWindowLayout();
