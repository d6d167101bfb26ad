#pragma once
// Drawing pieces the kit builds its controls from: skin pictures drawn
// nine-slice by their margins, texts with the descriptor's rendering, panels.
#include <memory>
#include <string>

#include "kit/description.h"
#include "kit/fonts.h"
#include "kit/gdiplus_headers.h"

namespace kit {

// Nine-slice: corners keep their size, edges stretch along, the middle both ways.
void PaintNineSlice(Gdiplus::Graphics& g, Gdiplus::Bitmap* picture, const Rect& box, const Margins& margins);
// A transparent bitmap of width by height with `paint` drawn on it from (0, 0).
template <class Paint>
std::unique_ptr<Gdiplus::Bitmap> PaintedLayer(int width, int height, Paint paint) {
  auto layer = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
  if (layer->GetLastStatus() != Gdiplus::Ok) return nullptr;
  Gdiplus::Graphics g(layer.get());
  g.Clear(Gdiplus::Color(0, 0, 0, 0));
  paint(g);
  return layer;
}
// Draws a bitmap unscaled with its top left corner at (left, top), only the
// part inside the clip: drawing it whole costs as much however little shows.
void DrawUnscaled(Gdiplus::Graphics& g, Gdiplus::Bitmap* bitmap, int left, int top);
void PaintText(Gdiplus::Graphics& g, const std::wstring& text, const TextFont& font, const FontDescriptor& description,
               Argb colour, const Rect& box, const TextLayout& layout);
// The picture-less panel skin: a translucent rounded panel from its colours.
void PaintPanel(Gdiplus::Graphics& g, const Rect& box, const Skin& skin);

}  // namespace kit
