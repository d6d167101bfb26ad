/*
 * Paints three procedural scene kinds into a floating-point Canvas and converts it to an 8-bit
 * RgbImage. All variation comes from a seeded xorshift Random or from hashed lattice noise, which
 * ValueNoise smooths and Fbm layers. The same scene, size, palette and seed therefore always give
 * the same pixels. PaintScene creates the canvas, lets one painter fill it, then rounds and clamps
 * it. The palette and scene lookups turn a picture number into the inputs for backgrounds and
 * previews.
 */
#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

Colour Mix(const Colour& a, const Colour& b, double t) {
  // Clamping t makes out-of-range weights stop at a or b rather than extrapolate.
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(const Colour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// Smoothstep: 0 at or below e0, 1 at or above e1, 0.5 halfway, with zero slope at both ends.
double Smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A small deterministic generator, so every build paints the same pixels.
struct Random {
  uint32_t state;
  // Seed 0 gives state 1; the multiplier spreads neighbouring seeds far apart.
  explicit Random(uint32_t seed) : state(seed * 2654435761u + 1) {}
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Keeps 24 bits, so results lie in [0, 1) in steps of 1/2^24.
    return (state & 0xFFFFFF) / double(0x1000000);
  }
};

// Hash noise in [0,1) at integer lattice points, smoothed between them.
double Lattice(int x, int y, uint32_t seed) {
  // Hashes the point and seed with wrapping unsigned arithmetic; the low 16 bits of the result
  // give [0, 1) in steps of 1/65536.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

double ValueNoise(double x, double y, uint32_t seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  // A fade curve on the fractional parts makes the noise smooth across cell borders; floor keeps
  // cells correct for negative coordinates.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  // Bilinear blend of the four corners: first along x on both rows, then along y.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Four octaves with amplitudes 0.5, 0.25, 0.125 and 0.0625, so the sum stays below 0.9375; each
// octave scales the frequency by 2.03 and uses its own seed.
double Fbm(double x, double y, uint32_t seed) {
  double sum = 0, amplitude = 0.5;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * ValueNoise(x, y, seed + octave);
    x *= 2.03;
    y *= 2.03;
    amplitude *= 0.5;
  }
  return sum;
}

// Row-major grid of unclamped floating-point colours; painters may go past 0–255, and ToImage
// rounds and clamps.
class Canvas {
 public:
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  Colour& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Mix clamps alpha, so an alpha above 1 simply replaces the pixel.
  void Blend(int x, int y, const Colour& c, double alpha) { At(x, y) = Mix(At(x, y), c, alpha); }
  RgbImage ToImage() const {
    RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.reserve(pixels.size() * 3);
    for (const Colour& c : pixels)
      for (double v : {c.r, c.g, c.b}) image.rgb.push_back(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
    return image;
  }
  int width, height;

 private:
  std::vector<Colour> pixels;
};

// Sky from `top` to a warm horizon, a soft sun, and ridges that fade into haze.
void PaintHills(Canvas& canvas, const Palette& p, uint32_t seed) {
  Random random(seed);
  const int w = canvas.width, h = canvas.height;
  // Random is drawn in a fixed sequence: the sun position first, then two values for each ridge;
  // adding a draw changes every later choice for the same seed.
  const double sunX = 0.58 + 0.25 * random.Next(), sunY = 0.42 + 0.08 * random.Next();
  const double aspect = double(w) / h;
  for (int y = 0; y < h; ++y) {
    double v = double(y) / h;
    for (int x = 0; x < w; ++x) {
      double u = double(x) / w;
      Colour sky = Mix(p.top, p.glow, Smooth(0.0, 0.62, v));
      double dx = (u - sunX) * aspect, dy = v - sunY;
      double d = std::sqrt(dx * dx + dy * dy);
      // Sunlight combines a tight core, exp(-60d²), with a wide halo, exp(-4d). At the sun's
      // centre the weight is 0.85 + 0.25 = 1.1, which Mix clamps to 1.
      sky = Mix(sky, Colour{255, 244, 220}, 0.85 * std::exp(-d * d * 60) + 0.25 * std::exp(-d * 4));
      // Clouds appear only where Fbm exceeds 0.55 and fade out entirely by v = 0.6, so the lower
      // sky stays clear.
      double cloud = Smooth(0.55, 0.85, Fbm(u * 3 * aspect, v * 9, seed + 7)) * (1 - Smooth(0.2, 0.6, v));
      canvas.At(x, y) = Mix(sky, Mix(p.glow, Colour{255, 255, 255}, 0.5), 0.35 * cloud);
    }
  }
  const int ridges = 4;
  // Ridges are painted far to near, with bases at 0.55, 0.68, 0.81 and 0.94 down the image, so
  // each nearer ridge covers those behind it. The nearest has depth 1 and colour 0.55 × deep.
  for (int r = 0; r < ridges; ++r) {
    double depth = double(r) / (ridges - 1);  // 0 far, 1 near
    double base = 0.55 + 0.13 * r;
    double amplitude = 0.05 + 0.03 * r;
    double phase = random.Next() * 10, frequency = 2.0 + random.Next() * 1.5;
    Colour far = Mix(p.glow, p.deep, 0.35);
    Colour colour = Mix(far, Scale(p.deep, 0.55), depth);
    for (int x = 0; x < w; ++x) {
      double u = double(x) / w;
      double ridge = base - amplitude * (0.6 * std::sin(u * frequency * kPi + phase) +
                                         0.4 * std::sin(u * frequency * 2.7 * kPi + phase * 1.7)) -
                     0.04 * Fbm(u * 6, r * 3.0, seed + 20 + r);
      for (int y = 0; y < h; ++y) {
        double v = double(y) / h;
        // Pixels below the ridge line get full weight after a 0.004-wide soft edge; those above it
        // get 0 and are skipped.
        double edge = Smooth(ridge - 0.002, ridge + 0.002, v);
        if (edge <= 0) continue;
        // Darkens by up to 25% from the ridge line to the bottom edge.
        double shade = 1 - 0.25 * Smooth(ridge, 1.0, v);
        canvas.Blend(x, y, Scale(colour, shade), edge);
      }
    }
  }
}

// A night sky with curtains of light over still water that mirrors them.
void PaintAurora(Canvas& canvas, const Palette& p, uint32_t seed) {
  Random random(seed);
  const int w = canvas.width, h = canvas.height;
  const double horizon = 0.68;
  std::vector<double> shore(w);
  for (int x = 0; x < w; ++x) {
    double u = double(x) / w;
    // The land line sits just above the horizon and rises by up to 0.07 of noise. The factor is
    // 0.156 at the centre and reaches 1 once |u - 0.5| ≥ 0.3, so the land stays lowest in the
    // middle.
    shore[x] = horizon - 0.01 - 0.07 * Fbm(u * 5, 1.5, seed + 3) * Smooth(0.0, 0.4, std::fabs(u - 0.5) + 0.1);
  }
  auto sky = [&](double u, double v) {
    Colour c = Mix(Scale(p.deep, 0.35), p.top, Smooth(0.0, horizon, v));
    for (int band = 0; band < 3; ++band) {
      // Three bands centred near v = 0.22, 0.31 and 0.40, each swayed by a sine. wave is a
      // Gaussian profile across the band, and rays adds vertical streaks because its Fbm varies
      // only along u.
      double centre = 0.22 + 0.09 * band + 0.07 * std::sin(u * (3 + band) * kPi + band * 2.1 + seed);
      double wave = std::exp(-std::pow((v - centre) / (0.05 + 0.02 * band), 2));
      double rays = 0.6 + 0.4 * Fbm(u * 40, band * 5.0, seed + 11 + band);
      Colour light = band == 1 ? p.glow : Mix(p.glow, Colour{190, 110, 230}, 0.5 * band);
      c = Mix(c, light, 0.75 * wave * rays * (1 - Smooth(0.3, horizon, v) * 0.5));
    }
    // Stars sit on a 900×900 grid of lattice values: only cells above 0.9985 light up, and none
    // within 0.1 of the horizon.
    double star = Lattice(static_cast<int>(u * 900), static_cast<int>(v * 900), seed + 99);
    if (star > 0.9985 && v < horizon - 0.1) c = Mix(c, Colour{255, 255, 245}, 0.8);
    return c;
  };
  for (int y = 0; y < h; ++y) {
    double v = double(y) / h;
    for (int x = 0; x < w; ++x) {
      double u = double(x) / w;
      Colour c;
      if (v < horizon) {
        c = sky(u, v);
        // Below the shore line the sky is replaced by dark land.
        if (v > shore[x]) c = Scale(p.deep, 0.30);
      } else {
        // Water mirrors the sky about the horizon, so v = 0.78 reads the sky at 0.58. A small sine
        // ripple shifts u, and mu is capped below 1 so that shore[mu*w] stays inside the array.
        double mirrored = 2 * horizon - v;
        double ripple = 0.004 * std::sin(v * 260 + Fbm(u * 8, v * 30, seed + 5) * 6);
        double mu = std::clamp(u + ripple, 0.0, 0.999);
        c = sky(mu, mirrored);
        if (mirrored > shore[static_cast<int>(mu * w)]) c = Scale(p.deep, 0.25);
        // The reflection dims from 0.7 at the horizon to 0.45 at the bottom.
        c = Scale(c, 0.7 - 0.25 * Smooth(horizon, 1.0, v));
      }
      canvas.At(x, y) = c;
    }
  }
  (void)random;
}

// A soft pastel wash with round, out-of-focus lights drifting over it.
void PaintBokeh(Canvas& canvas, const Palette& p, uint32_t seed) {
  Random random(seed);
  const int w = canvas.width, h = canvas.height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Diagonal gradient weighted 0.6 across and 0.4 down: top to glow while t is below 0.5, glow
      // to deep above it.
      double t = (double(x) / w * 0.6 + double(y) / h * 0.4);
      Colour c = t < 0.5 ? Mix(p.top, p.glow, t * 2) : Mix(p.glow, p.deep, (t - 0.5) * 2);
      double swirl = Fbm(double(x) / w * 2.5, double(y) / h * 2.5, seed + 1);
      canvas.At(x, y) = Mix(c, Colour{255, 255, 255}, 0.18 * Smooth(0.45, 0.8, swirl));
    }
  // Each of the 38 lights takes six draws from Random, so the light count fixes how the sequence
  // is used.
  const int lights = 38;
  for (int i = 0; i < lights; ++i) {
    double cx = random.Next() * w, cy = random.Next() * h;
    // Radius ranges from 3% to 12% of the shorter side.
    double radius = (0.03 + 0.09 * random.Next()) * std::min(w, h);
    double strength = 0.15 + 0.25 * random.Next();
    Colour tint = Mix(Colour{255, 255, 255}, random.Next() < 0.5 ? p.glow : p.top, 0.4 * random.Next());
    // Bounding box of the disc with a 2-pixel margin, clipped to the canvas.
    int x0 = std::max(0, static_cast<int>(cx - radius - 2)), x1 = std::min(w - 1, static_cast<int>(cx + radius + 2));
    int y0 = std::max(0, static_cast<int>(cy - radius - 2)), y1 = std::min(h - 1, static_cast<int>(cy + radius + 2));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        double d = std::hypot(x - cx, y - cy) / radius;
        double disc = 1 - Smooth(0.86, 1.0, d);
        double rim = 0.25 * std::exp(-std::pow((d - 0.93) / 0.05, 2));
        // Full disc out to d = 0.86, fading to nothing by d = 1 and slightly brighter toward the
        // edge (0.75 + 0.25d), plus a thin ring at d = 0.93. At the centre, alpha is about 0.75 ×
        // strength.
        double alpha = strength * (disc * (0.75 + 0.25 * d) + rim);
        if (alpha > 0) canvas.Blend(x, y, tint, std::min(alpha, 1.0));
      }
  }
}

}  // namespace

