// Level backgrounds 14-22 (800x620 opaque, a field seen from above with a strip of sky and
// hills at the top; the bottom 80 px stay calm for the launcher), the cloud strip 67 (repeats
// every 711 texels, clouds drawn narrow because the game stretches them 2.56x) and the town
// backdrop 64 (clear sky above y 140 where the clouds show, opaque land below).
#include <cmath>

#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"
#include "tiles_catalogue.h"

namespace art {

namespace {

struct Theme {
  uint32_t skyTop, skyBottom, farHill, nearHill, ground, groundDark;
  int treeKind;  // -1 none
  int speckles;  // grass-tuft / flower density
  uint32_t speckle;
};

Theme ThemeOf(int id) {
  switch (id) {
    case 15: return {0x7ab8d8, 0xcfe8d8, 0x4a8a5a, 0x3c7d44, 0x5f9e4a, 0x4a8a3a, 1, 60, 0x3c7a34};
    case 16: return {0x8cc8f0, 0xe0f2fb, 0x9ac86a, 0x8ab85a, 0xa8c860, 0x90b050, 0, 30, 0xe8d070};
    case 17: return {0x8cc8f0, 0xe0f2fb, 0x7ab86a, 0x6aae5a, 0x86c45c, 0x74b04e, 0, 40, 0xffffff};
    case 18: return {0xa8c8e0, 0xf4e8d0, 0xc8903a, 0xb8782a, 0xc0984a, 0xa8803a, 2, 60, 0xd04a2a};
    case 19: return {0xb0d0ec, 0xf0f6fc, 0xdce8f4, 0xe8f0f8, 0xf2f6fa, 0xdce6f0, 3, 30, 0xc8d8ea};
    case 20: return {0x7ac8f0, 0xd8f4ff, 0x3aa0d8, 0xf0dca0, 0xf4e0a8, 0xe8d090, 5, 25, 0xfff4d8};
    case 21: return {0x6a5aa8, 0xf0a878, 0x5a6a5a, 0x4a7a4a, 0x6a8a4a, 0x587a40, 4, 40, 0xf0b0c0};
    case 22: return {0x141c44, 0x3a4a84, 0x22345a, 0x2a4a4a, 0x38584a, 0x2e4a40, 0, 40, 0x8ab0c8};
    default: return {0x8cc8f0, 0xe0f2fb, 0x8aca6a, 0x74b85a, 0x8ccf5a, 0x7ab84e, 0, 50, 0xffffff};
  }
}

}  // namespace

void DrawLevelBackground(Canvas& c, int id) {
  cairo_t* cr = c.cr();
  const Theme t = ThemeOf(id);
  Rng rng(static_cast<uint64_t>(id) * 77);
  Sky(cr, 0, 0, 800, 140, Hex(t.skyTop), Hex(t.skyBottom));
  if (id == 22) {
    for (int i = 0; i < 40; ++i) {
      Ellipse(cr, rng.Uniform(0, 800), rng.Uniform(0, 100), 1.2, 1.2);
      SetColour(cr, Hex(0xffffff), rng.Uniform(0.5, 1));
      cairo_fill(cr);
    }
    Glow(cr, 640, 40, 50, Hex(0xf0f4ff), 0.5);
    Ellipse(cr, 640, 40, 20, 20);
    SetColour(cr, Hex(0xf4f6ff));
    cairo_fill(cr);
  } else if (id == 21) {
    Sun(cr, 160, 120, 30);
  } else {
    Sun(cr, 660, 40, 22);
    for (int i = 0; i < 3; ++i) Cloud(cr, 120 + i * 250, 40 + (i % 2) * 20, 130, 40, 0.85, static_cast<uint64_t>(id * 10 + i));
  }
  Hills(cr, -10, 810, 95, 14, 620, Hex(t.farHill), static_cast<uint64_t>(id));
  if (id == 20) {  // the sea behind the beach
    cairo_rectangle(cr, 0, 100, 800, 40);
    SetColour(cr, Hex(0x3aa0d8));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
      cairo_move_to(cr, i * 70 + 10, 118);
      cairo_rel_curve_to(cr, 10, -5, 20, -5, 30, 0);
    }
    SetColour(cr, Hex(0xffffff), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (t.treeKind >= 0)
    for (int i = 0; i < 14; ++i)
      Tree(cr, 20 + i * 58 + rng.Uniform(-10, 10), 132 + rng.Uniform(-4, 6), rng.Uniform(50, 80), t.treeKind, static_cast<uint64_t>(id * 100 + i));
  // The field itself: the ground with soft light and dark patches and a few tufts.
  Hills(cr, -10, 810, 138, 6, 620, Hex(t.ground), static_cast<uint64_t>(id + 50));
  for (int i = 0; i < 18; ++i) {
    Ellipse(cr, rng.Uniform(0, 800), rng.Uniform(170, 540), rng.Uniform(60, 140), rng.Uniform(24, 60));
    SetColour(cr, i % 2 ? Hex(t.groundDark) : Shade(Hex(t.ground), 1.08), 0.35);
    cairo_fill(cr);
  }
  if (id == 16) {  // field stripes
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(cr, -20, 180 + i * 60);
      cairo_curve_to(cr, 200, 170 + i * 60, 600, 200 + i * 60, 820, 180 + i * 60);
      SetColour(cr, Hex(0xc8b860), 0.35);
      cairo_set_line_width(cr, 20);
      cairo_stroke(cr);
    }
  }
  if (id == 17 || id == 22) {  // a stream across the upper field / the moonlit pond
    cairo_move_to(cr, -20, 190);
    cairo_curve_to(cr, 200, 160, 500, 240, 820, 200);
    SetColour(cr, id == 22 ? Hex(0x2a4a7a) : Hex(pal::kWater), 0.9);
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
  }
  for (int i = 0; i < t.speckles; ++i) {
    const double x = rng.Uniform(0, 800), y = rng.Uniform(160, 530);
    Ellipse(cr, x, y, 2.5, 2.5);
    SetColour(cr, Hex(t.speckle), 0.7);
    cairo_fill(cr);
  }
  // Calm strip for the launcher at the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 520, 0, 620);
  const Rgb calm = Shade(Hex(t.ground), 0.92);
  cairo_pattern_add_color_stop_rgba(g, 0, calm.r, calm.g, calm.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.4, calm.r, calm.g, calm.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, calm.r, calm.g, calm.b, 1);
  cairo_rectangle(cr, 0, 520, 800, 100);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void DrawClouds(Canvas& c, int) {
  cairo_t* cr = c.cr();
  Sky(cr, 0, 0, 1024, 256, Hex(0x6ab4e8), Hex(0xcfeafa));
  const double period = 711;
  Rng rng(67);
  for (int i = 0; i < 7; ++i) {
    const double x = rng.Uniform(0, period), y = rng.Uniform(60, 200);
    const double w = rng.Uniform(50, 90), h = rng.Uniform(60, 110);
    const uint64_t seed = 6700 + static_cast<uint64_t>(i);
    for (double shift : {-period, 0.0, period}) Cloud(cr, x + shift, y, w, h, 0.9, seed);
  }
}

void DrawTownBackdrop(Canvas& c, int) {
  cairo_t* cr = c.cr();
  Rng rng(64);
  // Far hills reach a little above the horizon; the sky itself stays clear for the clouds.
  Hills(cr, -10, 810, 128, 8, 600, Hex(0x9ac8a0), 641);
  cairo_rectangle(cr, 0, 140, 800, 460);
  SetColour(cr, Hex(0x8ccf5a));
  cairo_fill(cr);
  Hills(cr, -10, 810, 150, 8, 600, Hex(0x8ccf5a), 642);
  Hills(cr, -10, 810, 300, 12, 600, Hex(0x84c654), 643);
  Hills(cr, -10, 810, 450, 10, 600, Hex(0x7cbe4e), 644);
  // A brook from the waterfall's foot and the roads between the plots.
  cairo_move_to(cr, 160, 560);
  cairo_curve_to(cr, 260, 470, 330, 430, 470, 420);
  cairo_curve_to(cr, 560, 410, 650, 380, 820, 400);
  SetColour(cr, Hex(0x3a86c8));
  cairo_set_line_width(cr, 26);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(pal::kWater));
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  Road(cr, 0, 520, 800, 540, 22, Hex(0xd8b078));
  Road(cr, 400, 600, 430, 160, 18, Hex(0xd8b078));
  Road(cr, 60, 260, 760, 300, 16, Hex(0xd8b078));
  // Light plots where the buildings will stand.
  const double sites[][2] = {{135, 480}, {677, 500}, {535, 455}, {360, 462}, {109, 139}, {157, 193},
                             {299, 170}, {215, 165}, {300, 136}, {630, 151}, {612, 129}, {594, 193},
                             {463, 179}, {50, 253},  {274, 222}, {223, 293}, {209, 322}, {283, 336},
                             {583, 281}, {546, 317}, {640, 310}, {434, 296}, {330, 553}, {432, 275}};
  for (const auto& s : sites) {
    Ellipse(cr, s[0], s[1] + 20, 38, 12);
    SetColour(cr, Hex(0xc8d890), 0.5);
    cairo_fill(cr);
  }
  for (int i = 0; i < 90; ++i) {
    const double x = rng.Uniform(0, 800), y = rng.Uniform(160, 590);
    Ellipse(cr, x, y, 2.2, 2.2);
    SetColour(cr, i % 3 ? Hex(0x5fae4a) : Hex(0xffffff), 0.7);
    cairo_fill(cr);
  }
  // Soft horizon: fade the top of the far hills into the sky above y 140.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 100, 0, 140);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, 800, 140);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace art
