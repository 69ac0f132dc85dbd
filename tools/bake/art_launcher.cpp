// Texture 61: the launcher, a little wheeled slingshot cart seen facing up.
//   Body: 200x100 cells on five columns, hot spot (75,50); frames 0-23 roll its wheels.
//   Shot flash: same cells, frames 25-33 (25 stays empty: it is drawn at rest); 26-33 the band
//   snapping back with a puff of dust above the cup.
//   Next-colour chips: 22x11 at y 700, x = 90, 60, 30, 0, 150, 120, 180, 210 for colours 1-8.
// The loaded bird sits in the cup at cell (80,31); the chip shows through the window at
// cell (65-92, 69-82).
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

namespace {

void Wheel(cairo_t* cr, double cx, double cy, double r, double angle) {
  Ellipse(cr, cx, cy, r, r);
  FillOutlineWith(cr, Hex(0x8a5a30), Hex(0x3e2412), 2.6);
  Ellipse(cr, cx, cy, r - 4, r - 4);
  SetColour(cr, Hex(0xc08850));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = angle + i * kPi / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a));
  }
  SetColour(cr, Hex(0x5a3418));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  Ellipse(cr, cx, cy, 3.5, 3.5);
  FillOutlineWith(cr, Hex(0xb8c0cc), Hex(0x4a505a), 1.4);
}

void LauncherBody(cairo_t* cr, double x, double y, double wheelAngle) {
  // Wheels under the cart.
  Wheel(cr, x + 30, y + 80, 14, wheelAngle);
  Wheel(cr, x + 120, y + 80, 14, -wheelAngle);
  // Cart body.
  RoundRect(cr, x + 28, y + 52, 94, 38, 9);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(pal::kWoodDark), 2.6);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, x + 32, y + 52 + i * 12.5);
    cairo_line_to(cr, x + 118, y + 52 + i * 12.5);
  }
  SetColour(cr, Hex(pal::kWoodDark), 0.5);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Chip window: a dark frame with a transparent-looking inset the chip is drawn into.
  RoundRect(cr, x + 63, y + 67, 31, 17, 4);
  FillOutlineWith(cr, Hex(0x3a2412), Hex(0x2a180a), 1.5);
  RoundRect(cr, x + 65.5, y + 69.5, 26, 12, 3);
  SetColour(cr, Hex(0xf4ead0));
  cairo_fill(cr);
  // The fork: two prongs rising from the cart on either side of the cup.
  cairo_move_to(cr, x + 75, y + 58);
  cairo_curve_to(cr, x + 60, y + 50, x + 46, y + 40, x + 44, y + 10);
  cairo_move_to(cr, x + 85, y + 58);
  cairo_curve_to(cr, x + 100, y + 50, x + 114, y + 40, x + 116, y + 10);
  SetColour(cr, Hex(0x3e2412));
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0x9a6232));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  for (double px : {44.0, 116.0}) {
    Ellipse(cr, x + px, y + 9, 5.5, 5.5);
    FillOutlineWith(cr, Hex(0xd04a30), Hex(0x6a1a10), 1.8);
  }
  // The elastic band and the leather cup the bird sits in.
  cairo_move_to(cr, x + 44, y + 10);
  cairo_curve_to(cr, x + 52, y + 40, x + 66, y + 50, x + 80, y + 50);
  cairo_curve_to(cr, x + 94, y + 50, x + 108, y + 40, x + 116, y + 10);
  SetColour(cr, Hex(0x6a3a1a));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  Ellipse(cr, x + 80, y + 48, 16, 5.5);
  FillOutlineWith(cr, Hex(0x8a4a22), Hex(0x3e2412), 1.8);
}

