#include "kit/edit_box.h"

#include <algorithm>
#include <memory>

#include "kit/gdiplus_convert.h"

namespace kit {
namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Typographic and unwrapped, with trailing spaces: widths then add up along the line.
std::unique_ptr<Gdiplus::StringFormat> LineFormat() {
  auto format = std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
  format->SetFormatFlags(format->GetFormatFlags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                         Gdiplus::StringFormatFlagsNoWrap);
  return format;
}

}  // namespace

// The width of a character (or of a surrogate pair) on its own, measured once.
float EditBox::Width(Gdiplus::Graphics& g, Gdiplus::Font* font, const std::wstring& character) {
  auto known = advances_.find(character);
  if (known != advances_.end()) return known->second;
  Gdiplus::RectF bounds;
  g.MeasureString(character.c_str(), static_cast<INT>(character.size()), font, Gdiplus::PointF(0, 0),
                  LineFormat().get(), &bounds);
  return advances_[character] = bounds.Width;
}

// What the character at `at` adds to the line. The second half of a surrogate
// pair adds what the pair has beyond its first half, as prefixes measure.
float EditBox::Advance(Gdiplus::Graphics& g, Gdiplus::Font* font, size_t at) {
  const std::wstring& t = text_.text();
  if (IsLowSurrogate(t[at]) && at > 0 && IsHighSurrogate(t[at - 1]))
    return Width(g, font, t.substr(at - 1, 2)) - Width(g, font, t.substr(at - 1, 1));
  return Width(g, font, t.substr(at, 1));
}

void EditBox::Layout(Gdiplus::Graphics& g, Gdiplus::Font* font, int boxWidth) {
  const std::wstring& t = text_.text();
  if (font != measuredWith_) {
    advances_.clear();
    measured_.clear();
    offsets_.assign(1, 0.0f);
    measuredWith_ = font;
  }
  // Offsets up to the first changed character stay; a pair is redone whole.
  size_t same = std::mismatch(t.begin(), t.begin() + std::min(t.size(), measured_.size()), measured_.begin()).first -
                t.begin();
  if (same > 0 && same < t.size() && IsLowSurrogate(t[same])) --same;
  if (same != t.size() || same != measured_.size()) {
    offsets_.resize(t.size() + 1);
    for (size_t i = same; i < t.size(); ++i) offsets_[i + 1] = offsets_[i] + Advance(g, font, i);
    measured_ = t;
  }
  float inner = static_cast<float>(boxWidth - 2 * kEditInset - 1);
  float caret = offsets_[text_.caret()], total = offsets_.back();
  if (caret - scroll_ > inner) scroll_ = caret - inner;
  if (caret < scroll_) scroll_ = caret;
  scroll_ = std::max(0.0f, std::min(scroll_, total - inner));
}

size_t EditBox::IndexAt(int x) const {
  float at = static_cast<float>(x - kEditInset) + scroll_;
  size_t best = 0;
  for (size_t i = 1; i < offsets_.size(); ++i)
    if (at >= (offsets_[i - 1] + offsets_[i]) / 2) best = i;
  return best;
}

void EditBox::Paint(Gdiplus::Graphics& g, Gdiplus::Font* font, Argb colour, const Rect& box, bool showCaret) const {
  Rect inner{box.left + kEditInset, box.top + 2, box.width - 2 * kEditInset, box.height - 4};
  Gdiplus::Region old;
  g.GetClip(&old);
  g.IntersectClip(ToGdi(inner));
  float x0 = inner.left - scroll_;
  float lineHeight = font->GetHeight(static_cast<Gdiplus::REAL>(96));
  float y0 = inner.top + (inner.height - lineHeight) / 2;
  size_t start = text_.SelectionStart(), end = text_.SelectionEnd();
  if (end > start) {
    Gdiplus::SolidBrush selection(ToColor(WithAlpha(60, 0x0088FF)));
    g.FillRectangle(&selection, x0 + offsets_[start], y0, offsets_[end] - offsets_[start], lineHeight);
  }
  // The characters from the last one that begins left of the box to the
  // first one that begins past it.
  const std::wstring& t = text_.text();
  auto from = std::upper_bound(offsets_.begin(), offsets_.end() - 1, scroll_);
  size_t first = from == offsets_.begin() ? 0 : static_cast<size_t>(from - offsets_.begin()) - 1;
  if (first > 0 && IsLowSurrogate(t[first])) --first;
  size_t last = static_cast<size_t>(std::upper_bound(offsets_.begin() + first, offsets_.end(), scroll_ + inner.width) -
                                    offsets_.begin());
  last = std::min(last, t.size());
  if (last < t.size() && IsLowSurrogate(t[last])) ++last;
  auto format = LineFormat();
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  Gdiplus::SolidBrush brush(ToColor(WithAlpha(254, colour & 0xFFFFFF)));
  if (last > first)
    g.DrawString(t.c_str() + first, static_cast<INT>(last - first), font, Gdiplus::PointF(x0 + offsets_[first], y0),
                 format.get(), &brush);
  if (showCaret) {
    Gdiplus::SolidBrush caret(ToColor(Opaque(0x000000)));
    g.FillRectangle(&caret, static_cast<float>(static_cast<int>(x0 + offsets_[text_.caret()])), y0, 1.0f, lineHeight);
  }
  g.SetClip(&old);
}

}  // namespace kit
