/*
 * Encodes an RGB image as a baseline JPEG by hand and can pad the result to an exact byte length.
 * EncodeJpeg scales the quantisation tables for the requested quality. It then writes SOI, the
 * JFIF APP0 header, optional comment padding, DQT, SOF0, DHT and SOS, converts each 8×8 tile to Y,
 * Cb and Cr, and passes each block through Dct::Forward and EncodeBlock. Huffman codes stream
 * through BitWriter into the same vector before EOI. The Huffman tables and DCT basis are function
 * statics built on first use and only read afterwards. EncodeJpegToLength relies on the padding
 * being the only part whose size differs between an unpadded and a padded run.
 */
#include "jpeg_encoder.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps zigzag position i to the row-major index within the 8×8 block; EncodeBlock and the DQT
// writer both read through it, so coefficients and table entries follow the same order.
const uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The example tables of the standard (natural order).
const uint8_t kLumaQuant[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const uint8_t kChromaQuant[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                  24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Counts of codes for each length from 1 to 16, with index 0 for length 1; both DC tables share
// kDcValues, the categories 0 to 11, and their counts each sum to 12.
const uint8_t kDcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kDcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
const uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The last count is 0x7d, so the counts sum to 162, the number of entries in kAcLumaValues; the
// chroma counts below likewise sum to 162.
const uint8_t kAcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
const uint8_t kAcLumaValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};
const uint8_t kAcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
const uint8_t kAcChromaValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};

// Builds the canonical code for a bits/values pair and stores it indexed by symbol, so the encoder
// reads code[symbol] and size[symbol] directly; symbols absent from values keep size 0.
struct HuffmanTable {
  const uint8_t* bits;
  const uint8_t* values;
  int valueCount;
  uint16_t code[256] = {};
  uint8_t size[256] = {};

  // Codes of one length are consecutive integers in the order of values, and moving to the next
  // length doubles the counter. With kDcLumaBits, no code has length 1, so next stays 0. Category
  // 0 gets 00, then next goes 1→2 and categories 1 to 5 get 010 to 110. Next then goes 7→14, and
  // category 6 gets 1110.
  HuffmanTable(const uint8_t* b, const uint8_t* v, int n) : bits(b), values(v), valueCount(n) {
    uint16_t next = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
      for (int i = 0; i < bits[length - 1]; ++i, ++k) {
        code[values[k]] = next++;
        size[values[k]] = static_cast<uint8_t>(length);
      }
      next <<= 1;
    }
  }
};

// Packs codes most significant bit first and emits each full byte at once, so at most seven bits
// wait in buffer_ between calls; with codes of at most 16 bits, no more than 23 bits are ever
// pending.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(uint32_t bits, int count) {
    // The mask keeps only the low count bits of the argument; bits shifted above filled_ have
    // already been written out.
    buffer_ = (buffer_ << count) | (bits & ((1u << count) - 1));
    filled_ += count;
    while (filled_ >= 8) {
      uint8_t byte = static_cast<uint8_t>(buffer_ >> (filled_ - 8));
      out_.push_back(byte);
      if (byte == 0xFF) out_.push_back(0x00);  // stuffed, so it is not read as a marker
      filled_ -= 8;
    }
  }
  void Flush() {
    // Fills the last partial byte with 1 bits, because 0x7F is masked down to 8 - filled_ bits; 3
    // pending bits get 11111 appended.
    if (filled_ > 0) Put(0x7F, 8 - filled_);  // the rest of the last byte is ones
  }

 private:
  std::vector<uint8_t>& out_;
  uint32_t buffer_ = 0;
  int filled_ = 0;
};

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

// The length field counts its own two bytes but not the marker, hence payload plus 2.
void PutMarker(std::vector<uint8_t>& out, uint8_t marker, uint32_t payloadLength) {
  out.push_back(0xFF);
  out.push_back(marker);
  PutU16(out, payloadLength + 2);
}

// Comment segments of exactly `total` bytes; every segment is 4 to 65537 bytes.
void PutPadding(std::vector<uint8_t>& out, uint32_t total) {
  static const char kFiller[] = "Vantorix preview ";
  // written keeps running across segments, so the filler text continues where the previous segment
  // stopped.
  uint32_t written = 0;
  // Requires total to be 0 or at least 4. Segments are capped at 65537 bytes and never leave a 1
  // to 3 byte remainder: a total of 65539 first tries 65537 with 2 left over, so the segment
  // shrinks to 65533 and a 6-byte segment follows.
  while (total > 0) {
    uint32_t segment = std::min<uint32_t>(total, 65537);
    if (total - segment > 0 && total - segment < 4) segment -= 4;
    PutMarker(out, 0xFE, segment - 4);
    for (uint32_t i = 0; i < segment - 4; ++i, ++written)
      out.push_back(static_cast<uint8_t>(kFiller[written % (sizeof kFiller - 1)]));
    total -= segment;
  }
}

