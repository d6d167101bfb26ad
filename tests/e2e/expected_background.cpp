/*
 * Builds the image a background picture should give the window: decodes its bytes with GDI+,
 * resized to the window, then copies every pixel's ARGB value into a row-major image; empty on
 * failure.
 */
#include "tests/e2e/expected_background.h"

#include "kit/gdiplus_session.h"
#include "kit/pictures.h"
#include "payload/background_pictures.h"

namespace flow {

driver::Image ExpectedBackground(int k) {
  driver::Image out;
  const ByteBlock* block = BackgroundPictureBlock(k);
  if (!block || !kit::StartGdiplus()) return out;
  auto resized = kit::DecodeResized(block->Bytes(), block->length, kWindowWidth, kWindowHeight);
  if (!resized) return out;
  out = driver::Image(kWindowWidth, kWindowHeight);
  for (int y = 0; y < kWindowHeight; ++y)
    for (int x = 0; x < kWindowWidth; ++x) {
      Gdiplus::Color c;
      resized->GetPixel(x, y, &c);
      // Row-major: pixel (2, 1) lands at 1 * 571 + 2 = 573.
      out.Data()[y * kWindowWidth + x] = c.GetValue();
    }
  return out;
}

}  // namespace flow
