#include "kit/resize_filter.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

int Mirrored(int i, int n) {
  int period = 2 * n;
  i %= period;
  if (i < 0) i += period;
  return i < n ? i : period - 1 - i;
}

// Sums of the four channels, each weighed; they start at half a weight so
// that the shift at the end rounds.
struct Sums {
  uint32_t c[4] = {kWeightOne / 2, kWeightOne / 2, kWeightOne / 2, kWeightOne / 2};
  void Add(uint32_t pixel, uint32_t weight) {
    for (int i = 0; i < 4; ++i) c[i] += ((pixel >> (8 * i)) & 0xFF) * weight;
  }
  uint32_t Pixel() const {
    return (c[0] >> kWeightShift) | (c[1] >> kWeightShift << 8) | (c[2] >> kWeightShift << 16) |
           (c[3] >> kWeightShift << 24);
  }
};

}  // namespace

AxisFilter MakeAxisFilter(int in, int out) {
  AxisFilter f;
  double scale = static_cast<double>(in) / out;
  bool shrinking = scale > 1;
  std::vector<double> w;
  for (int o = 0; o < out; ++o) {
    double start = o * scale, end = start + scale, centre = (o + 0.5) * scale - 0.5;
    int lo = shrinking ? static_cast<int>(start) : static_cast<int>(std::floor(centre));
    int hi = shrinking ? std::min(in - 1, static_cast<int>(std::ceil(end)) - 1) : lo + 1;
    w.clear();
    double sum = 0;
    for (int i = lo; i <= hi; ++i)
      sum += w.emplace_back(shrinking ? std::min<double>(i + 1, end) - std::max<double>(i, start)
                                      : 1 - std::fabs(i - centre));
    int total = 0;
    for (int i = lo; i <= hi; ++i) {
      f.index.push_back(Mirrored(i, in));
      total += f.weight.emplace_back(static_cast<int>(std::lround(w[i - lo] / sum * kWeightOne)));
    }
    f.weight[f.first.back() + (hi - lo) / 2] += kWeightOne - total;  // rounding's remainder to the middle
    f.first.push_back(static_cast<int>(f.index.size()));
  }
  return f;
}

void ResizeRows(const PixelRows& from, const PixelRows& to) {
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  AxisFilter across = MakeAxisFilter(from.width, to.width), down = MakeAxisFilter(from.height, to.height);
  // Across into rows of the output's width. A row equal to the one above it
  // narrows to the same row, made once: skins are often alike all the way
  // down (the frame strips' picture is one colour).
  std::vector<uint32_t> narrowed;
  narrowed.reserve(static_cast<size_t>(to.width) * from.height);
  std::vector<int> narrowedRow(from.height);  // which row of narrowed input row y gave
  for (int y = 0; y < from.height; ++y) {
    const uint32_t* in = from.Row(y);
    if (y > 0 && std::equal(in, in + from.width, from.Row(y - 1))) {
      narrowedRow[y] = narrowedRow[y - 1];
      continue;
    }
    narrowedRow[y] = static_cast<int>(narrowed.size() / to.width);
    narrowed.resize(narrowed.size() + to.width);
    uint32_t* out = narrowed.data() + narrowed.size() - to.width;
    for (int x = 0; x < to.width; ++x) {
      Sums sums;
      for (int t = across.first[x]; t < across.first[x + 1]; ++t)
        sums.Add(in[across.index[t]], static_cast<uint32_t>(across.weight[t]));
      out[x] = sums.Pixel();
    }
  }
  // Then down: each output row adds up whole rows of those, read in order, so
  // that what is read stays in the cache. Taps on the same narrowed row go
  // as one, with their weights added: the sums are exactly the same.
  std::vector<Sums> row(static_cast<size_t>(to.width));
  for (int y = 0; y < to.height; ++y) {
    std::fill(row.begin(), row.end(), Sums());
    for (int t = down.first[y]; t < down.first[y + 1];) {
      int source = narrowedRow[down.index[t]];
      uint32_t weight = 0;
      for (; t < down.first[y + 1] && narrowedRow[down.index[t]] == source; ++t)
        weight += static_cast<uint32_t>(down.weight[t]);
      const uint32_t* in = narrowed.data() + static_cast<size_t>(source) * to.width;
      for (int x = 0; x < to.width; ++x) row[x].Add(in[x], weight);
    }
    uint32_t* out = to.Row(y);
    for (int x = 0; x < to.width; ++x) out[x] = row[x].Pixel();
  }
}

}  // namespace kit
