#pragma once
// The one-line edit box as it is drawn: where each character lies, how far
// the line is scrolled, which character a point falls on, and the painting.
// Each character is measured once and the caret offsets are sums of those
// widths, brought up to date only from the first character that changed, so
// a keystroke costs the same at any length of text.
#include <map>
#include <string>
#include <vector>

#include "kit/description.h"
#include "kit/edit_text.h"
#include "kit/gdiplus_headers.h"

namespace kit {

constexpr int kEditInset = 4;

class EditBox {
 public:
  EditText& text() { return text_; }
  const EditText& text() const { return text_; }
  // x of the caret before each character and after the last, as last laid out.
  const std::vector<float>& offsets() const { return offsets_; }
  float scroll() const { return scroll_; }

  // Measures what changed since the last layout and keeps the caret in view
  // of a box `boxWidth` wide; scrolls back as far as the text allows.
  void Layout(Gdiplus::Graphics& g, Gdiplus::Font* font, int boxWidth);
  // The caret position nearest to x, counted from the box's left edge, on
  // the line as last laid out.
  size_t IndexAt(int x) const;
  // Draws only the characters that show in the box.
  void Paint(Gdiplus::Graphics& g, Gdiplus::Font* font, Argb colour, const Rect& box, bool showCaret) const;

 private:
  float Width(Gdiplus::Graphics& g, Gdiplus::Font* font, const std::wstring& character);
  float Advance(Gdiplus::Graphics& g, Gdiplus::Font* font, size_t at);

  EditText text_;
  float scroll_ = 0;
  std::wstring measured_;  // the text that offsets_ belong to
  std::vector<float> offsets_{0.0f};
  Gdiplus::Font* measuredWith_ = nullptr;
  std::map<std::wstring, float> advances_;  // widths by character or surrogate pair
};

}  // namespace kit
