#pragma once
// Drawing pieces the kit builds its controls from: skin pictures stretched by
// their margins, texts with the descriptor's rendering, panels.
#include <map>
#include <memory>
#include <string>

#include "kit/fonts.h"
#include "kit/description.h"
#include "kit/gdiplus_headers.h"

namespace kit {

// Skin pictures, decoded once.
class PictureCache {
 public:
  Gdiplus::Bitmap* Get(const Picture* picture);

 private:
  std::map<const Picture*, std::unique_ptr<Gdiplus::Bitmap>> pictures_;
};

Gdiplus::Color ToColor(Argb colour);
Gdiplus::Rect ToGdi(const Rect& r);

// Corners keep their size, edges stretch along, the middle both ways.
void PaintStretched(Gdiplus::Graphics& g, Gdiplus::Bitmap* picture, const Rect& box, const Margins& margins);
void PaintText(Gdiplus::Graphics& g, const std::wstring& text, const TextFont& font, const FontDescriptor& description,
               Argb colour, const Rect& box, const TextLayout& layout);
// The picture-less panel skin: a translucent rounded panel from its colours.
void PaintPanel(Gdiplus::Graphics& g, const Rect& box, const Skin& skin);

}  // namespace kit
