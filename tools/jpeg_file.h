#pragma once
// The build's sample pictures as JPEG files of an exact length: baseline JFIF
// from libjpeg, filled up with comment segments.
#include <cstdint>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // row by row, three bytes a pixel
};

// The best quality whose file fits in `length` bytes, padded to exactly that
// length. Empty when even the lowest quality is too big.
std::vector<uint8_t> EncodeJpegToLength(const RgbImage& image, uint32_t length);
