// Every start draws one of the three background pictures at random.
#include <gtest/gtest.h>

#include <set>

#include "tests/driver/driver.h"
#include "tests/e2e/expected_background.h"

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
      // shows it, and differs from picture to picture. The first frame may
      // reach the screen a moment after the window shows.
      Image expected = flow::ExpectedBackground(k);
      ASSERT_FALSE(expected.Empty());
      Image shot;
      EXPECT_TRUE(WaitUntil([&] {
        shot = CaptureWindow(window);
        return shot.Width() == expected.Width() && shot.Height() == expected.Height() &&
               ColorNear(shot.Pixel(300, 100), expected.Pixel(300, 100), 4);
      })) << "picture " << k << ": " << Utf8FromWide(SaveForPerson(shot, L"background_" + std::to_wstring(k)));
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
