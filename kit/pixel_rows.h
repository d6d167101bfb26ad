#pragma once
// Rows of 32-bit pixels in memory, as the kit's own pixel code reads them.
#include <cstddef>
#include <cstdint>

namespace kit {

// Row y starts `stride` pixels after row y - 1.
struct PixelRows {
  uint32_t* first;
  int width, height;
  ptrdiff_t stride;
  uint32_t* Row(int y) const { return first + y * stride; }
};

}  // namespace kit
