// The drawing surface takes a window's size, and refuses one that GDI+ could
// not address (the 64-bit system makes a DIB of up to 4 GB, GDI+ wraps at 2).
#include <gtest/gtest.h>

#include <utility>

#include "kit/gdiplus_session.h"
#include "kit/layered_surface.h"

namespace kit {
namespace {

TEST(LayeredSurface, TakesAWindowSizeAndRefusesOneTooLargeToDraw) {
  ASSERT_TRUE(StartGdiplus());
  LayeredSurface fits;
  ASSERT_TRUE(fits.Create(571, 375));
  EXPECT_EQ(fits.canvas()->GetWidth(), 571u);
  EXPECT_EQ(fits.canvas()->GetHeight(), 375u);
  for (auto [width, height] : {std::pair{30000, 30000}, std::pair{46341, 46341}}) {
    LayeredSurface tooLarge;
    EXPECT_FALSE(tooLarge.Create(width, height)) << width << " x " << height;
  }
}

}  // namespace
}  // namespace kit
