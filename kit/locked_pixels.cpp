/*
 * Locks the whole bitmap in the constructor and unlocks it in the destructor, only if the lock
 * succeeded; rows() exposes the locked memory or an empty view.
 */
#include "kit/locked_pixels.h"

#include "kit/gdiplus_check.h"

namespace kit {

LockedPixels::LockedPixels(Gdiplus::Bitmap& bitmap, UINT mode) : bitmap_(bitmap) {
  Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
  locked_ = VX_CHECK_GDIPLUS(bitmap.LockBits(&all, mode, PixelFormat32bppPARGB, &data_));
}

LockedPixels::~LockedPixels() {
  if (locked_) bitmap_.UnlockBits(&data_);
}

PixelRows LockedPixels::rows() const {
  // A failed lock gives zero width and height, so loops over its rows run no times.
  if (!locked_) return {nullptr, 0, 0, 0};
  // A 32-bit row's stride is a whole number of pixels.
  return {static_cast<uint32_t*>(data_.Scan0), static_cast<int>(data_.Width), static_cast<int>(data_.Height),
          data_.Stride / static_cast<ptrdiff_t>(sizeof(uint32_t))};
}

}  // namespace kit
