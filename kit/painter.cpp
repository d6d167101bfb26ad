/*
 * Draws the kit's pieces with GDI+: nine-slice pictures, clipped unscaled bitmaps, text and
 * rounded panels. Text builds a StringFormat from its layout and, in halo mode, first paints a
 * glow: the text drawn white on a padded layer, whose alpha is blurred and tinted with the effect
 * colour. It then draws the text either with DrawString or, for thickened fonts, as a filled and
 * outlined path placed by its own measurement.
 */
#include "kit/painter.h"

#include <algorithm>
#include <vector>

#include "kit/gdiplus_convert.h"
#include "kit/locked_pixels.h"

namespace kit {
namespace {

std::unique_ptr<Gdiplus::StringFormat> FormatFor(const TextLayout& layout) {
  // Typographic: no extra padding, so a caption fits a box as wide as its text.
  auto format = std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
  // Near and Centre map directly; any other value maps to Far.
  auto align = [](Align a) {
    return a == Align::Near ? Gdiplus::StringAlignmentNear
                            : a == Align::Centre ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentFar;
  };
  format->SetAlignment(align(layout.horizontal));
  format->SetLineAlignment(align(layout.vertical));
  // Without wrap the text stays on one line instead of breaking at the box's width.
  if (!layout.wrap) format->SetFormatFlags(format->GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap);
  format->SetTrimming(Gdiplus::StringTrimmingNone);
  return format;
}

// Box blur of a one-colour layer's alpha, three times: close to a gaussian.
void BlurAlpha(Gdiplus::Bitmap& layer, int radius, Argb colour) {
  int w = static_cast<int>(layer.GetWidth()), h = static_cast<int>(layer.GetHeight());
  LockedPixels locked(layer, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite);
  if (!locked) return;
  PixelRows pixels = locked.rows();
  // The alpha bytes are copied to ints so each pass reads unchanged neighbours; tmp holds the
  // horizontal result that the vertical pass reads.
  std::vector<int> alpha(static_cast<size_t>(w) * h), tmp(alpha.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[y * w + x] = static_cast<int>(pixels.Row(y)[x] >> 24);
  int span = 2 * radius + 1;
  // Three passes of span 2r+1 reach up to 3r pixels from the source on each side, which is why
  // PaintHalo pads its layer by 3r+1.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        // Clamping repeats the edge pixel, so every sum has span terms: with radius 2 at x = 0 it
        // adds alpha[0] three times, then alpha[1] and alpha[2].
        for (int k = -radius; k <= radius; ++k) sum += alpha[y * w + std::clamp(x + k, 0, w - 1)];
        tmp[y * w + x] = sum / span;
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += tmp[std::clamp(y + k, 0, h - 1) * w + x];
        alpha[y * w + x] = sum / span;
      }
  }
  // The effect's own alpha scales the doubled blur: blurred 100 with effect alpha 128 gives
  // min(255, 200) * 128 / 255 = 100.
  uint32_t effectAlpha = colour >> 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Doubled: a blurred outline alone is too faint to read as a glow.
      uint32_t a = std::min(255u, static_cast<uint32_t>(alpha[y * w + x]) * 2) * effectAlpha / 255;
      // Channels are premultiplied by the final alpha to match the PARGB layer: red 255 at a = 128
      // stores 128.
      uint32_t r = ((colour >> 16) & 255) * a / 255, gr = ((colour >> 8) & 255) * a / 255, b = (colour & 255) * a / 255;
      pixels.Row(y)[x] = a << 24 | r << 16 | gr << 8 | b;
    }
}

