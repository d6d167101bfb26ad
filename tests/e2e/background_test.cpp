// Every start draws one of the three background pictures at random.
#include <gtest/gtest.h>

#include <set>

#include "tests/driver/driver.h"

namespace {

using namespace driver;

TEST(Background, RepeatedStartsShowAllThreePicturesAndReleaseEveryCopy) {
  std::set<int> seen;
  std::set<uint32_t> cornerColours;
  // One in three per start: forty starts miss a picture with odds below 1e-6.
  for (int start = 0; start < 40 && seen.size() < 3; ++start) {
    InstallerRun run;
    HWND window = run.WaitForWindow();
    ASSERT_NE(window, nullptr);
    int k = ShownBackground(run.Trace());
    ASSERT_GE(k, 1) << run.Trace().Text();
    if (seen.insert(k).second) {
      // The picture is under the whole window: a point of bare background
      // differs from picture to picture.
      Image shot = CaptureWindow(window);
      cornerColours.insert(shot.Raw(300, 100) & 0xFFFFFF);
    }
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    auto code = run.Proc().WaitForExit();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0u);
    EXPECT_TRUE(run.Trace().Contains("end live-blocks 0")) << run.Trace().Text();
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(cornerColours.size(), seen.size());
}

}  // namespace
