/*
 * Decides which face a font descriptor is drawn with and builds its GDI+ font once per descriptor.
 * A missing or default face falls back to the first installed default face. Failing that, it takes
 * a face whose glyphs cover every printed character of the window's texts, searched among common
 * faces first and then among all installed families, and finally Arial. The default choice is
 * remembered per set of texts, so the slow search runs once for each.
 */
#include "kit/fonts.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <vector>

#include "runtime/handle.h"

namespace kit {
namespace {

constexpr const wchar_t* kDefaultFaces[] = {L"微软雅黑", L"宋体", L"黑体"};

bool FaceExists(const wchar_t* face) {
  Gdiplus::FontFamily family(face);
  return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

// Every character, Chinese and Latin both: a Chinese-only fallback face shows
// Latin as boxes.
bool ShowsEveryCharacter(const wchar_t* face, const std::wstring& characters) {
  LOGFONTW lf{};
  lf.lfHeight = -16;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  UniqueGdiObject font(::CreateFontIndirectW(&lf));
  ScreenDc dc(::GetDC(nullptr));
  if (!font || !dc) return false;
  SelectedObject selected(dc.get(), font.get());
  std::vector<WORD> glyphs(characters.size());
  // A 16-pixel GDI font is enough to ask which glyphs exist. GGI_MARK_NONEXISTING_GLYPHS marks
  // each missing one as 0xFFFF, and an empty set of characters passes.
  if (!characters.empty() && ::GetGlyphIndicesW(dc.get(), characters.c_str(), static_cast<int>(characters.size()),
                                                glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return false;
  return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

// Each printed character of the texts once: spaces and line breaks have no
// glyph to look for.
std::wstring DistinctCharacters(const std::wstring& texts) {
  std::wstring characters;
  for (wchar_t c : texts)
    if (c > L' ' && !std::iswspace(c)) characters += c;
  std::sort(characters.begin(), characters.end());
  // Sorting and then removing neighbours that repeat leaves each character once; for example "aba
  // b" gives "ab".
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

// Common faces with Chinese and Latin glyphs, tried before the slow walk
// through every installed face.
constexpr const wchar_t* kLikelyFaces[] = {L"Microsoft YaHei", L"SimSun", L"SimHei", L"WenQuanYi Micro Hei",
                                           L"Noto Sans CJK SC", L"Source Han Sans SC"};

std::wstring ChineseFallback(const std::wstring& characters) {
  for (const wchar_t* face : kLikelyFaces)
    if (FaceExists(face) && ShowsEveryCharacter(face, characters)) return face;
  Gdiplus::InstalledFontCollection installed;
  int count = installed.GetFamilyCount();
  std::vector<Gdiplus::FontFamily> families(count > 0 ? count : 0);
  int found = 0;
  if (count > 0) installed.GetFamilies(count, families.data(), &found);
  for (int i = 0; i < found; ++i) {
    wchar_t name[LF_FACESIZE] = {};
    if (families[i].GetFamilyName(name) == Gdiplus::Ok && ShowsEveryCharacter(name, characters)) return name;
  }
  return L"Arial";
}

std::wstring DefaultFace(const std::wstring& texts) {
  for (const wchar_t* face : kDefaultFaces)
    if (FaceExists(face)) return face;
  return ChineseFallback(DistinctCharacters(texts));
}

}  // namespace

std::wstring ResolveFace(const wchar_t* face, const std::wstring& texts) {
  // This map is static, so every FontCache shares it, keyed by the texts; windows with the same
  // captions reuse one search.
  static std::map<std::wstring, std::wstring> defaultFaces;  // by the texts it must show
  auto known = defaultFaces.find(texts);
  const std::wstring& defaultFace =
      known != defaultFaces.end() ? known->second : defaultFaces.emplace(texts, DefaultFace(texts)).first->second;
  // A descriptor that names the first default face takes the resolved default, which may be
  // another face.
  if (!face || std::wcscmp(face, kDefaultFaces[0]) == 0) return defaultFace;
  return FaceExists(face) ? std::wstring(face) : defaultFace;
}

const TextFont& FontCache::Get(const FontDescriptor& description) {
  TextFont& f = fonts_[&description];
  if (!f.font) {
    std::wstring face = ResolveFace(description.face, texts_);
    f.family = std::make_unique<Gdiplus::FontFamily>(face.c_str());
    f.size = description.size < 1 ? 12.0f : static_cast<float>(description.size);
    // Thickened only when bold was asked for and either no face was named or the face used differs
    // from the named one. For example, style 5 (bold, underline) with a null face is thickened and
    // its font keeps style 4.
    f.thickened = (description.style & kBold) && (!description.face || face != description.face);
    f.style = description.style & 15 & (f.thickened ? ~kBold : 15);
    f.font = std::make_unique<Gdiplus::Font>(f.family.get(), f.size, f.style, Gdiplus::UnitPixel);
  }
  return f;
}

}  // namespace kit
