#pragma once
// Screenshots as 32-bit BGRA pixels, read by the test and saved as PNG for a person.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// GDI+ for the whole test program: started on first use, shut down at exit.
bool StartGdiplus();

struct Color {
  uint8_t r, g, b;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};
// Each channel within `tolerance` of the other's.
bool ColorNear(Color a, Color b, int tolerance);

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), bgra_(size_t(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return bgra_.empty(); }
  // 0xAARRGGBB as stored in memory (B, G, R, A bytes).
  uint32_t Raw(int x, int y) const { return bgra_[size_t(y) * width_ + x]; }
  Color Pixel(int x, int y) const;
  uint32_t* Data() { return bgra_.data(); }
  const uint32_t* Data() const { return bgra_.data(); }
  // Pixels whose colour differs by more than `tolerance` in some channel; images of equal size.
  int CountDifferent(const Image& other, int tolerance) const;
  // Saves a PNG through GDI+'s encoder; false on failure.
  bool SavePng(const std::wstring& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> bgra_;
};

// What the screen shows in `rect` (screen coordinates), layered windows included.
Image CaptureScreenRect(const RECT& rect);
// What the screen shows where the window is (the window's own rectangle).
Image CaptureWindow(HWND window);

// Saves the image next to the test program, as <name>.png, and returns the path:
// for a person to look at when a pixel check fails.
std::wstring SaveForPerson(const Image& image, const std::wstring& name);

}  // namespace driver
