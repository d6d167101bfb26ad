// The painter picks one skin picture per state: each control is painted into
// an off-screen bitmap from a skin whose state pictures are solid colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/control_painter.h"
#include "kit/gdiplus_session.h"
#include "tests/kit/kit_test_support.h"
#include "tests/kit/solid_bmp.h"

namespace kit {
namespace {

// Side of each solid picture and of the canvas; the sampled centre is pixel (4, 4).
constexpr int kSide = 8;

// 24-bit RGB values; PaintedCentre masks alpha away before comparing.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
// Declared before kPictures so these vectors exist when the spans below take pointers into them.
const std::vector<uint8_t> kFiles[] = {SolidBmp(kRed, kSide), SolidBmp(kGreen, kSide), SolidBmp(kBlue, kSide),
                                       SolidBmp(kYellow, kSide)};
const Picture kPictures[] = {{kFiles[0].data(), kFiles[0].data() + kFiles[0].size()},
                             {kFiles[1].data(), kFiles[1].data() + kFiles[1].size()},
                             {kFiles[2].data(), kFiles[2].data() + kFiles[2].size()},
                             {kFiles[3].data(), kFiles[3].data() + kFiles[3].size()}};
constexpr Margins kNoMargins{0, 0, 0, 0};
// By the cases below, slot 0 is the normal look, slot 1 hovered, slot 2 pressed, ticked or focused
// depending on the kind, and slot 3 a ticked check box under the pointer.
const Skin kFourStates{{&kPictures[0], &kPictures[1], &kPictures[2], &kPictures[3]}, nullptr, {kNoMargins, kNoMargins},
                       {}};
// Only a normal picture: every state falls back to it.
const Skin kNormalOnly{{&kPictures[0], nullptr, nullptr, nullptr}, nullptr, {kNoMargins, kNoMargins}, {}};

// Paints one control covering the whole canvas and returns the RGB of its centre pixel.
uint32_t PaintedCentre(Kind kind, const Skin& skin, ControlLook look) {
  const ControlDescription c = Row(1, kind, {0, 0, kSide, kSide}).Skinned(&skin);
  Gdiplus::Bitmap canvas(kSide, kSide, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&canvas);
    // Cleared to black, so a centre the painter left untouched reads 0, which is none of the four
    // state colours.
    g.Clear(Gdiplus::Color(255, 0, 0, 0));
    const std::wstring caption;
    ControlPainter painter(1);
    painter.Paint(g, SceneIndex{0}, {c, c.place, c.place, caption, look, nullptr, nullptr, false});
  }
  Gdiplus::Color pixel;
  canvas.GetPixel(kSide / 2, kSide / 2, &pixel);
  // Alpha is dropped so the result compares with the 24-bit constants.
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
  // With only the normal picture, hovered, pressed and ticked states all paint red.
  EXPECT_EQ(PaintedCentre(Kind::ButtonEx, kNormalOnly, {true, true, false, false}), kRed);
  EXPECT_EQ(PaintedCentre(Kind::ChoiceboxEx, kNormalOnly, {true, false, false, true}), kRed);
}

// A picture-less panel: its body colour shows at the top, not its rim's.
TEST(ControlPainter, PanelBodyComesFromTheBodyColour) {
  ASSERT_TRUE(StartGdiplus());
  // No pictures, so the panel is drawn only from its margins and two colours; the test expects the
  // first colour to show at the top.
  const Skin panel{{}, nullptr, {{5, 5, 5, 5}, {3, 3, 3, 3}}, {Opaque(0x20C020), Opaque(0xFF00FF)}};
  const ControlDescription c = Row(1, Kind::ShapeframeEx, {0, 0, 60, 60}).Skinned(&panel);
  Gdiplus::Bitmap canvas(60, 60, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&canvas);
    const std::wstring caption;
    ControlPainter painter(1);
    painter.Paint(g, SceneIndex{0}, {c, c.place, c.place, caption, {}, nullptr, nullptr, false});
  }
  Gdiplus::Color top;
  // Sampled at x=30, the middle of the width, and y=3, three rows below the top edge.
  canvas.GetPixel(30, 3, &top);
  // A tolerance of 12 per channel allows for blending at the edge.
  EXPECT_LT(std::abs(top.GetRed() - 0x20), 12);
  EXPECT_LT(std::abs(top.GetGreen() - 0xC0), 12);
  EXPECT_LT(std::abs(top.GetBlue() - 0x20), 12);
}

}  // namespace
}  // namespace kit
