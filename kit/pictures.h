#pragma once
// Pictures for the kit: PNG and JPEG bytes decoded by GDI+, and resized by
// the kit's own filter. GDI+ must be started (kit/gdiplus_session.h).
#include <cstddef>
#include <map>
#include <memory>

#include "kit/description.h"
#include "kit/gdiplus_headers.h"

namespace kit {

// A decoded PNG or JPEG as premultiplied 32-bit pixels, or null.
std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size);
// A copy of picture resized to exactly width by height, each axis on its
// own; null when either is empty.
std::unique_ptr<Gdiplus::Bitmap> ResizePicture(Gdiplus::Bitmap& picture, int width, int height);
// Both at once, without a full-size copy in between; null when it cannot decode.
std::unique_ptr<Gdiplus::Bitmap> DecodeResized(const void* bytes, size_t size, int width, int height);

// Skin pictures, decoded once.
class PictureCache {
 public:
  Gdiplus::Bitmap* Get(const Picture* picture);

 private:
  std::map<const Picture*, std::unique_ptr<Gdiplus::Bitmap>> pictures_;
};

}  // namespace kit
