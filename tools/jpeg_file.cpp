/*
 * Makes exact-length JPEG files with libjpeg. Encode sets up a Compressor for RGB input, starts
 * compression, inserts comment segments through WritePadding, writes the scanlines and copies out
 * the in-memory result. EncodeJpegToLength repeats this over falling qualities to find one whose
 * file can be padded to the requested size.
 */
#include "jpeg_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// A comment segment is its marker, a two-byte length and up to 65533 bytes.
constexpr uint32_t kSegmentOverhead = 4;
constexpr uint32_t kSegmentMaxText = 65533;

// Installed as libjpeg's error_exit, which must not return: it prints the library's message and
// ends the process.
[[noreturn]] void Abort(j_common_ptr info) {
  (*info->err->output_message)(info);
  std::exit(1);
}

// Comment segments of exactly `total` bytes (0, or at least one segment's
// overhead), with the same text on every run.
void WritePadding(jpeg_compress_struct& info, uint32_t total) {
  static const char kFiller[] = "Vantorix preview ";
  std::vector<JOCTET> text;
  while (total > 0) {
    // Segments are capped at 65537 bytes and never leave a 1 to 3 byte remainder, so 65539 becomes
    // a 65533-byte segment and a 6-byte one. Each segment's text restarts at the beginning of the
    // filler.
    uint32_t segment = std::min(total, kSegmentOverhead + kSegmentMaxText);
    if (total - segment > 0 && total - segment < kSegmentOverhead) segment -= kSegmentOverhead;
    text.resize(segment - kSegmentOverhead);
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<JOCTET>(kFiller[i % (sizeof kFiller - 1)]);
    jpeg_write_marker(&info, JPEG_COM, text.data(), static_cast<unsigned>(text.size()));
    total -= segment;
  }
}

// libjpeg's compressor, writing to memory that it allocates and this frees.
class Compressor {
 public:
  Compressor() {
    info_.err = jpeg_std_error(&errors_);
    errors_.error_exit = Abort;
    jpeg_create_compress(&info_);
    // With a null buffer, libjpeg allocates the output itself and sets buffer_ and size_ as it
    // writes; the destructor frees it.
    jpeg_mem_dest(&info_, &buffer_, &size_);
  }
  ~Compressor() {
    jpeg_destroy_compress(&info_);
    std::free(buffer_);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  jpeg_compress_struct& Info() { return info_; }
  // After jpeg_finish_compress.
  std::vector<uint8_t> Output() const { return {buffer_, buffer_ + size_}; }

 private:
  jpeg_compress_struct info_;
  jpeg_error_mgr errors_;
  unsigned char* buffer_ = nullptr;
  unsigned long size_ = 0;
};

std::vector<uint8_t> Encode(const RgbImage& image, int quality, uint32_t padding) {
  Compressor compressor;
  jpeg_compress_struct& info = compressor.Info();
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // in_color_space is set before jpeg_set_defaults, which picks its defaults from it.
  jpeg_set_defaults(&info);
  // force_baseline TRUE keeps every quantisation entry within 8 bits.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Markers written after jpeg_start_compress and before the first scanline follow the header
  // libjpeg has already written, so the padding does not change the rest of the file.
  WritePadding(info, padding);
  const size_t stride = static_cast<size_t>(image.width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(&image.rgb[info.next_scanline * stride]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return compressor.Output();
}

}  // namespace

std::vector<uint8_t> EncodeJpegToLength(const RgbImage& image, uint32_t length) {
  for (int quality = 92; quality >= 5; --quality) {
    std::vector<uint8_t> plain = Encode(image, quality, 0);
    if (plain.size() > length) continue;
    uint32_t padding = length - static_cast<uint32_t>(plain.size());
    // A gap of 1 to 3 bytes cannot hold a comment segment, so the next lower quality is tried.
    if (padding > 0 && padding < kSegmentOverhead) continue;
    return padding ? Encode(image, quality, padding) : plain;
  }
  return {};
}
