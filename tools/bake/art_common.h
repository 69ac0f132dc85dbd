// Shared drawing kit of the texture bakers: a cairo canvas, the game's palette, soft-outlined
// shapes and a seeded random source, so every sheet looks alike and bakes to the same bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "bake.h"

namespace art {

// A cairo ARGB32 canvas, transparent when made.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Straight-alpha RGBA bytes of a canvas (top row first), with the colour of fully transparent
// pixels bled from their opaque neighbours so filtered sprites get no dark fringes.
std::string StraightRgba(const Canvas& canvas, int bleedPasses = 4);

// Writers (kelp_writer.cpp, jpeg_writer.cpp).
std::string EncodePng(const std::string& rgba, int width, int height);
void WritePng(const Canvas& canvas, const std::string& path);
// A PNG whose first 12 bytes are replaced by "1KELP" and seven zero bytes; the game's loader
// restores the signature and the IHDR length.
void WriteKelp(const Canvas& canvas, const std::string& path);
void WriteJpeg(const Canvas& canvas, const std::string& path, int quality = 88);
void WriteFile(const std::string& path, const std::string& bytes);

// Colours as 0xRRGGBB.
struct Rgb {
  double r, g, b;
};
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double factor);  // < 1 darker, > 1 lighter (towards white)
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

namespace pal {
inline constexpr uint32_t kOutline = 0x3a2a22;  // soft brown-black outline
inline constexpr uint32_t kCream = 0xfff4d8;
inline constexpr uint32_t kParchment = 0xf2dfb0;
inline constexpr uint32_t kWood = 0xb07a45;
inline constexpr uint32_t kWoodDark = 0x7a4e2a;
inline constexpr uint32_t kLeaf = 0x5fae4a;
inline constexpr uint32_t kLeafDark = 0x3c7d34;
inline constexpr uint32_t kGrass = 0x8ccf5a;
inline constexpr uint32_t kSky = 0x9fd6f2;
inline constexpr uint32_t kStone = 0xa7a39a;
inline constexpr uint32_t kRoof = 0xc8553d;
inline constexpr uint32_t kGold = 0xf6c33b;
inline constexpr uint32_t kBeak = 0xf39a2b;
inline constexpr uint32_t kWater = 0x5bb3e0;
}  // namespace pal

// Fills the current path with `fill` and strokes it with a darker shade of itself (the soft
// outline), keeping no path afterwards.
void FillOutline(cairo_t* cr, Rgb fill, double lineWidth = 2.5, double alpha = 1.0);
void FillOutlineWith(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth, double alpha = 1.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double rotation = 0.0);
// Centred text with the baked-in font (DejaVu Sans Bold, or Serif when serif is true).
void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
          Rgb outline, double outlineWidth, bool serif = false);
// Soft radial glow: colour at the centre fading to transparent at the radius.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

// Deterministic random numbers (the same sequence on every machine).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);               // lo..hi inclusive

 private:
  uint64_t state_;
};

constexpr double kPi = 3.14159265358979323846;

}  // namespace art