// Each painter sets every pixel in its first pass before any Blend reads it.
RgbImage PaintScene(Scene scene, int width, int height, const Palette& palette, uint32_t seed) {
  Canvas canvas(width, height);
  switch (scene) {
    case Scene::Hills: PaintHills(canvas, palette, seed); break;
    case Scene::Aurora: PaintAurora(canvas, palette, seed); break;
    case Scene::Bokeh: PaintBokeh(canvas, palette, seed); break;
  }
  return canvas.ToImage();
}

// Pictures 1 and 2 have their own palettes; any other number gets the pastel one.
Palette BackgroundPalette(int picture) {
  switch (picture) {
    case 1: return {{58, 64, 138}, {250, 170, 130}, {40, 70, 96}};     // dawn over hills
    case 2: return {{22, 40, 86}, {90, 230, 170}, {14, 24, 52}};       // northern lights
    default: return {{255, 204, 188}, {214, 190, 240}, {150, 200, 240}};  // pastel lights
  }
}

Palette PreviewPalette(int index) {
  // One tint per preview, in the order of the product's preview names.
  static const Palette kPalettes[25] = {
      {{255, 190, 210}, {255, 230, 170}, {190, 150, 230}},  // Adorable
      {{60, 80, 180}, {120, 240, 255}, {30, 30, 90}},       // Animation
      {{70, 90, 120}, {240, 200, 150}, {40, 60, 70}},       // Arthorn
      {{90, 70, 120}, {250, 180, 120}, {50, 40, 80}},       // Arthorn2
      {{40, 70, 110}, {180, 230, 210}, {20, 40, 60}},       // Arthorn3
      {{140, 200, 255}, {200, 235, 255}, {40, 90, 180}},    // Blue
      {{30, 60, 50}, {240, 90, 80}, {20, 40, 30}},          // Christmas
      {{255, 170, 120}, {170, 240, 170}, {130, 150, 255}},  // Colourful
      {{20, 22, 34}, {120, 110, 160}, {8, 8, 16}},          // Dark
      {{170, 220, 255}, {250, 250, 255}, {120, 140, 220}},  // Diamonds
      {{120, 80, 30}, {255, 215, 120}, {70, 45, 15}},       // Golden
      {{60, 80, 120}, {170, 190, 220}, {30, 40, 70}},       // JeanCos
      {{80, 30, 60}, {255, 200, 90}, {40, 15, 40}},         // King
      {{60, 30, 90}, {250, 180, 60}, {30, 10, 50}},         // King2
      {{30, 20, 60}, {240, 210, 140}, {20, 10, 40}},        // King3
      {{30, 40, 90}, {200, 220, 255}, {15, 20, 50}},        // Lightning
      {{255, 170, 190}, {255, 120, 150}, {200, 90, 140}},   // Lover
      {{250, 200, 230}, {200, 230, 250}, {230, 180, 250}},  // Lulu
      {{255, 200, 220}, {255, 160, 200}, {240, 130, 180}},  // Pink
      {{200, 205, 215}, {245, 245, 250}, {120, 125, 140}},  // Platinum
      {{230, 240, 250}, {250, 250, 255}, {200, 220, 240}},  // Transparent
      {{220, 235, 245}, {245, 250, 255}, {180, 200, 230}},  // Transparent2
      {{10, 20, 40}, {80, 220, 255}, {5, 10, 25}},          // Tron
      {{120, 80, 200}, {220, 180, 255}, {60, 30, 120}},     // Violet
      {{255, 230, 120}, {255, 250, 200}, {250, 180, 60}},   // Yellow
  };
  // The index is clamped, so numbers past 24 reuse the last palette and negative numbers the
  // first.
  return kPalettes[std::clamp(index, 0, 24)];
}

Scene PreviewScene(int index) {
  static const Scene kOrder[3] = {Scene::Bokeh, Scene::Hills, Scene::Aurora};
  // Cycles through bokeh, hills and aurora by index modulo 3.
  return kOrder[index % 3];
}
