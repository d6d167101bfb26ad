#include "kit/pictures.h"

#include <shlwapi.h>

#include <cstdint>
#include <cstring>

#include "kit/gdiplus_check.h"
#include "kit/locked_pixels.h"
#include "kit/resize_filter.h"
#include "runtime/handle.h"

namespace kit {
namespace {

std::unique_ptr<Gdiplus::Bitmap> NewCanvas(int width, int height) {
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
  if (!VX_CHECK_GDIPLUS(bitmap->GetLastStatus())) return nullptr;
  return bitmap;
}

ComPtr<IStream> MemoryStream(const void* bytes, size_t size) {
  ComPtr<IStream> stream;
  if (bytes && size > 0 && size <= 0x7FFFFFFF)
    *stream.put() = ::SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
  return stream;
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  // The decoder reads from the stream for as long as it lives: copy the pixels
  // out so that nothing depends on the stream afterwards.
  Gdiplus::Bitmap decoded(stream.get());
  if (!VX_CHECK_GDIPLUS(decoded.GetLastStatus())) return nullptr;
  int width = static_cast<int>(decoded.GetWidth()), height = static_cast<int>(decoded.GetHeight());
  auto copy = NewCanvas(width, height);
  if (!copy) return nullptr;
  LockedPixels from(decoded, Gdiplus::ImageLockModeRead), to(*copy, Gdiplus::ImageLockModeWrite);
  if (!from || !to) return nullptr;
  PixelRows in = from.rows(), out = to.rows();
  for (int y = 0; y < height; ++y) std::memcpy(out.Row(y), in.Row(y), width * sizeof(uint32_t));
  return copy;
}

// GDI+'s own high-quality scaling is slow where it is done in plain code
// (Wine): the same tent filter in two passes is a fraction of its time.
std::unique_ptr<Gdiplus::Bitmap> ResizePicture(Gdiplus::Bitmap& picture, int width, int height) {
  if (width <= 0 || height <= 0 || picture.GetWidth() == 0 || picture.GetHeight() == 0) return nullptr;
  auto out = NewCanvas(width, height);
  if (!out) return nullptr;
  LockedPixels from(picture, Gdiplus::ImageLockModeRead), to(*out, Gdiplus::ImageLockModeWrite);
  if (!from || !to) return nullptr;
  ResizeRows(from.rows(), to.rows());
  return out;
}

std::unique_ptr<Gdiplus::Bitmap> DecodeResized(const void* bytes, size_t size, int width, int height) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  Gdiplus::Bitmap decoded(stream.get());
  if (!VX_CHECK_GDIPLUS(decoded.GetLastStatus())) return nullptr;
  return ResizePicture(decoded, width, height);
}

Gdiplus::Bitmap* PictureCache::Get(const Picture* picture) {
  if (!picture) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap>& decoded = pictures_[picture];
  if (!decoded) decoded = DecodePicture(picture->begin, picture->size());
  return decoded.get();
}

}  // namespace kit
