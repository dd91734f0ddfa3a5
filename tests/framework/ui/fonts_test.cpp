/*
 * Checks font-face resolution and the font cache. ResolveFontFace must turn a missing or empty
 * face name into one that FontFaceExists accepts, and must keep an installed one unchanged.
 * FontFor must return one HFONT per distinct FontLayout, created in the resolved face with the
 * layout's height and charset.
 */
#include "framework/ui/fonts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Reads back the face GDI really uses for a font by selecting it into the screen DC. The previous
// object is selected again before the DC is released, so the screen DC is left as it was.
std::string FaceOf(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(screen, LF_FACESIZE, face);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return face;
}

TEST(Fonts, AFaceThatIsMissingIsReplacedByAnInstalledOne) {
    EXPECT_FALSE(FontFaceExists("没有这种字体"));
    EXPECT_FALSE(FontFaceExists(""));
    // Each asked name, whether installed here or not, must come back as a non-empty installed
    // face, so the test holds whatever fonts the machine has.
    for (const std::string asked : {"没有这种字体", "微软雅黑", ""}) {
        const std::string face = ResolveFontFace(asked);
        EXPECT_FALSE(face.empty()) << asked;
        EXPECT_TRUE(FontFaceExists(face)) << asked << " became " << face;
    }
}

TEST(Fonts, AnInstalledFaceIsKept) {
    const std::string face = ResolveFontFace("");
    ASSERT_TRUE(FontFaceExists(face));
    EXPECT_EQ(ResolveFontFace(face), face);
}

TEST(Fonts, TheSameLookGivesTheSameFontDrawnInTheResolvedFace) {
    const FontLayout look{"微软雅黑", -13, FW_NORMAL, GB2312_CHARSET};
    HFONT font = FontFor(look);
    ASSERT_TRUE(font);
    EXPECT_EQ(FontFor(look), font);
    EXPECT_NE(FontFor(FontLayout{"微软雅黑", -14, FW_NORMAL, GB2312_CHARSET}), font);
    EXPECT_EQ(FaceOf(font), ResolveFontFace("微软雅黑"));
    LOGFONTA made{};
    GetObjectA(font, sizeof(made), &made);
    EXPECT_EQ(made.lfHeight, -13);
    EXPECT_EQ(made.lfCharSet, GB2312_CHARSET);
}

}  // namespace
