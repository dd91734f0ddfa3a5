// Fonts of the windows: a face that exists, and one shared font per look.
#pragma once

#include <windows.h>

#include <string>

#include "framework/ui/layout.h"

// True when a font family of that name is installed.
bool FontFaceExists(const std::string& face);

// The face to draw with: the one asked for when it is installed, else the
// first installed face of the user-interface chain (Microsoft YaHei under
// its Chinese and English names, WenQuanYi Micro Hei under both names,
// SimSun under both), else the face of Windows' default GUI font. An empty
// request starts at the chain.
std::string ResolveFontFace(const std::string& face);

// The font for a layout's font; made once and kept until the program ends.
HFONT FontFor(const FontLayout& font);
