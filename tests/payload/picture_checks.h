#pragma once
// Checks of the embedded files' formats, shared by the payload tests.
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

struct PeFacts {
  bool valid = false;  // "MZ", then "PE\0\0" at e_lfanew
  bool dll = false;
  bool gui = false;
  uint16_t machine = 0;
  uint32_t imageEnd = 0;  // where the last section's raw data ends
};
PeFacts ReadPeHeaders(const uint8_t* bytes, uint32_t length);
