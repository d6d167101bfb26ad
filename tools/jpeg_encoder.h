#pragma once
// A small baseline JPEG encoder (JFIF, 8-bit, three components, no
// subsampling, the standard Huffman tables) for the build's sample pictures.
#include <cstdint>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // row by row, three bytes a pixel
};

// The whole file from SOI to EOI. `padding` bytes of comment segments are put
// after the JFIF header; it must be 0 or at least 4 (the smallest segment).
std::vector<uint8_t> EncodeJpeg(const RgbImage& image, int quality, uint32_t padding);

// Encodes at the best quality whose file fits in exactly `length` bytes once
// padded with comment segments. Empty when even the lowest quality is too big.
std::vector<uint8_t> EncodeJpegToLength(const RgbImage& image, uint32_t length);
