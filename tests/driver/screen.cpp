/*
 * Captures screen areas with GDI into Image's top-down buffer of 32-bit pixels, compares pixels
 * channel by channel, and writes PNG files through GDI+. A capture copies the screen into a DIB
 * section selected into a memory DC, then copies the DIB's bits into the Image, whose rows are
 * `width` pixels apart. PNG saving starts GDI+ once for the program through a function-local
 * static session and looks up the PNG encoder on every save.
 */
#include "tests/driver/screen.h"

#include <objbase.h>
#include <gdiplus.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/handle.h"

namespace driver {

namespace {

// One start of GDI+, shut down when it goes.
class GdiplusSession {
 public:
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    // ok_ records success, so that the destructor shuts down only a session that actually started.
    ok_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusSession() {
    if (ok_) Gdiplus::GdiplusShutdown(token_);
  }
  bool Ok() const { return ok_; }

 private:
  ULONG_PTR token_ = 0;
  bool ok_ = false;
};

// The PNG encoder's class id, looked up among GDI+'s encoders.
bool PngEncoder(CLSID* clsid) {
  UINT count = 0, size = 0;
  // A size of 0 means there is no encoder information to read.
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  // The buffer holds the ImageCodecInfo array plus the strings it points to, so it is sized in
  // bytes, not by count.
  std::vector<unsigned char> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (wcscmp(codecs[i].MimeType, L"image/png") == 0) {
      *clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

bool StartGdiplus() {
  // The static is constructed on the first call and destroyed at program exit, so GDI+ starts at
  // most once.
  static GdiplusSession session;
  return session.Ok();
}

bool ColorNear(Color a, Color b, int tolerance) {
  // Example: (10,20,30) and (13,20,26) with tolerance 4 are near, because no channel differs by
  // more than 4.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

Color Image::Pixel(int x, int y) const {
  uint32_t v = Raw(x, y);
  // R sits in bits 16–23: 0xFF336699 gives r 0x33, g 0x66, b 0x99, and alpha is dropped.
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

int Image::CountDifferent(const Image& other, int tolerance) const {
  // Images of different sizes count every pixel of this image as different.
  if (other.width_ != width_ || other.height_ != height_) return width_ * height_;
  int different = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (!ColorNear(Pixel(x, y), other.Pixel(x, y), tolerance)) ++different;
  return different;
}

bool Image::SavePng(const std::wstring& path) const {
  if (Empty() || !StartGdiplus()) return false;
  CLSID png;
  if (!PngEncoder(&png)) return false;
  // Screen pixels carry no meaningful alpha: saved opaque.
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width_, height_, width_ * 4, PixelFormat32bppRGB,
                                                  reinterpret_cast<BYTE*>(const_cast<uint32_t*>(Data())));
  // The Bitmap reads the Image's own buffer in place, 4 bytes per pixel with rows width*4 bytes
  // apart; the 32bppRGB format ignores the top byte.
  return bitmap->Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

Image CaptureScreenRect(const RECT& rect) {
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // An empty or inverted rectangle gives an empty Image.
  if (width <= 0 || height <= 0) return {};
  ScreenDc screen(::GetDC(nullptr));
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  // 32 bits with BI_RGB gives the same 4 bytes per pixel that Image stores.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap dib(::CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib || !bits) return {};
  {
    SelectedObject selected(memory.get(), dib.get());
    // CAPTUREBLT: layered windows are part of what the screen shows.
    if (!::BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY | CAPTUREBLT))
      return {};
    ::GdiFlush();
  }
  Image image(width, height);
  // The size is computed in size_t: a 200×120 capture copies 96000 bytes.
  std::memcpy(image.Data(), bits, size_t(width) * height * 4);
  return image;
}

Image CaptureWindow(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return CaptureScreenRect(rect);
}

std::wstring SaveForPerson(const Image& image, const std::wstring& name) {
  wchar_t self[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, n);
  // Cutting after the last backslash keeps the folder: "C:\t\run.exe" with name "shot" becomes
  // "C:\t\shot.png".
  path.resize(path.rfind(L'\\') + 1);
  path += name + L".png";
  // An empty path tells the caller that the PNG was not written.
  return image.SavePng(path) ? path : std::wstring();
}

}  // namespace driver