void PaintHalo(Gdiplus::Graphics& g, const std::wstring& text, Gdiplus::Font* font, const FontDescriptor& description,
               const Gdiplus::StringFormat& format, const Rect& box) {
  // An effect colour with zero alpha means no halo at all.
  if ((description.effect >> 24) == 0) return;
  // Blur 0 or 1 still gives radius 1; blur 6 gives radius 3 and pad 10.
  int radius = std::max(1, description.blur / 2);
  int pad = 3 * radius + 1;
  // The layer is larger than the box by pad on every side so the glow can spread past the text;
  // drawing it back at box minus pad puts the text over the box.
  Gdiplus::Bitmap layer(box.width + 2 * pad, box.height + 2 * pad, PixelFormat32bppPARGB);
  {
    // This Graphics is destroyed at the end of the block, before BlurAlpha locks the layer's bits.
    Gdiplus::Graphics lg(&layer);
    lg.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // Only the alpha of this white text is used: BlurAlpha rewrites every colour channel.
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, 255, 255, 255));
    Gdiplus::RectF where(static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(box.width),
                         static_cast<float>(box.height));
    lg.DrawString(text.c_str(), static_cast<INT>(text.size()), font, where, &format, &brush);
  }
  BlurAlpha(layer, radius, description.effect);
  g.DrawImage(&layer, box.left - pad, box.top - pad);
}

}  // namespace

void PaintNineSlice(Gdiplus::Graphics& g, Gdiplus::Bitmap* picture, const Rect& box, const Margins& m) {
  if (!picture || box.empty()) return;
  int pw = static_cast<int>(picture->GetWidth()), ph = static_cast<int>(picture->GetHeight());
  // Margins are capped at half the box so opposite corners never overlap, then at half the picture
  // so slices stay inside it: left 20, box width 30, picture width 16 gives l = 15, then 8.
  int l = std::min(m.left, box.width / 2), r = std::min(m.right, box.width / 2);
  int t = std::min(m.top, box.height / 2), b = std::min(m.bottom, box.height / 2);
  l = std::min(l, pw / 2), r = std::min(r, pw / 2), t = std::min(t, ph / 2), b = std::min(b, ph / 2);
  // Four edges per axis bound three columns and three rows; slice i runs from edge i to edge i + 1
  // on both source and destination.
  const int srcX[] = {0, l, pw - r, pw}, srcY[] = {0, t, ph - b, ph};
  const int dstX[] = {box.left, box.left + l, box.right() - r, box.right()};
  const int dstY[] = {box.top, box.top + t, box.bottom() - b, box.bottom()};
  Gdiplus::ImageAttributes attributes;
  // Scaled slices sample mirrored pixels past their borders instead of empty ones, which would
  // leave faint seams.
  attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Gdiplus::Rect dst(dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]);
      int sw = srcX[col + 1] - srcX[col], sh = srcY[row + 1] - srcY[row];
      // A zero margin or a box no larger than its corners leaves an empty column or row, which is
      // skipped.
      if (dst.Width <= 0 || dst.Height <= 0 || sw <= 0 || sh <= 0) continue;
      g.DrawImage(picture, dst, srcX[col], srcY[row], sw, sh, Gdiplus::UnitPixel, &attributes);
    }
}

void DrawUnscaled(Gdiplus::Graphics& g, Gdiplus::Bitmap* bitmap, int left, int top) {
  if (!bitmap) return;
  Gdiplus::Rect clip;
  g.GetClipBounds(&clip);
  Gdiplus::Rect shown(left, top, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()));
  // The source is offset by what the clip cut away: a bitmap at left 10 under a clip starting at x
  // 30 is read from x 20.
  if (!shown.Intersect(clip) || shown.IsEmptyArea()) return;
  g.DrawImage(bitmap, shown, shown.X - left, shown.Y - top, shown.Width, shown.Height, Gdiplus::UnitPixel);
}