// Applies the usual quality curve to a base table. Quality 25 gives scale 200, so 16 becomes
// (3200+50)/100 = 32. Quality 75 gives scale 50, so 16 becomes 8. Quality 100 gives scale 0, and
// every entry clamps to 1. The upper clamp keeps entries within one byte for 8-bit DQT tables.
void ScaledQuant(const uint8_t* base, int quality, uint8_t* out) {
  quality = std::clamp(quality, 1, 100);
  int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  for (int i = 0; i < 64; ++i) out[i] = static_cast<uint8_t>(std::clamp((base[i] * scale + 50) / 100, 1, 255));
}

// Writes one DHT table: class (0 DC, 1 AC) in the high nibble and id in the low nibble, then the
// 16 counts and the values, 17 + valueCount bytes in all.
void PutHuffman(std::vector<uint8_t>& out, int tableClass, int id, const HuffmanTable& t) {
  out.push_back(static_cast<uint8_t>(tableClass << 4 | id));
  out.insert(out.end(), t.bits, t.bits + 16);
  out.insert(out.end(), t.values, t.values + t.valueCount);
}

// Number of significant bits of |value|, 0 for zero; both 5 and -5 give 3. The result is the DC
// symbol itself and the low nibble of an AC symbol.
int Category(int value) {
  int magnitude = value < 0 ? -value : value;
  int bits = 0;
  while (magnitude) {
    ++bits;
    magnitude >>= 1;
  }
  return bits;
}

// Negative values are sent as value + 2^category - 1, the low bits of their one's complement: -5
// with category 3 gives 2 (010), while 5 is sent as 101.
uint32_t MagnitudeBits(int value, int category) {
  return static_cast<uint32_t>(value < 0 ? value + (1 << category) - 1 : value);
}

// Orthonormal 8-point DCT basis, c[u][x] = a(u)·cos((2x+1)uπ/16), with a(0) = √(1/8) and a(u) =
// 1/2 otherwise, applied separably. A flat level-shifted block of value s gives DC 8s and zero AC;
// all-255 pixels give 8·127 = 1016.
struct Dct {
  double c[8][8];
  Dct() {
    const double pi = std::acos(-1.0);
    for (int u = 0; u < 8; ++u)
      for (int x = 0; x < 8; ++x)
        c[u][x] = (u == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * u * pi / 16);
  }
  // 2-D forward DCT of a level-shifted block (natural order in and out).
  void Forward(const double* in, double* out) const {
    // The first pass turns each row into horizontal frequencies u. The second pass turns each
    // column of that result into vertical frequencies v, storing out[v*8+u].
    double rows[64];
    for (int y = 0; y < 8; ++y)
      for (int u = 0; u < 8; ++u) {
        double s = 0;
        for (int x = 0; x < 8; ++x) s += c[u][x] * in[y * 8 + x];
        rows[y * 8 + u] = s;
      }
    for (int u = 0; u < 8; ++u)
      for (int v = 0; v < 8; ++v) {
        double s = 0;
        for (int y = 0; y < 8; ++y) s += c[v][y] * rows[y * 8 + u];
        out[v * 8 + u] = s;
      }
  }
};

// Transforms, quantises and Huffman-codes one block, reading coefficients in zigzag order so that
// q[0] is DC. previousDc is the running DC of one component and is updated here, so callers keep
// one per component and encode blocks in scan order.
void EncodeBlock(BitWriter& bits, const Dct& dct, const double* samples, const uint8_t* quant,
                 const HuffmanTable& dc, const HuffmanTable& ac, int& previousDc) {
  double coefficients[64];
  dct.Forward(samples, coefficients);
  int q[64];
  for (int i = 0; i < 64; ++i) q[i] = static_cast<int>(std::lround(coefficients[kZigzag[i]] / quant[kZigzag[i]]));

  // DC is coded as the difference from the previous block of the same component, as a category
  // symbol followed by that many magnitude bits.
  int diff = q[0] - previousDc;
  previousDc = q[0];
  int category = Category(diff);
  bits.Put(dc.code[category], dc.size[category]);
  if (category) bits.Put(MagnitudeBits(diff, category), category);

  int run = 0;
  for (int i = 1; i < 64; ++i) {
    if (q[i] == 0) {
      ++run;
      continue;
    }
    // A run is split into ZRL symbols of 16 zeros only when a nonzero value follows. For example,
    // 20 zeros before a 3 give one ZRL, then symbol 0x42 (run 4, category 2) and the bits 11.
    while (run > 15) {
      bits.Put(ac.code[0xF0], ac.size[0xF0]);
      run -= 16;
    }
    int cat = Category(q[i]);
    int symbol = run << 4 | cat;
    bits.Put(ac.code[symbol], ac.size[symbol]);
    bits.Put(MagnitudeBits(q[i], cat), cat);
    run = 0;
  }
  // Trailing zeros become a single EOB; a block whose last coefficient is nonzero ends without
  // one.
  if (run > 0) bits.Put(ac.code[0x00], ac.size[0x00]);
}

}  // namespace

