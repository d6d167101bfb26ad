// The default font 1 must show both the Chinese and the Latin characters of
// the window's texts, also where none of its named faces is installed. A
// character shows when GDI+ draws it otherwise than a character that no font
// has: that one is drawn as the face's missing glyph, the box a person would
// see in place of a character the face lacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "kit/fonts.h"
#include "kit/gdiplus_session.h"
#include "kit/locked_pixels.h"

namespace kit {
namespace {

// Unassigned code points: no font has a glyph for them.
constexpr wchar_t kNoFontHas[] = {0x0378, 0x0379};

// One character drawn black on white in the face, as the kit draws captions.
std::vector<uint32_t> Drawn(const std::wstring& face, wchar_t character) {
  constexpr int kSize = 40;
  Gdiplus::FontFamily family(face.c_str());
  Gdiplus::Font font(&family, 24, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  Gdiplus::Bitmap bitmap(kSize, kSize, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    g.DrawString(&character, 1, &font, Gdiplus::PointF(4, 4), &black);
  }
  std::vector<uint32_t> pixels;
  LockedPixels locked(bitmap, Gdiplus::ImageLockModeRead);
  if (!locked) return pixels;
  for (int y = 0; y < kSize; ++y) pixels.insert(pixels.end(), locked.rows().Row(y), locked.rows().Row(y) + kSize);
  return pixels;
}

TEST(Fonts, DefaultFaceDrawsNoCharacterOfTheCaptionsAsTheMissingGlyph) {
  ASSERT_TRUE(StartGdiplus());
  const std::wstring captions = L"Vantorix Ver2.7 - 安装程序\r\n满足你游戏需求！「」X>";
  std::wstring face = ResolveFace(nullptr, captions);
  EXPECT_EQ(ResolveFace(L"微软雅黑", captions), face);
  wchar_t name[LF_FACESIZE] = {};
  Gdiplus::FontFamily family(face.c_str());
  ASSERT_EQ(family.GetFamilyName(name), Gdiplus::Ok) << face.c_str();

  // Two characters that no font has look alike: what they show is the
  // missing glyph, not a glyph of their own.
  std::vector<uint32_t> missing = Drawn(face, kNoFontHas[0]);
  ASSERT_FALSE(missing.empty());
  ASSERT_EQ(Drawn(face, kNoFontHas[1]), missing) << face.c_str();
  for (wchar_t c : captions) {
    if (std::iswspace(c)) continue;
    EXPECT_NE(Drawn(face, c), missing) << face.c_str() << " lacks U+" << std::hex << int{c};
  }
}

}  // namespace
}  // namespace kit
