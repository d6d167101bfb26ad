#pragma once
// A solid side x side 24-bit BMP file, which GDI+ decodes like a PNG.
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> SolidBmp(uint32_t rgb, int side) {
  const uint32_t rowBytes = (side * 3 + 3) & ~3u, pixels = rowBytes * side, size = 54 + pixels;
  std::vector<uint8_t> file(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, side);
  put32(22, side);
  file[26] = 1;   // planes
  file[28] = 24;  // bits per pixel
  put32(34, pixels);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      size_t at = 54 + y * rowBytes + x * 3;
      file[at] = rgb & 0xFF, file[at + 1] = (rgb >> 8) & 0xFF, file[at + 2] = (rgb >> 16) & 0xFF;
    }
  return file;
}
