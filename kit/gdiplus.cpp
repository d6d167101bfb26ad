// GDI+ for the kit. Sections: pixels and the stretching filter; decoding; the
// session; the kit's calls.
#include "kit/gdiplus.h"

#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/check.h"
#include "runtime/end.h"
#include "runtime/handle.h"
#include "runtime/trace.h"

namespace kit {
namespace {

std::unique_ptr<Gdiplus::Bitmap> NewCanvas(int width, int height) {
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

// A bitmap's pixels as premultiplied 32-bit values, for as long as this lives.
class LockedPixels {
 public:
  LockedPixels(Gdiplus::Bitmap& bitmap, UINT mode) : bitmap_(bitmap) {
    Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
    locked_ = bitmap.LockBits(&all, mode, PixelFormat32bppPARGB, &data_) == Gdiplus::Ok;
  }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  ~LockedPixels() {
    if (locked_) bitmap_.UnlockBits(&data_);
  }
  explicit operator bool() const { return locked_; }
  uint32_t* Row(int y) { return reinterpret_cast<uint32_t*>(static_cast<BYTE*>(data_.Scan0) + y * data_.Stride); }

 private:
  Gdiplus::Bitmap& bitmap_;
  Gdiplus::BitmapData data_{};
  bool locked_ = false;
};

// How each output pixel of one axis is made from the input's. Shrinking, it
// is the average of the input pixels it covers, each weighed by how much of it
// is covered; enlarging, it is bilinear between its two nearest input pixels,
// with the edges mirrored so that border pixels keep their colour. Weights are
// fixed-point and add up to exactly kOne per output pixel.
constexpr int kShift = 14, kOne = 1 << kShift;
struct AxisFilter {
  std::vector<int> first{0};  // output o takes taps first[o] .. first[o + 1] - 1
  std::vector<int> index, weight;
};

int Mirrored(int i, int n) {
  int period = 2 * n;
  i %= period;
  if (i < 0) i += period;
  return i < n ? i : period - 1 - i;
}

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
      total += f.weight.emplace_back(static_cast<int>(std::lround(w[i - lo] / sum * kOne)));
    }
    f.weight[f.first.back() + (hi - lo) / 2] += kOne - total;  // rounding's remainder to the middle
    f.first.push_back(static_cast<int>(f.index.size()));
  }
  return f;
}

// One output pixel from the taps of o over the pixels at stride apart.
uint32_t Filtered(const AxisFilter& f, int o, const uint32_t* pixels, int stride) {
  uint32_t sum[4] = {kOne / 2, kOne / 2, kOne / 2, kOne / 2};
  for (int t = f.first[o]; t < f.first[o + 1]; ++t) {
    uint32_t p = pixels[f.index[t] * stride];
    uint32_t w = static_cast<uint32_t>(f.weight[t]);
    for (int c = 0; c < 4; ++c) sum[c] += ((p >> (8 * c)) & 0xFF) * w;
  }
  return (sum[0] >> kShift) | (sum[1] >> kShift << 8) | (sum[2] >> kShift << 16) | (sum[3] >> kShift << 24);
}

// GDI+'s own high-quality scaling is slow where it is done in plain code
// (Wine): the same tent filter in two passes is a fraction of its time.
std::unique_ptr<Gdiplus::Bitmap> StretchNow(Gdiplus::Bitmap& picture, int width, int height) {
  int inWidth = static_cast<int>(picture.GetWidth()), inHeight = static_cast<int>(picture.GetHeight());
  if (width <= 0 || height <= 0 || inWidth <= 0 || inHeight <= 0) return nullptr;
  auto out = NewCanvas(width, height);
  if (!out) return nullptr;
  LockedPixels from(picture, Gdiplus::ImageLockModeRead), to(*out, Gdiplus::ImageLockModeWrite);
  if (!from || !to) return nullptr;
  AxisFilter across = MakeAxisFilter(inWidth, width), down = MakeAxisFilter(inHeight, height);
  // Across first, into rows of the output's width; then down each column.
  std::vector<uint32_t> narrowed(static_cast<size_t>(width) * inHeight);
  for (int y = 0; y < inHeight; ++y)
    for (int x = 0; x < width; ++x) narrowed[static_cast<size_t>(y) * width + x] = Filtered(across, x, from.Row(y), 1);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = to.Row(y);
    for (int x = 0; x < width; ++x) row[x] = Filtered(down, y, narrowed.data() + x, width);
  }
  return out;
}

ComPtr<IStream> MemoryStream(const void* bytes, size_t size) {
  ComPtr<IStream> stream;
  if (bytes && size > 0 && size <= 0x7FFFFFFF)
    *stream.put() = ::SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
  return stream;
}

std::unique_ptr<Gdiplus::Bitmap> DecodeNow(const void* bytes, size_t size) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  // The decoder reads from the stream for as long as it lives: copy the pixels
  // out so that nothing depends on the stream afterwards.
  Gdiplus::Bitmap decoded(stream.get());
  if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
  int width = static_cast<int>(decoded.GetWidth()), height = static_cast<int>(decoded.GetHeight());
  auto copy = NewCanvas(width, height);
  if (!copy) return nullptr;
  LockedPixels from(decoded, Gdiplus::ImageLockModeRead), to(*copy, Gdiplus::ImageLockModeWrite);
  if (!from || !to) return nullptr;
  for (int y = 0; y < height; ++y) std::memcpy(to.Row(y), from.Row(y), width * sizeof(uint32_t));
  return copy;
}

// ---- the session ----

ULONG_PTR g_token = 0;

bool StartSession() {
  Gdiplus::GdiplusStartupInput input;
  if (VX_CHECK(Gdiplus::GdiplusStartup(&g_token, &input, nullptr) == Gdiplus::Ok)) return true;
  g_token = 0;
  return false;
}

void ShutdownGdiplus() {
  if (g_token) Gdiplus::GdiplusShutdown(g_token);
  g_token = 0;
}

}  // namespace

bool StartGdiplus() {
  if (g_token) return true;
  if (!StartSession()) return false;
  RegisterSupportLibraryEnd(ShutdownGdiplus);
  return true;
}

std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size) { return DecodeNow(bytes, size); }

std::unique_ptr<Gdiplus::Bitmap> StretchPicture(Gdiplus::Bitmap& picture, int width, int height) {
  return StretchNow(picture, width, height);
}

std::unique_ptr<Gdiplus::Bitmap> DecodeStretched(const void* bytes, size_t size, int width, int height) {
  ComPtr<IStream> stream = MemoryStream(bytes, size);
  if (!stream) return nullptr;
  Gdiplus::Bitmap decoded(stream.get());
  if (decoded.GetLastStatus() != Gdiplus::Ok) return nullptr;
  return StretchNow(decoded, width, height);
}

}  // namespace kit
