// Stretching by the kit's own filter: shrinking averages what each output
// pixel covers, enlarging is bilinear with mirrored edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/gdiplus.h"

namespace kit {
namespace {

using Row = std::vector<uint32_t>;  // 0xRRGGBB, opaque

std::unique_ptr<Gdiplus::Bitmap> OneRow(const Row& row) {
  auto b = std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(row.size()), 1, PixelFormat32bppPARGB);
  for (size_t x = 0; x < row.size(); ++x) b->SetPixel(static_cast<INT>(x), 0, Gdiplus::Color(0xFF000000 | row[x]));
  return b;
}

struct StretchCase {
  const char* name;
  Row in;
  Row out;
};

const StretchCase kCases[] = {
    {"ShrinkByHalf", {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF}, {0xFF0000, 0x0000FF}},
    // Each output pixel covers one and a half input pixels.
    {"ShrinkByAThird", {0xFF0000, 0x00FF00, 0x0000FF}, {0xAA5500, 0x0055AA}},
    {"EnlargeTwice", {0x000000, 0xFFFFFF}, {0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF}},
    {"SameSize", {0x102030, 0x405060}, {0x102030, 0x405060}},
};

class Stretch : public ::testing::TestWithParam<StretchCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGdiplus()); }
};

TEST_P(Stretch, GivesTheFilteredRow) {
  const StretchCase& c = GetParam();
  auto in = OneRow(c.in);
  auto out = StretchPicture(*in, static_cast<int>(c.out.size()), 1);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->GetWidth(), c.out.size());
  for (size_t x = 0; x < c.out.size(); ++x) {
    Gdiplus::Color got;
    out->GetPixel(static_cast<INT>(x), 0, &got);
    EXPECT_EQ(got.GetA(), 255) << "at " << x;
    for (int shift : {0, 8, 16})
      EXPECT_LE(std::abs(static_cast<int>((got.GetValue() >> shift) & 0xFF) - static_cast<int>((c.out[x] >> shift) & 0xFF)), 1)
          << "at " << x << ": " << std::hex << got.GetValue();
  }
}

INSTANTIATE_TEST_SUITE_P(Kit, Stretch, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A thin strip of a large picture, both ways: every pixel is the picture's
// colour, opaque, with nothing faded at the borders.
TEST(Stretch, ThinStripsOfALargePictureKeepItsColourToTheEdges) {
  ASSERT_TRUE(StartGdiplus());
  Gdiplus::Bitmap large(300, 200, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&large);
    g.Clear(Gdiplus::Color(255, 20, 40, 60));
  }
  for (auto [w, h] : {std::pair{171, 2}, std::pair{2, 75}}) {
    auto strip = StretchPicture(large, w, h);
    ASSERT_NE(strip, nullptr);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Gdiplus::Color got;
        strip->GetPixel(x, y, &got);
        ASSERT_EQ(got.GetValue(), 0xFF14283Cu) << w << "x" << h << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace kit
