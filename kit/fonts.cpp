#include "kit/fonts.h"

#include <cwchar>
#include <vector>

#include "runtime/handle.h"

namespace kit {
namespace {

constexpr const wchar_t* kDefaultFaces[] = {L"微软雅黑", L"宋体", L"黑体"};

bool FaceExists(const wchar_t* face) {
  Gdiplus::FontFamily family(face);
  return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

// Chinese and Latin both: a Chinese-only fallback face shows Latin as boxes.
bool ShowsTheWindowsTexts(const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = -16;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  UniqueGdiObject font(::CreateFontIndirectW(&lf));
  ScreenDc dc(::GetDC(nullptr));
  if (!font || !dc) return false;
  SelectedObject selected(dc.get(), font.get());
  const wchar_t sample[] = L"安装路径完成，！「」Vantorix2.7-X>";
  constexpr int kCount = sizeof sample / sizeof sample[0] - 1;
  WORD glyphs[kCount] = {};
  if (::GetGlyphIndicesW(dc.get(), sample, kCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return false;
  for (WORD g : glyphs)
    if (g == 0xFFFF) return false;
  return true;
}

// Common faces with Chinese and Latin glyphs, tried before the slow walk
// through every installed face.
constexpr const wchar_t* kLikelyFaces[] = {L"Microsoft YaHei", L"SimSun", L"SimHei", L"WenQuanYi Micro Hei",
                                           L"Noto Sans CJK SC", L"Source Han Sans SC"};

std::wstring ChineseFallback() {
  for (const wchar_t* face : kLikelyFaces)
    if (FaceExists(face) && ShowsTheWindowsTexts(face)) return face;
  Gdiplus::InstalledFontCollection installed;
  int count = installed.GetFamilyCount();
  std::vector<Gdiplus::FontFamily> families(count > 0 ? count : 0);
  int found = 0;
  if (count > 0) installed.GetFamilies(count, families.data(), &found);
  for (int i = 0; i < found; ++i) {
    wchar_t name[LF_FACESIZE] = {};
    if (families[i].GetFamilyName(name) == Gdiplus::Ok && ShowsTheWindowsTexts(name)) return name;
  }
  return L"Arial";
}

std::wstring DefaultFace() {
  for (const wchar_t* face : kDefaultFaces)
    if (FaceExists(face)) return face;
  return ChineseFallback();
}

}  // namespace

std::wstring ResolveFace(const wchar_t* face) {
  static const std::wstring defaultFace = DefaultFace();
  if (!face || std::wcscmp(face, kDefaultFaces[0]) == 0) return defaultFace;
  return FaceExists(face) ? std::wstring(face) : defaultFace;
}

const TextFont& FontCache::Get(const FontDescriptor& description) {
  TextFont& f = fonts_[&description];
  if (!f.font) {
    std::wstring face = ResolveFace(description.face);
    f.family = std::make_unique<Gdiplus::FontFamily>(face.c_str());
    f.size = description.size < 1 ? 12.0f : static_cast<float>(description.size);
    f.thickened = (description.style & kBold) && (!description.face || face != description.face);
    f.style = description.style & 15 & (f.thickened ? ~kBold : 15);
    f.font = std::make_unique<Gdiplus::Font>(f.family.get(), f.size, f.style, Gdiplus::UnitPixel);
  }
  return f;
}

}  // namespace kit