void ChipMark(cairo_t* cr, int colour, double cx, double cy, Rgb ink) {
  // A tiny shape per colour so the chip reads without hue.
  SetColour(cr, ink);
  cairo_set_line_width(cr, 1.4);
  switch (colour) {
    case 1: Ellipse(cr, cx, cy, 2.4, 2.4); cairo_fill(cr); break;
    case 2:
      cairo_move_to(cr, cx - 3, cy + 2.5); cairo_line_to(cr, cx, cy - 2.5);
      cairo_line_to(cr, cx + 3, cy + 2.5); cairo_close_path(cr); cairo_fill(cr); break;
    case 3:
      for (int i = -1; i <= 1; i += 2) { cairo_move_to(cr, cx - 4, cy + i * 1.6); cairo_line_to(cr, cx + 4, cy + i * 1.6); }
      cairo_stroke(cr); break;
    case 4:
      for (int i = -1; i <= 1; ++i) { Ellipse(cr, cx + i * 3.2, cy, 1.1, 1.1); cairo_fill(cr); }
      break;
    case 5: cairo_rectangle(cr, cx - 4.5, cy - 1, 9, 2); cairo_fill(cr); break;
    case 6:
      cairo_move_to(cr, cx - 3.5, cy - 1.8); cairo_line_to(cr, cx, cy + 1.8);
      cairo_line_to(cr, cx + 3.5, cy - 1.8); cairo_stroke(cr); break;
    case 7: Ellipse(cr, cx, cy, 2.6, 2.6); cairo_stroke(cr); break;
    default: cairo_rectangle(cr, cx - 2.2, cy - 2.2, 4.4, 4.4); cairo_fill(cr); break;
  }
}

}  // namespace

void DrawLauncher(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int f = 0; f < 24; ++f) {
    const double x = 200.0 * (f % 5), y = 100.0 * (f / 5);
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, 196, 96);
    cairo_clip(cr);
    LauncherBody(cr, x, y, f * 2 * kPi / 24 / 6);
    cairo_restore(cr);
  }
  // Flash frames 26-33 (25 empty): the band twangs and dust puffs rise from the cup.
  for (int f = 26; f <= 33; ++f) {
    const double x = 200.0 * (f % 5), y = 100.0 * (f / 5);
    const double t = (f - 26) / 7.0;
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, 196, 96);
    cairo_clip(cr);
    const double snap = std::cos(t * 3 * kPi) * (1 - t);
    cairo_move_to(cr, x + 44, y + 10);
    cairo_curve_to(cr, x + 56, y + 22 - 12 * snap, x + 70, y + 26 - 14 * snap, x + 80, y + 26 - 14 * snap);
    cairo_curve_to(cr, x + 90, y + 26 - 14 * snap, x + 104, y + 22 - 12 * snap, x + 116, y + 10);
    SetColour(cr, Hex(0xfff4c0), 0.9 * (1 - t));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Rng rng(26);
    for (int i = 0; i < 6; ++i) {
      const double ox = rng.Uniform(-18, 18), oy = rng.Uniform(0, 12), r = rng.Uniform(6, 10);
      Ellipse(cr, x + 80 + ox * (0.6 + t), y + 40 - oy - 28 * t, r * (1.1 + 0.6 * t), r * (1.1 + 0.6 * t));
      FillOutlineWith(cr, Hex(0xf4ead8), Hex(0xc8b898), 1.4, 0.85 * (1 - t));
    }
    for (int i = -1; i <= 1; ++i) {  // speed lines
      cairo_move_to(cr, x + 80 + i * 14, y + 30 - 20 * t);
      cairo_line_to(cr, x + 80 + i * 16, y + 8 - 20 * t);
    }
    SetColour(cr, Hex(0xffffff), 0.8 * (1 - t));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Next-colour chips.
  static const int kChipX[9] = {0, 90, 60, 30, 0, 150, 120, 180, 210};
  for (int colour = 1; colour <= 8; ++colour) {
    const double x = kChipX[colour], y = 700;
    const Rgb fill = BirdColour(colour);
    RoundRect(cr, x + 1, y + 0.5, 20, 10, 3.5);
    FillOutlineWith(cr, fill, Shade(fill, 0.5), 1);
    const Rgb ink = (colour == 1 || colour == 4 || colour == 7) ? Hex(0x3a3020) : Hex(0xffffff);
    ChipMark(cr, colour, x + 11, y + 5.5, ink);
  }
}

}  // namespace art
