#pragma once
// The kit's own resizing filter, over plain rows of 32-bit pixels. Each
// channel is filtered alike, so premultiplied pixels stay premultiplied.
#include <vector>

#include "kit/pixel_rows.h"

namespace kit {

// Weights are fixed-point: kWeightOne is a whole input pixel.
constexpr int kWeightShift = 14, kWeightOne = 1 << kWeightShift;

// How each output pixel of one axis is made from the input's. Shrinking, it
// is the average of the input pixels it covers, each weighed by how much of it
// is covered; enlarging, it is bilinear between its two nearest input pixels,
// with the edges mirrored so that border pixels keep their colour. The weights
// of each output pixel add up to exactly kWeightOne.
struct AxisFilter {
  std::vector<int> first{0};  // output o takes taps first[o] .. first[o + 1] - 1
  std::vector<int> index, weight;
};
AxisFilter MakeAxisFilter(int in, int out);

// Fills `to` with `from` resized to its size, each axis on its own: across
// first, then down. Nothing is done when either is empty.
void ResizeRows(const PixelRows& from, const PixelRows& to);

}  // namespace kit
