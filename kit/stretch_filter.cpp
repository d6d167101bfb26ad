/*
 * Resizes rows of 32-bit pixels in two separable passes: across each input row, then down each
 * column of the narrowed rows. Both passes use tap tables from MakeAxisFilter. Each table gives
 * every output pixel a run of input indices and fixed-point weights.
 */
#include "kit/stretch_filter.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Reflects an index about both edges. With n = 4, -1 maps to 0, 4 to 3, and 5 to 2.
int Mirrored(int i, int n) {
  int period = 2 * n;
  i %= period;
  if (i < 0) i += period;
  return i < n ? i : period - 1 - i;
}

// One output pixel from the taps of o over the pixels at stride apart.
uint32_t Filtered(const AxisFilter& f, int o, const uint32_t* pixels, ptrdiff_t stride) {
  // Each sum starts at half a weight so that the final shift rounds to nearest instead of
  // truncating.
  uint32_t sum[4] = {kWeightOne / 2, kWeightOne / 2, kWeightOne / 2, kWeightOne / 2};
  for (int t = f.first[o]; t < f.first[o + 1]; ++t) {
    // The stride is 1 for the pass across a row and to.width for the pass down a column of
    // narrowed.
    uint32_t p = pixels[f.index[t] * stride];
    uint32_t w = static_cast<uint32_t>(f.weight[t]);
    for (int c = 0; c < 4; ++c) sum[c] += ((p >> (8 * c)) & 0xFF) * w;
  }
  return (sum[0] >> kWeightShift) | (sum[1] >> kWeightShift << 8) | (sum[2] >> kWeightShift << 16) |
         (sum[3] >> kWeightShift << 24);
}

}  // namespace

AxisFilter MakeAxisFilter(int in, int out) {
  AxisFilter f;
  // For example, in 10 and out 4 give a scale of 2.5, which shrinks. In 2 and out 4 give 0.5,
  // which enlarges.
  double scale = static_cast<double>(in) / out;
  bool shrinking = scale > 1;
  std::vector<double> w;
  for (int o = 0; o < out; ++o) {
    // Shrinking, with o = 1 and scale 2.5, the span 2.5 to 5 covers pixels 2 to 4 with weights
    // 0.5, 1 and 1 out of 2.5.
    double start = o * scale, end = start + scale, centre = (o + 0.5) * scale - 0.5;
    int lo = shrinking ? static_cast<int>(start) : static_cast<int>(std::floor(centre));
    // When shrinking, the clamp keeps the last tap inside the row. When enlarging, there are
    // always two taps, and either one may fall outside the row by one pixel.
    int hi = shrinking ? std::min(in - 1, static_cast<int>(std::ceil(end)) - 1) : lo + 1;
    w.clear();
    double sum = 0;
    for (int i = lo; i <= hi; ++i)
      sum += w.emplace_back(shrinking ? std::min<double>(i + 1, end) - std::max<double>(i, start)
                                      : 1 - std::fabs(i - centre));
    int total = 0;
    for (int i = lo; i <= hi; ++i) {
      // Mirroring only matters when enlarging. With in 2 and out 4, output 0 has its centre at
      // -0.25, so taps -1 and 0 both read pixel 0, with weights 0.25 and 0.75.
      f.index.push_back(Mirrored(i, in));
      total += f.weight.emplace_back(static_cast<int>(std::lround(w[i - lo] / sum * kWeightOne)));
    }
    // In the shrinking example, the rounded weights are 3277, 6554 and 6554, which total 16385.
    // The extra 1 comes off the middle tap, giving 6553.
    f.weight[f.first.back() + (hi - lo) / 2] += kWeightOne - total;  // rounding's remainder to the middle
    f.first.push_back(static_cast<int>(f.index.size()));
  }
  return f;
}

void StretchRows(const PixelRows& from, const PixelRows& to) {
  // With either side empty, nothing is written to `to`.
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  AxisFilter across = MakeAxisFilter(from.width, to.width), down = MakeAxisFilter(from.height, to.height);
  // Across into rows of the output's width, then down each column of those.
  std::vector<uint32_t> narrowed(static_cast<size_t>(to.width) * from.height);
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < to.width; ++x)
      narrowed[static_cast<size_t>(y) * to.width + x] = Filtered(across, x, from.Row(y), 1);
  for (int y = 0; y < to.height; ++y) {
    uint32_t* row = to.Row(y);
    // Column x of narrowed starts at element x and steps by the narrowed row width.
    for (int x = 0; x < to.width; ++x) row[x] = Filtered(down, y, narrowed.data() + x, to.width);
  }
}

}  // namespace kit
