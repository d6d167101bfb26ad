#pragma once
// Fonts of the kit's descriptors, with the default font 1 and a fallback that
// always has Chinese glyphs, so no text shows as empty boxes.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "kit/description.h"
#include "kit/gdiplus_headers.h"

namespace kit {

// The face a descriptor's face resolves to on this system. Null or "微软雅黑"
// take the first of "微软雅黑", "宋体", "黑体" that exists, then any installed
// face that has a glyph for every character of `texts` (a window's captions).
std::wstring ResolveFace(const wchar_t* face, const std::wstring& texts = {});

// A descriptor's font on this system. A stand-in face has no bold of its own,
// and the bold that GDI+ makes up widens every character by a few pixels, so
// captions that fit with the named face would wrap; such text is drawn
// regular and thickened by an outline, which keeps its width.
struct TextFont {
  std::unique_ptr<Gdiplus::FontFamily> family;
  std::unique_ptr<Gdiplus::Font> font;  // without the bold when thickened
  int style;                            // as the font has it
  float size;
  bool thickened;
};

class FontCache {
 public:
  // `texts`: what the fonts are to show, for choosing a stand-in face.
  explicit FontCache(std::wstring texts = {}) : texts_(std::move(texts)) {}
  const TextFont& Get(const FontDescriptor& description);

 private:
  std::wstring texts_;
  std::map<const FontDescriptor*, TextFont> fonts_;
};

}  // namespace kit
