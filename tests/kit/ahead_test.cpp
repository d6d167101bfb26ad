// Work made ahead at start is handed over once; afterwards the same calls do
// the work themselves. Its own program, since a process starts ahead once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/gdiplus.h"
#include "tests/kit/solid_bmp.h"

namespace kit {
namespace {

bool g_alsoRan = false;
void MarkAlso() { g_alsoRan = true; }

void ExpectSolid(Gdiplus::Bitmap* b, UINT width, UINT height) {
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetWidth(), width);
  EXPECT_EQ(b->GetHeight(), height);
  Gdiplus::Color c;
  b->GetPixel(static_cast<INT>(width - 1), static_cast<INT>(height - 1), &c);
  EXPECT_EQ(c.GetValue(), 0xFF3366CCu);
}

TEST(Ahead, PicturesAreHandedOverOnceThenMadeAnew) {
  const std::vector<uint8_t> file = SolidBmp(0x3366CC, 8);
  const Picture picture{file.data(), file.data() + file.size()};
  StartAhead({{&picture, 0, 0}, {&picture, 4, 2}, {&picture, 4, 2}}, MarkAlso);
  ASSERT_TRUE(StartGdiplus());

  std::unique_ptr<Gdiplus::Bitmap> decoded = DecodePicture(file.data(), file.size());
  EXPECT_TRUE(g_alsoRan);
  ExpectSolid(decoded.get(), 8, 8);
  // Two stretches were made ahead, and a third is made now.
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<Gdiplus::Bitmap> stretched = StretchPicture(*decoded, 4, 2);
    ExpectSolid(stretched.get(), 4, 2);
  }
  // The picture decoded ahead was handed over: a second request decodes anew.
  std::unique_ptr<Gdiplus::Bitmap> again = DecodePicture(file.data(), file.size());
  ExpectSolid(again.get(), 8, 8);
}

}  // namespace
}  // namespace kit
