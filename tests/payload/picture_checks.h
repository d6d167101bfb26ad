#pragma once
// Checks of the embedded pictures' formats, shared by the payload tests.
#include <cstdint>
#include <string>

struct JpegFacts {
  bool baseline = false;  // SOI, JFIF APP0 first, one SOF0 of 8-bit samples and three components, EOI at the end
  int width = 0, height = 0;
  std::string problem;     // why it is not, when it is not
};
JpegFacts ReadJpegHeaders(const uint8_t* bytes, uint32_t length);

// Width and height as GDI+ decodes the picture; 0 x 0 when it cannot.
struct DecodedSize {
  unsigned width = 0, height = 0;
};
DecodedSize DecodeWithGdiplus(const uint8_t* bytes, uint32_t length);
