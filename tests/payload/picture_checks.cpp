/*
 * Checks an embedded JPEG in two separate ways. ReadJpegHeaders walks the marker segments from SOI
 * to the start of scan and reports whether the picture is a JFIF with one baseline 8-bit,
 * three-component frame, along with that frame's size. DecodeWithGdiplus has GDI+ decode the bytes
 * and reports the size it got, or 0 x 0. Neither function calls the other.
 */
#include "tests/payload/picture_checks.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cstring>
#include <memory>

#include "runtime/handle.h"
#include "tests/driver/screen.h"

JpegFacts ReadJpegHeaders(const uint8_t* b, uint32_t n) {
  JpegFacts facts;
  // fail stores the reason and returns a copy of facts, so every early return reports baseline as
  // false.
  auto fail = [&](const char* why) {
    facts.problem = why;
    return facts;
  };
  if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return fail("no SOI");
  if (b[n - 2] != 0xFF || b[n - 1] != 0xD9) return fail("no EOI at the end");
  uint32_t at = 2;
  bool first = true, sawFrame = false;
  while (at + 4 <= n) {
    if (b[at] != 0xFF) return fail("segment without marker");
    uint8_t marker = b[at + 1];
    // The length is big-endian and counts its own two bytes but not the marker, so a segment spans
    // 2 + size bytes from at. For example, FF E0 00 10 is an 18-byte APP0.
    uint32_t size = b[at + 2] << 8 | b[at + 3];
    if (at + 2 + size > n) return fail("segment runs past the end");
    const uint8_t* body = b + at + 4;
    if (first && (marker != 0xE0 || size < 16 || std::memcmp(body, "JFIF\0", 5) != 0))
      return fail("first segment is not a JFIF APP0");
    first = false;
    // C4, C8 and CC in this range are DHT, JPG and DAC rather than frames, so they pass; SOF1 to
    // SOF15 are rejected.
    if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return fail("a frame other than baseline");
    if (marker == 0xC0) {
      if (sawFrame) return fail("two frames");
      sawFrame = true;
      // SOF0 body: precision, then height and width as big-endian pairs, then the component count.
      if (body[0] != 8 || body[5] != 3) return fail("not 8-bit with three components");
      facts.height = body[1] << 8 | body[2];
      facts.width = body[3] << 8 | body[4];
    }
    if (marker == 0xDA) break;  // the entropy-coded data follows
    at += 2 + size;
  }
  if (!sawFrame) return fail("no SOF0 before the scan");
  facts.baseline = true;
  return facts;
}

DecodedSize DecodeWithGdiplus(const uint8_t* bytes, uint32_t length) {
  DecodedSize size;
  // 0 x 0 when GDI+ cannot be started.
  if (!driver::StartGdiplus()) return size;
  ComPtr<IStream> stream;
  *stream.put() = ::SHCreateMemStream(bytes, length);
  if (!stream) return size;
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream.get()));
  // Reading a pixel makes GDI+ decode the whole picture, not just its header.
  Gdiplus::Color pixel;
  // The size is filled only when the bitmap was built and its centre pixel could be read. A
  // picture whose header loads but whose data fails still gives 0 x 0.
  if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok &&
      bitmap->GetPixel(bitmap->GetWidth() / 2, bitmap->GetHeight() / 2, &pixel) == Gdiplus::Ok) {
    size.width = bitmap->GetWidth();
    size.height = bitmap->GetHeight();
  }
  return size;
}
