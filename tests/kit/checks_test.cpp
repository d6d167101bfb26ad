// The traced build names a failed GDI+ call and its status in the trace; a
// picture that decodes leaves nothing there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/gdiplus_session.h"
#include "kit/pictures.h"
#include "tests/kit/solid_bmp.h"
#include "tests/runtime/trace_capture.h"

namespace kit {
namespace {

TEST(FailedGdiplusCalls, BytesThatAreNoPictureNameTheStatusAPictureNothing) {
  ASSERT_TRUE(StartGdiplus());
  TraceCapture trace;
  const std::vector<uint8_t> picture = SolidBmp(0x3366CC, 4);
  EXPECT_NE(DecodePicture(picture.data(), picture.size()), nullptr);
  EXPECT_NE(DecodeResized(picture.data(), picture.size(), 2, 2), nullptr);
  EXPECT_TRUE(trace.Failures().empty()) << trace.Failures()[0];

  const std::string text = "no picture, only words";
  EXPECT_EQ(DecodePicture(text.data(), text.size()), nullptr);
  auto failures = trace.Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("failed decoded.GetLastStatus() at kit/pictures.cpp:", 0), 0u) << failures[0];
  EXPECT_NE(failures[0].find(": status "), std::string::npos) << failures[0];
  EXPECT_EQ(failures[0].find(" Ok"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace kit
