// The default font 1 must show both the Chinese and the Latin characters of
// the window's texts, also where none of its named faces is installed.
#include <gtest/gtest.h>

#include "kit/fonts.h"
#include "kit/gdiplus_session.h"
#include "runtime/handle.h"

namespace kit {
namespace {

// A failed call is no answer: it counts as missing glyphs.
bool HasGlyphs(const std::wstring& face, const std::wstring& sample) {
  LOGFONTW lf{};
  lf.lfHeight = -16;
  lf.lfCharSet = DEFAULT_CHARSET;
  face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  UniqueGdiObject font(::CreateFontIndirectW(&lf));
  ScreenDc dc(::GetDC(nullptr));
  if (!font || !dc) return false;
  SelectedObject selected(dc.get(), font.get());
  std::vector<WORD> glyphs(sample.size());
  if (::GetGlyphIndicesW(dc.get(), sample.c_str(), static_cast<int>(sample.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return false;
  for (WORD g : glyphs)
    if (g == 0xFFFF) return false;
  return true;
}

TEST(Fonts, DefaultFaceShowsEveryCharacterOfTheCaptions) {
  ASSERT_TRUE(StartGdiplus());
  const std::wstring captions = L"Vantorix Ver2.7 - 安装程序\r\n满足你游戏需求！「」X>";
  std::wstring face = ResolveFace(nullptr, captions);
  EXPECT_TRUE(HasGlyphs(face, L"Vantorix2.7-安装程序满足你游戏需求！「」X>")) << face.c_str();
  EXPECT_EQ(ResolveFace(L"微软雅黑", captions), face);
  wchar_t name[LF_FACESIZE] = {};
  Gdiplus::FontFamily family(face.c_str());
  EXPECT_EQ(family.GetFamilyName(name), Gdiplus::Ok);
}

}  // namespace
}  // namespace kit
