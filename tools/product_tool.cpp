// Host-side generator for the build's sample product and background pictures.
//   product_tool jpeg OUT LENGTH WIDTH HEIGHT (background N | preview N)
//   product_tool text OUT LENGTH (config | baby)
//   product_tool pad IN OUT LENGTH
// Every output is deterministic and exactly LENGTH bytes long.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jpeg_file.h"
#include "product_texts.h"
#include "scenes.h"

namespace {

// Prints to stderr and returns 1, which each command hands back as the exit code.
int Fail(const std::string& message) {
  std::fprintf(stderr, "product_tool: %s\n", message.c_str());
  return 1;
}

// Truncates any existing file; returns the stream state after writing, so a failed open or write
// gives false.
bool Save(const char* path, const void* bytes, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

// argv holds OUT, LENGTH, WIDTH, HEIGHT, KIND and N from index 2, and main has already checked the
// count. Seeds are 1000 + N for backgrounds and 2000 + N for previews, so reruns paint the same
// pixels.
int MakeJpeg(char** argv) {
  const char* out = argv[2];
  uint32_t length = std::strtoul(argv[3], nullptr, 10);
  int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
  std::string kind = argv[6];
  int number = std::atoi(argv[7]);
  RgbImage image;
  if (kind == "background") {
    static const Scene kScenes[3] = {Scene::Hills, Scene::Aurora, Scene::Bokeh};
    // Backgrounds 1 to 3 select the hills, aurora and bokeh scenes, each with its own palette and
    // seed.
    if (number < 1 || number > 3) return Fail("background number must be 1 to 3");
    image = PaintScene(kScenes[number - 1], width, height, BackgroundPalette(number), 1000u + number);
  } else if (kind == "preview") {
    image = PaintScene(PreviewScene(number), width, height, PreviewPalette(number), 2000u + number);
  } else {
    return Fail("unknown picture kind " + kind);
  }
  std::vector<uint8_t> jpeg = EncodeJpegToLength(image, length);
  // EncodeJpegToLength returns an empty vector when no quality fits, which fails this size check.
  if (jpeg.size() != length) return Fail(std::string("cannot fit a picture into ") + argv[3] + " bytes: " + out);
  return Save(out, jpeg.data(), jpeg.size()) ? 0 : Fail(std::string("cannot write ") + out);
}

int MakeText(char** argv) {
  uint32_t length = std::strtoul(argv[3], nullptr, 10);
  std::string kind = argv[4];
  std::string text;
  try {
    // Any kind other than config produces the other text; a length too small for the text throws,
    // and the error is reported here.
    text = kind == "config" ? ConfigText(length) : BabyText(length);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return Save(argv[2], text.data(), text.size()) ? 0 : Fail(std::string("cannot write ") + argv[2]);
}

// The program image followed by zero bytes; Windows loads only the image.
int Pad(char** argv) {
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) return Fail(std::string("cannot read ") + argv[2]);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t length = std::strtoul(argv[4], nullptr, 10);
  if (bytes.size() > length) return Fail(std::string(argv[2]) + " is larger than " + argv[4] + " bytes");
  // Appends zero bytes up to LENGTH; an input already that long is copied unchanged.
  bytes.resize(length, 0);
  return Save(argv[3], bytes.data(), bytes.size()) ? 0 : Fail(std::string("cannot write ") + argv[3]);
}

}  // namespace

int main(int argc, char** argv) {
  // Each command is accepted only with its exact argument count; anything else prints the usage
  // line and returns 1.
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "jpeg" && argc == 8) return MakeJpeg(argv);
  if (command == "text" && argc == 5) return MakeText(argv);
  if (command == "pad" && argc == 5) return Pad(argv);
  return Fail("usage: jpeg OUT LENGTH WIDTH HEIGHT (background|preview) N | text OUT LENGTH (config|baby) | pad IN OUT LENGTH");
}
