/*
 * Picks an installed font face and hands out shared font handles. FontFaceExists asks GDI to list
 * the families that match a name and stops at the first match. ResolveFontFace uses the requested
 * face if it is installed, else the first installed face of a fixed fallback chain, else the face
 * of the default GUI font, and remembers each answer. FontFor uses that face to make one font per
 * face, height, weight and charset, and keeps it in a static map until the program ends, so
 * callers must never delete the HFONT it returns.
 */
#include "framework/ui/fonts.h"

#include <map>
#include <tuple>

#include "framework/ui/gdi.h"

namespace {

int CALLBACK NoteFaceFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Returning 0 ends the enumeration after the first match.
    return 0;  // one is enough
}

std::string DefaultGuiFace() {
    LOGFONTA font{};
    // GetObjectA returns 0 on failure, and the face is then empty.
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font) == 0) return "";
    return font.lfFaceName;
}

}  // namespace

bool FontFaceExists(const std::string& face) {
    // LF_FACESIZE counts the terminator, so longer names cannot be asked for. An empty name would
    // list every family and so always give true.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // The query was zero-filled, so the copy, which adds no terminator, still ends in one.
    face.copy(query.lfFaceName, face.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &query, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::string ResolveFontFace(const std::string& face) {
    // The key is the name as requested, including the empty one. An answer is fixed for the life
    // of the process, so a face installed later is not seen.
    static std::map<std::string, std::string> resolved;
    const auto known = resolved.find(face);
    if (known != resolved.end()) return known->second;

    static const char* const kChain[] = {
        "微软雅黑", "Microsoft YaHei", "文泉驿微米黑", "WenQuanYi Micro Hei", "宋体", "SimSun",
    };
    std::string choice;
    if (FontFaceExists(face)) {
        choice = face;
    } else {
        for (const char* candidate : kChain) {
            if (FontFaceExists(candidate)) {
                choice = candidate;
                break;
            }
        }
        // Can still be empty when the stock font cannot be read.
        if (choice.empty()) choice = DefaultGuiFace();
    }
    resolved[face] = choice;
    return choice;
}

HFONT FontFor(const FontLayout& font) {
    using Key = std::tuple<std::string, int, int, int>;
    static std::map<Key, UniqueFont> fonts;
    // The key holds the requested face, not the resolved one, so two requests that resolve to the
    // same face get separate fonts.
    const Key key{font.face, font.height, font.weight, font.charset};
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second.get();

    LOGFONTA logFont{};
    logFont.lfHeight = font.height;
    logFont.lfWeight = font.weight;
    logFont.lfCharSet = font.charset;
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = CLEARTYPE_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::string face = ResolveFontFace(font.face);
    // At most 31 characters; the zero-filled struct supplies the terminator.
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    UniqueFont made(CreateFontIndirectA(&logFont));
    HFONT result = made.get();
    // A null result is stored as well, so later calls with the same key return it without trying
    // again.
    fonts.emplace(key, std::move(made));
    return result;
}
