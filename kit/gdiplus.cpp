#include "kit/gdiplus.h"

#include <shlwapi.h>

#include "runtime/check.h"
#include "runtime/end.h"
#include "runtime/handle.h"

namespace kit {
namespace {

ULONG_PTR g_token = 0;

void ShutdownGdiplus() {
  if (g_token) Gdiplus::GdiplusShutdown(g_token);
  g_token = 0;
}

std::unique_ptr<Gdiplus::Bitmap> NewCanvas(int width, int height) {
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

ComPtr<IStream> MemoryStream(const void* bytes, size_t size) {
  ComPtr<IStream> stream;
  if (bytes && size > 0 && size <= 0x7FFFFFFF)
    *stream.put() = ::SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
  return stream;
}

}  // namespace

bool StartGdiplus() {
  if (g_token) return true;
  Gdiplus::GdiplusStartupInput input;
  if (!VX_CHECK(Gdiplus::GdiplusStartup(&g_token, &input, nullptr) == Gdiplus::Ok)) {
    g_token = 0;
    return false;
  }
  RegisterSupportLibraryEnd(ShutdownGdiplus);
  return true;
}

std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  // The decoder reads from the stream for as long as it lives: copy the pixels
  // out so that nothing depends on the stream afterwards.
  Gdiplus::Bitmap decoded(stream.get());
  if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
  int width = static_cast<int>(decoded.GetWidth()), height = static_cast<int>(decoded.GetHeight());
  auto copy = NewCanvas(width, height);
  if (!copy) return nullptr;
  Gdiplus::Graphics g(copy.get());
  g.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
  g.DrawImage(&decoded, 0, 0, width, height);
  return copy;
}

std::unique_ptr<Gdiplus::Bitmap> StretchPicture(Gdiplus::Bitmap& picture, int width, int height) {
  auto out = NewCanvas(width, height);
  if (!out) return nullptr;
  Gdiplus::Graphics g(out.get());
  g.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
  // Bilinear with prefiltering: as smooth as bicubic for a downscale, and quicker.
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
  g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  // Mirrored edges keep the border pixels from fading into transparency.
  Gdiplus::ImageAttributes attributes;
  attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  g.DrawImage(&picture, Gdiplus::Rect(0, 0, width, height), 0, 0, static_cast<INT>(picture.GetWidth()),
              static_cast<INT>(picture.GetHeight()), Gdiplus::UnitPixel, &attributes);
  return out;
}


std::unique_ptr<Gdiplus::Bitmap> DecodeStretched(const void* bytes, size_t size, int width, int height) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  Gdiplus::Bitmap decoded(stream.get());
  if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
  return StretchPicture(decoded, width, height);
}

}  // namespace kit
