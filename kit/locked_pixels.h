#pragma once
// A bitmap's pixels, locked as premultiplied 32-bit values for as long as the
// owner lives.
#include "kit/gdiplus_headers.h"
#include "kit/pixel_rows.h"

namespace kit {

class LockedPixels {
 public:
  // mode: Gdiplus::ImageLockModeRead, ...Write, or both.
  LockedPixels(Gdiplus::Bitmap& bitmap, UINT mode);
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  ~LockedPixels();

  // False when GDI+ would not lock them.
  explicit operator bool() const { return locked_; }
  PixelRows rows() const;

 private:
  Gdiplus::Bitmap& bitmap_;
  Gdiplus::BitmapData data_{};
  bool locked_ = false;
};

}  // namespace kit