// Width and height are written into two-byte fields, and rgb is read as width·height·3 bytes.
std::vector<uint8_t> EncodeJpeg(const RgbImage& image, int quality, uint32_t padding) {
  static const HuffmanTable dcLuma(kDcLumaBits, kDcValues, 12), dcChroma(kDcChromaBits, kDcValues, 12);
  static const HuffmanTable acLuma(kAcLumaBits, kAcLumaValues, 162), acChroma(kAcChromaBits, kAcChromaValues, 162);
  static const Dct dct;
  uint8_t quant[2][64];
  ScaledQuant(kLumaQuant, quality, quant[0]);
  ScaledQuant(kChromaQuant, quality, quant[1]);

  std::vector<uint8_t> out = {0xFF, 0xD8};
  PutMarker(out, 0xE0, 14);
  // JFIF identifier with its terminating zero, version 1.01, aspect-ratio units, 1×1 density and
  // no thumbnail.
  const uint8_t jfif[14] = {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  out.insert(out.end(), jfif, jfif + 14);
  // The padding goes right after APP0, ahead of all tables and scan data, so it grows the file by
  // exactly padding bytes and leaves everything else identical.
  PutPadding(out, padding);

  // Two tables of 65 bytes each: one byte for 8-bit precision and the table id, then 64 entries in
  // zigzag order.
  PutMarker(out, 0xDB, 2 * 65);
  for (int t = 0; t < 2; ++t) {
    out.push_back(static_cast<uint8_t>(t));
    for (int i = 0; i < 64; ++i) out.push_back(quant[t][kZigzag[i]]);
  }

  PutMarker(out, 0xC0, 15);
  out.push_back(8);
  PutU16(out, image.height);
  PutU16(out, image.width);
  out.push_back(3);
  // Component id, 1×1 sampling and quantisation table for each component: Y uses table 0, while Cb
  // and Cr use table 1.
  const uint8_t components[9] = {1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
  out.insert(out.end(), components, components + 9);

  // Four 17-byte table headers, plus 12 values for each DC table and 162 for each AC table.
  PutMarker(out, 0xC4, 4 * 17 + 2 * 12 + 2 * 162);
  PutHuffman(out, 0, 0, dcLuma);
  PutHuffman(out, 1, 0, acLuma);
  PutHuffman(out, 0, 1, dcChroma);
  PutHuffman(out, 1, 1, acChroma);

  PutMarker(out, 0xDA, 10);
  // Three components with their DC/AC table selectors (Y 0/0, Cb and Cr 1/1), spectral range 0–63
  // and no successive approximation, as baseline requires.
  const uint8_t scan[10] = {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
  out.insert(out.end(), scan, scan + 10);

  BitWriter bits(out);
  int previousDc[3] = {0, 0, 0};
  double blocks[3][64];
  // Without subsampling, each MCU is one block each of Y, Cb and Cr in scan-header order; MCUs run
  // left to right, top to bottom.
  for (int by = 0; by < image.height; by += 8) {
    for (int bx = 0; bx < image.width; bx += 8) {
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          // Edge blocks repeat the last row and column.
          int sx = std::min(bx + x, image.width - 1), sy = std::min(by + y, image.height - 1);
          const uint8_t* p = &image.rgb[(static_cast<size_t>(sy) * image.width + sx) * 3];
          double r = p[0], g = p[1], b = p[2];
          // Y is level-shifted by 128 here. Cb and Cr leave out their +128 offset because the
          // level shift would only remove it again.
          blocks[0][y * 8 + x] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
          blocks[1][y * 8 + x] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          blocks[2][y * 8 + x] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
      }
      EncodeBlock(bits, dct, blocks[0], quant[0], dcLuma, acLuma, previousDc[0]);
      EncodeBlock(bits, dct, blocks[1], quant[1], dcChroma, acChroma, previousDc[1]);
      EncodeBlock(bits, dct, blocks[2], quant[1], dcChroma, acChroma, previousDc[2]);
    }
  }
  // Flush comes before EOI so the last partial byte lands inside the scan data.
  bits.Flush();
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

// Tries qualities from 92 down to 5 and keeps the first whose unpadded size fits. A gap of 1 to 3
// bytes cannot be filled by a segment, so that quality is skipped. The padded re-encode is exactly
// plain.size() + padding long, because only the comment segments differ.
std::vector<uint8_t> EncodeJpegToLength(const RgbImage& image, uint32_t length) {
  for (int quality = 92; quality >= 5; --quality) {
    std::vector<uint8_t> plain = EncodeJpeg(image, quality, 0);
    if (plain.size() > length) continue;
    uint32_t padding = length - static_cast<uint32_t>(plain.size());
    if (padding > 0 && padding < 4) continue;  // no segment is that small
    return padding ? EncodeJpeg(image, quality, padding) : plain;
  }
  return {};
}
