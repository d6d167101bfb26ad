#pragma once
// Drawing pieces the kit builds its controls from: skin pictures stretched by
// their margins, texts with the descriptor's rendering, panels, the edit line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/fonts.h"
#include "kit/gdiplus.h"
#include "kit/description.h"

namespace kit {

// Skin pictures, decoded once.
class PictureCache {
 public:
  Gdiplus::Bitmap* Get(const Picture* picture);

 private:
  std::map<const Picture*, std::unique_ptr<Gdiplus::Bitmap>> pictures_;
};

Gdiplus::Rect ToGdi(const Rect& r);

// Corners keep their size, edges stretch along, the middle both ways.
void PaintStretched(Gdiplus::Graphics& g, Gdiplus::Bitmap* picture, const Rect& box, const Margins& margins);
void PaintText(Gdiplus::Graphics& g, const std::wstring& text, const TextFont& font, const FontDescriptor& description,
               Argb colour, const Rect& box, const TextLayout& layout);
// The picture-less panel skin: a translucent rounded panel from its colours.
void PaintPanel(Gdiplus::Graphics& g, const Rect& box, const Skin& skin);

// The edit line: x of the caret before each character and after the last.
std::vector<float> CaretOffsets(Gdiplus::Graphics& g, const std::wstring& text, Gdiplus::Font* font);
struct EditLine {
  const std::wstring& text;
  const std::vector<float>& offsets;
  size_t caret, selectionStart, selectionEnd;
  bool showCaret;
  float scroll;
};
constexpr int kEditInset = 4;
void PaintEditLine(Gdiplus::Graphics& g, const EditLine& line, Gdiplus::Font* font, Argb colour, const Rect& box);

}  // namespace kit
