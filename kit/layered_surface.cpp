#include "kit/layered_surface.h"

#include <cstdint>

#include "runtime/check.h"

namespace kit {
namespace {

// GDI+ steps through the pixels with an int stride: on a surface of 2 GB or
// more it would wrap around and read outside it. Asked before the DIB is
// made, which would take those gigabytes first.
bool AddressableSurface(int width, int height) {
  bool fits = width > 0 && height > 0 && int64_t{width} * 4 * height <= INT32_MAX;
  if (!fits) ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return fits;
}

}  // namespace

bool LayeredSurface::Create(int width, int height) {
  if (!VX_CHECK(AddressableSurface(width, height))) return false;
  width_ = width;
  height_ = height;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows, as GDI+ expects
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dib_.reset(VX_CHECK(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
  dc_.reset(VX_CHECK(::CreateCompatibleDC(nullptr)));
  if (!dib_ || !dc_ || !bits) return false;
  selection_ = SelectedObject(dc_.get(), dib_.get());
  canvas_ = std::make_unique<Gdiplus::Bitmap>(width, height, width * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
  return canvas_->GetLastStatus() == Gdiplus::Ok;
}

void LayeredSurface::Present(HWND window, const Rect& area) const {
  SIZE size{width_, height_};
  POINT origin{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  RECT dirty{area.left, area.top, area.right(), area.bottom()};
  UPDATELAYEREDWINDOWINFO info{sizeof info, nullptr, nullptr, &size, dc_.get(), &origin, 0, &blend, ULW_ALPHA, &dirty};
  // The system copies only the changed rectangle; where it cannot, the whole.
  if (!::UpdateLayeredWindowIndirect(window, &info))
    VX_CHECK(::UpdateLayeredWindow(window, nullptr, nullptr, &size, dc_.get(), &origin, 0, &blend, ULW_ALPHA));
}

}  // namespace kit