void PaintText(Gdiplus::Graphics& g, const std::wstring& text, const TextFont& font, const FontDescriptor& description,
               Argb colour, const Rect& box, const TextLayout& layout) {
  if (text.empty()) return;
  auto format = FormatFor(layout);
  // The halo is painted first so the text lies on top of it.
  if (description.renderMode == kHaloRenderMode) PaintHalo(g, text, font.font.get(), description, *format, box);
  // Render modes 0 to 5 are used as the GDI+ TextRenderingHint itself; any other value falls back
  // to antialiasing.
  int mode = description.renderMode >= 0 && description.renderMode <= 5 ? description.renderMode : Gdiplus::TextRenderingHintAntiAlias;
  g.SetTextRenderingHint(static_cast<Gdiplus::TextRenderingHint>(mode));
  // Text alpha is clamped to 0..254, so the text is never drawn fully opaque.
  uint32_t alpha = static_cast<uint32_t>(std::clamp(description.textAlpha, 0, 254));
  // The colour's own alpha byte is dropped and replaced by the clamped text alpha.
  Gdiplus::SolidBrush brush(ToColor(WithAlpha(alpha, colour & 0xFFFFFF)));
  Gdiplus::RectF where(static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
                       static_cast<float>(box.height));
  if (!font.thickened) {
    g.DrawString(text.c_str(), static_cast<INT>(text.size()), font.font.get(), where, format.get(), &brush);
    return;
  }
  // Paths ignore the vertical alignment here: place the measured lines ourselves.
  Gdiplus::RectF measured;
  g.MeasureString(text.c_str(), static_cast<INT>(text.size()), font.font.get(), where, format.get(), &measured);
  // Height is capped at the box, so text taller than the box starts at its top whatever the
  // alignment.
  float height = std::min(measured.Height, where.Height);
  // Box height 40 with measured 20: Centre moves Y down 10, Far moves it down 20.
  if (layout.vertical == Align::Centre) where.Y += (where.Height - height) / 2;
  if (layout.vertical == Align::Far) where.Y += where.Height - height;
  where.Height = height + 1;
  // Placement is already done above, so the path's lines start at the new top.
  format->SetLineAlignment(Gdiplus::StringAlignmentNear);
  Gdiplus::GraphicsPath path;
  path.AddString(text.c_str(), static_cast<INT>(text.size()), font.family.get(), font.style, font.size, where,
                 format.get());
  // The old smoothing mode is restored afterwards so later drawing on the same Graphics is
  // unaffected.
  Gdiplus::SmoothingMode old = g.GetSmoothingMode();
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  g.FillPath(&brush, &path);
  // The stroke is a twentieth of the font size, so a 20-unit font gets a 1-unit outline that
  // thickens its glyphs.
  Gdiplus::Pen outline(&brush, font.size / 20.0f);
  outline.SetLineJoin(Gdiplus::LineJoinRound);
  g.DrawPath(&outline, &path);
  g.SetSmoothingMode(old);
}

void PaintPanel(Gdiplus::Graphics& g, const Rect& box, const Skin& skin) {
  // The body colour, darkening to a deep grey at the bottom, and the rim colour.
  float radius = static_cast<float>(std::max(2, skin.margins.picture.left + skin.margins.panelCorner.left));
  // The half-pixel inset puts the 1-pixel rim on pixel centres inside the box.
  Gdiplus::RectF r(box.left + 0.5f, box.top + 0.5f, box.width - 1.0f, box.height - 1.0f);
  float d = radius * 2;
  Gdiplus::GraphicsPath path;
  // Four quarter arcs, clockwise from the top left corner; CloseFigure joins them with the
  // straight edges.
  path.AddArc(r.X, r.Y, d, d, 180, 90);
  path.AddArc(r.GetRight() - d, r.Y, d, d, 270, 90);
  path.AddArc(r.GetRight() - d, r.GetBottom() - d, d, d, 0, 90);
  path.AddArc(r.X, r.GetBottom() - d, d, d, 90, 90);
  path.CloseFigure();
  Gdiplus::SmoothingMode old = g.GetSmoothingMode();
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Color top = ToColor(skin.panel.body);
  // The bottom of the gradient keeps the body's alpha.
  Gdiplus::Color bottom(static_cast<BYTE>(skin.panel.body >> 24), 0x50, 0x50, 0x50);
  Gdiplus::LinearGradientBrush body(r, top, bottom, Gdiplus::LinearGradientModeVertical);
  g.FillPath(&body, &path);
  Gdiplus::Pen rim(ToColor(skin.panel.rim), 1.0f);
  g.DrawPath(&rim, &path);
  g.SetSmoothingMode(old);
}

}  // namespace kit
