// The painter picks one skin picture per state: each control is painted into
// an off-screen bitmap from a skin whose state pictures are solid colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/control_painter.h"

namespace kit {
namespace {

constexpr int kSide = 8;

// A solid kSide x kSide 24-bit BMP file, which GDI+ decodes like a PNG.
std::vector<uint8_t> SolidBmp(uint32_t rgb) {
  const uint32_t rowBytes = (kSide * 3 + 3) & ~3u, pixels = rowBytes * kSide, size = 54 + pixels;
  std::vector<uint8_t> file(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, kSide);
  put32(22, kSide);
  file[26] = 1;   // planes
  file[28] = 24;  // bits per pixel
  put32(34, pixels);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      size_t at = 54 + y * rowBytes + x * 3;
      file[at] = rgb & 0xFF, file[at + 1] = (rgb >> 8) & 0xFF, file[at + 2] = (rgb >> 16) & 0xFF;
    }
  return file;
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
const std::vector<uint8_t> kFiles[] = {SolidBmp(kRed), SolidBmp(kGreen), SolidBmp(kBlue), SolidBmp(kYellow)};
const Picture kPictures[] = {{kFiles[0].data(), kFiles[0].data() + kFiles[0].size()},
                             {kFiles[1].data(), kFiles[1].data() + kFiles[1].size()},
                             {kFiles[2].data(), kFiles[2].data() + kFiles[2].size()},
                             {kFiles[3].data(), kFiles[3].data() + kFiles[3].size()}};
constexpr Margins kNoMargins{0, 0, 0, 0};
const Skin kFourStates{L"four", {&kPictures[0], &kPictures[1], &kPictures[2], &kPictures[3]}, nullptr,
                       {kNoMargins, kNoMargins}, {}};
// Only a normal picture: every state falls back to it.
const Skin kNormalOnly{L"normal", {&kPictures[0], nullptr, nullptr, nullptr}, nullptr, {kNoMargins, kNoMargins}, {}};

uint32_t PaintedCentre(Kind kind, const Skin& skin, ControlLook look) {
  const TextLayout layout{Align::Near, Align::Near, false};
  const ControlDescription c{1, kind, 0, {0, 0, kSide, kSide}, true, nullptr, nullptr, 0, layout, &skin, kNoExtras, kUnbound};
  Gdiplus::Bitmap canvas(kSide, kSide, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&canvas);
    g.Clear(Gdiplus::Color(255, 0, 0, 0));
    const std::wstring caption;
    ControlPainter painter(1);
    painter.Paint(g, 0, {c, c.place, c.place, caption, look, nullptr, nullptr, false});
  }
  Gdiplus::Color pixel;
  canvas.GetPixel(kSide / 2, kSide / 2, &pixel);
  return pixel.GetValue() & 0xFFFFFF;
}

struct Case {
  Kind kind;
  ControlLook look;  // hovered, pressed, focused, ticked
  uint32_t expected;
};

TEST(ControlPainter, PaintsThePictureOfEachState) {
  ASSERT_TRUE(StartGdiplus());
  const Case cases[] = {
      {Kind::ButtonEx, {false, false, false, false}, kRed},
      {Kind::ButtonEx, {true, false, false, false}, kGreen},
      {Kind::ButtonEx, {true, true, false, false}, kBlue},
      {Kind::ButtonEx, {false, false, true, true}, kRed},  // focus and ticks do not show on a button
      {Kind::SuperbuttonEx, {true, false, false, false}, kGreen},
      {Kind::SuperbuttonEx, {true, true, false, false}, kBlue},
      {Kind::ChoiceboxEx, {false, false, false, false}, kRed},
      {Kind::ChoiceboxEx, {true, false, false, false}, kGreen},
      {Kind::ChoiceboxEx, {false, false, false, true}, kBlue},
      {Kind::ChoiceboxEx, {true, true, false, true}, kYellow},  // pressed shows as hovered
      {Kind::EditboxEx, {false, false, false, false}, kRed},
      {Kind::EditboxEx, {true, false, false, false}, kGreen},
      {Kind::EditboxEx, {false, false, true, false}, kBlue},
      {Kind::EditboxEx, {true, false, true, false}, kBlue},  // focus wins over hover
  };
  for (const Case& c : cases) {
    const ControlLook& l = c.look;
    EXPECT_EQ(PaintedCentre(c.kind, kFourStates, c.look), c.expected)
        << static_cast<int>(c.kind) << " hovered " << l.hovered << " pressed " << l.pressed << " focused " << l.focused
        << " ticked " << l.ticked;
  }
  EXPECT_EQ(PaintedCentre(Kind::ButtonEx, kNormalOnly, {true, true, false, false}), kRed);
  EXPECT_EQ(PaintedCentre(Kind::ChoiceboxEx, kNormalOnly, {true, false, false, true}), kRed);
}

// A picture-less panel: its body colour shows at the top, whatever the other slots hold.
TEST(ControlPainter, PanelBodyComesFromTheBodySlot) {
  ASSERT_TRUE(StartGdiplus());
  Skin panel{L"panel", {}, nullptr, {{5, 5, 5, 5}, {3, 3, 3, 3}}, {}};
  for (Argb& colour : panel.colours) colour = Opaque(0xFF00FF);
  panel.colours[kSkinBody] = Opaque(0x20C020);
  const TextLayout layout{Align::Near, Align::Near, false};
  const ControlDescription c{1, Kind::ShapeframeEx, 0, {0, 0, 60, 60}, true, nullptr, nullptr, 0, layout, &panel,
                             kNoExtras, kUnbound};
  Gdiplus::Bitmap canvas(60, 60, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&canvas);
    const std::wstring caption;
    ControlPainter painter(1);
    painter.Paint(g, 0, {c, c.place, c.place, caption, {}, nullptr, nullptr, false});
  }
  Gdiplus::Color top;
  canvas.GetPixel(30, 3, &top);
  EXPECT_LT(std::abs(top.GetRed() - 0x20), 12);
  EXPECT_LT(std::abs(top.GetGreen() - 0xC0), 12);
  EXPECT_LT(std::abs(top.GetBlue() - 0x20), 12);
}

}  // namespace
}  // namespace kit
