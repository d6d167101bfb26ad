// Resizing by the kit's own filter: shrinking averages what each output
// pixel covers, enlarging is bilinear with mirrored edges. One table of cases,
// checked both over plain pixel rows and through GDI+ bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/gdiplus_session.h"
#include "kit/locked_pixels.h"
#include "kit/pictures.h"
#include "kit/resize_filter.h"

namespace kit {
namespace {

using Pixels = std::vector<uint32_t>;  // 0xAARRGGBB, premultiplied, row after row

// Each channel within one step of what is wanted: weights are rounded.
::testing::AssertionResult Near(uint32_t got, uint32_t want) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 1)
      return ::testing::AssertionFailure() << std::hex << "0x" << got << " for 0x" << want;
  return ::testing::AssertionSuccess();
}

struct ResizeCase {
  const char* name;
  int inWidth, inHeight;
  Pixels in;
  int outWidth, outHeight;
  Pixels out;
};

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000,
                   kWhite = 0xFFFFFFFF;

const ResizeCase kResizeCases[] = {
    {"ShrinkByHalf", 4, 1, {kRed, kRed, kBlue, kBlue}, 2, 1, {kRed, kBlue}},
    // Each output pixel covers one and a half input pixels.
    {"ShrinkByAThird", 3, 1, {kRed, kGreen, kBlue}, 2, 1, {0xFFAA5500, 0xFF0055AA}},
    {"EnlargeTwice", 2, 1, {kBlack, kWhite}, 4, 1, {kBlack, 0xFF404040, 0xFFBFBFBF, kWhite}},
    {"EnlargeTwiceDown", 1, 2, {kBlack, kWhite}, 1, 4, {kBlack, 0xFF404040, 0xFFBFBFBF, kWhite}},
    {"SameSize", 2, 1, {0xFF102030, 0xFF405060}, 2, 1, {0xFF102030, 0xFF405060}},
    // Mirrored edges: one pixel enlarged stays that pixel everywhere.
    {"OnePixelToAStrip", 1, 1, {0x80402010}, 3, 2, Pixels(6, 0x80402010)},
    {"AStripToOnePixel", 4, 1, {0xFF000000, 0xFF000040, 0xFF000080, 0xFF0000C0}, 1, 1, {0xFF000060}},
    // Alpha is averaged like the colours: premultiplied stays premultiplied.
    {"TranslucentAndClear", 2, 1, {0x80808080, 0x00000000}, 1, 1, {0x40404040}},
    {"BothAxes", 2, 2, {kBlue, kGreen, kRed, kBlack}, 1, 1, {0xFF404040}},
    // Rows equal to the row above are narrowed once and weighed together.
    {"EqualRowsShrunk", 2, 4, {kRed, kGreen, kRed, kGreen, kRed, kGreen, kBlue, kBlue}, 1, 2, {0xFF808000, 0xFF404080}},
    {"EqualRowsEnlargedToTheMirroredEdge", 1, 3, {kBlack, kBlack, kWhite}, 1, 6,
     {kBlack, kBlack, kBlack, 0xFF404040, 0xFFBFBFBF, kWhite}},
    {"EqualRowsApart", 1, 3, {kRed, kBlue, kRed}, 1, 1, {0xFFAA0055}},
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class Resize : public ::testing::TestWithParam<ResizeCase> {};

// Both sides sit in wider rows whose spare pixels hold a marker: the filter
// reads and writes only within each row's width.
TEST_P(Resize, RowsGiveTheFilteredPixelsWithinTheRows) {
  const ResizeCase& c = GetParam();
  constexpr uint32_t kMarker = 0x5A5A5A5A;
  constexpr int kSpare = 3;
  Pixels in((c.inWidth + kSpare) * c.inHeight, kMarker), out((c.outWidth + kSpare) * c.outHeight, kMarker);
  PixelRows from{in.data(), c.inWidth, c.inHeight, c.inWidth + kSpare};
  PixelRows to{out.data(), c.outWidth, c.outHeight, c.outWidth + kSpare};
  for (int y = 0; y < c.inHeight; ++y)
    for (int x = 0; x < c.inWidth; ++x) from.Row(y)[x] = c.in[y * c.inWidth + x];

  ResizeRows(from, to);
  for (int y = 0; y < c.outHeight; ++y) {
    for (int x = 0; x < c.outWidth; ++x) EXPECT_TRUE(Near(to.Row(y)[x], c.out[y * c.outWidth + x])) << x << "," << y;
    for (int x = c.outWidth; x < c.outWidth + kSpare; ++x) EXPECT_EQ(to.Row(y)[x], kMarker) << x << "," << y;
  }
}

// The same through GDI+ bitmaps, their pixels written and read premultiplied
// as they are.
TEST_P(Resize, PicturesGiveTheFilteredPixels) {
  const ResizeCase& c = GetParam();
  ASSERT_TRUE(StartGdiplus());
  Gdiplus::Bitmap picture(c.inWidth, c.inHeight, PixelFormat32bppPARGB);
  {
    LockedPixels locked(picture, Gdiplus::ImageLockModeWrite);
    ASSERT_TRUE(locked);
    for (int y = 0; y < c.inHeight; ++y)
      for (int x = 0; x < c.inWidth; ++x) locked.rows().Row(y)[x] = c.in[y * c.inWidth + x];
  }

  auto resized = ResizePicture(picture, c.outWidth, c.outHeight);
  ASSERT_NE(resized, nullptr);
  ASSERT_EQ(resized->GetWidth(), static_cast<UINT>(c.outWidth));
  ASSERT_EQ(resized->GetHeight(), static_cast<UINT>(c.outHeight));
  LockedPixels locked(*resized, Gdiplus::ImageLockModeRead);
  ASSERT_TRUE(locked);
  for (int y = 0; y < c.outHeight; ++y)
    for (int x = 0; x < c.outWidth; ++x)
      EXPECT_TRUE(Near(locked.rows().Row(y)[x], c.out[y * c.outWidth + x])) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Kit, Resize, ::testing::ValuesIn(kResizeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Whatever the sizes, every output pixel takes whole weight from pixels that
// exist: no colour is lost or made up at any scale.
TEST(Filter, WeightsAddUpToOneFromPixelsInside) {
  for (int in : {1, 2, 3, 7, 100, 1215})
    for (int out : {1, 2, 3, 5, 171, 571, 1300}) {
      AxisFilter f = MakeAxisFilter(in, out);
      ASSERT_EQ(f.first.size(), static_cast<size_t>(out) + 1) << in << " to " << out;
      for (int o = 0; o < out; ++o) {
        int sum = 0;
        for (int t = f.first[o]; t < f.first[o + 1]; ++t) {
          ASSERT_GE(f.index[t], 0) << in << " to " << out;
          ASSERT_LT(f.index[t], in) << in << " to " << out;
          sum += f.weight[t];
        }
        ASSERT_EQ(sum, kWeightOne) << in << " to " << out << " at " << o;
      }
    }
}

TEST(Filter, AnEmptySideIsLeftAlone) {
  uint32_t pixel = kRed, target = kBlue;
  ResizeRows({&pixel, 1, 1, 1}, {&target, 0, 1, 1});
  ResizeRows({&pixel, 0, 1, 1}, {&target, 1, 1, 1});
  EXPECT_EQ(target, kBlue);
}

// A thin strip of a large picture, both ways: every pixel is the picture's
// colour, opaque, with nothing faded at the borders.
TEST(ResizedPicture, ThinStripsOfALargePictureKeepItsColourToTheEdges) {
  ASSERT_TRUE(StartGdiplus());
  Gdiplus::Bitmap large(300, 200, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&large);
    g.Clear(Gdiplus::Color(255, 20, 40, 60));
  }
  for (auto [w, h] : {std::pair{171, 2}, std::pair{2, 75}}) {
    auto strip = ResizePicture(large, w, h);
    ASSERT_NE(strip, nullptr);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Gdiplus::Color got;
        strip->GetPixel(x, y, &got);
        ASSERT_EQ(got.GetValue(), 0xFF14283Cu) << w << "x" << h << " at " << x << "," << y;
      }
  }
}

TEST(ResizedPicture, AnEmptySizeGivesNothing) {
  ASSERT_TRUE(StartGdiplus());
  Gdiplus::Bitmap in(1, 1, PixelFormat32bppPARGB);
  EXPECT_EQ(ResizePicture(in, 0, 1), nullptr);
  EXPECT_EQ(ResizePicture(in, 1, -1), nullptr);
}

}  // namespace
}  // namespace kit
