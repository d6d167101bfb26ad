#pragma once
// Procedural pictures for the sample product: deterministic, smooth and calm,
// fit to lie behind the installer's controls.
#include <cstdint>

#include "jpeg_file.h"

enum class Scene { Hills, Aurora, Bokeh };

struct Colour {
  double r, g, b;
};

// Three colours that tint a scene: sky or background, light, and depth.
struct Palette {
  Colour top, glow, deep;
};

RgbImage PaintScene(Scene scene, int width, int height, const Palette& palette, uint32_t seed);

// The palettes of the three background pictures, in their order.
Palette BackgroundPalette(int picture);
// A palette and scene for preview number `index` (0 to 24).
Palette PreviewPalette(int index);
Scene PreviewScene(int index);
