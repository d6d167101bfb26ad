#pragma once
// Fonts of the kit's descriptors, with the default font 1 and a fallback that
// always has Chinese glyphs, so no text shows as empty boxes.
#include <map>
#include <memory>
#include <string>

#include "kit/gdiplus.h"
#include "kit/spec.h"

namespace kit {

// The face a descriptor's face resolves to on this system. Null or "微软雅黑"
// take the first of "微软雅黑", "宋体", "黑体" that exists, then any installed
// face that has Chinese glyphs.
std::wstring ResolveFace(const wchar_t* face);

class FontCache {
 public:
  Gdiplus::Font* Get(const FontSpec& spec);

 private:
  std::map<const FontSpec*, std::unique_ptr<Gdiplus::Font>> fonts_;
};

}  // namespace kit
