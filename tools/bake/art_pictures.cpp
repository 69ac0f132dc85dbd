// Opaque pictures shown whole: the level-lost picture 80 (the flock caught in the cage, with
// "Try again?" above y 500 and a calm band at y 520-590 for the Retry and Leave buttons) and
// the five splash pictures (studio card, game logo, engine card and two scenes).
#include <cmath>

#include "art_bird.h"
#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"

namespace art {

namespace {

// Darkens towards the edges with a radial gradient that is clear out to 0.35 of the shorter side
// and reaches `strength` at 0.75 of the longer one. For 800x600 that is radius 210 to 600, so a
// corner, 500 from the centre, gets about 0.74 of `strength`. It tints whatever is already
// painted, so call it last.
void Vignette(cairo_t* cr, double w, double h, double strength) {
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2,
                                                   std::max(w, h) * 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, strength);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Paints the full w x h from back to front, so it must come before anything standing on it. The
// cloud and the two ridges take consecutive seeds, which keeps their shapes different.
void Meadow(cairo_t* cr, double w, double h, uint64_t seed) {
  Sky(cr, 0, 0, w, h, Hex(0x78bcec), Hex(0xe4f4fc));
  Sun(cr, w * 0.8, h * 0.16, w * 0.05);
  Cloud(cr, w * 0.25, h * 0.18, w * 0.25, h * 0.1, 0.9, seed);
  Hills(cr, -10, w + 10, h * 0.55, h * 0.05, h, Hex(0x9ad07a), seed + 1);
  Hills(cr, -10, w + 10, h * 0.7, h * 0.03, h, Hex(0x8ccf5a), seed + 2);
}

}  // namespace

void DrawLostPicture(Canvas& c, int) {
  cairo_t* cr = c.cr();
  Sky(cr, 0, 0, 800, 600, Hex(0x4a5a7a), Hex(0x8a8aa0));
  Hills(cr, -10, 810, 380, 20, 600, Hex(0x5a7a5a), 801);
  // The cage with the flock inside.
  const double cx = 400, top = 90, bottom = 430;
  Ellipse(cr, cx, bottom + 10, 200, 22);
  SetColour(cr, Hex(0x000000), 0.3);
  cairo_fill(cr);
  static const int kColours[7] = {2, 4, 1, 6, 3, 5, 8};
  // Birds 0-3 fill the lower row at x 190 to 490. Birds 4-6 move 50 right and 90 up into its gaps;
  // bird 4 lands at x 240, y 230.
  for (int i = 0; i < 7; ++i) {
    BirdPose p;
    p.worried = true;
    p.eyes = i % 3 == 0 ? 5 : 0;
    p.look = (i % 2) ? 0.6 : -0.6;
    DrawBird(cr, cx - 210 + (i % 4) * 100 + (i / 4) * 50, bottom - 110 - (i / 4) * 90, 1.1, kColours[i], p);
  }
  // Eleven bars, 40 apart, go over the birds so that the flock looks caged. Both last curve points
  // are (cx, top), so every bar ends at the crown. The sine lifts the middle bars' shoulders most:
  // bar 5 bends at y 100, the outer ones at 160.
  for (int i = 0; i <= 10; ++i) {
    const double x = cx - 200 + i * 40;
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top + 70);
    cairo_curve_to(cr, x, top + 70 - 60 * std::sin(kPi * i / 10), cx, top, cx, top);
  }
  SetColour(cr, Hex(0x5a3e10));
  cairo_set_line_width(cr, 9);
  // The path is kept for a second, narrower stroke, which leaves a dark rim of 2 on each side of
  // the gold.
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0xc9a040));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Drawn after the bars to cover their lower ends at y 430.
  RoundRect(cr, cx - 215, bottom - 6, 430, 26, 8);
  FillOutline(cr, Hex(pal::kWood), 3);
  Text(cr, "Try again?", 400, 478, 54, Hex(0xfff4d8), Hex(0x4a2410), 8);
  // A calm, dimmed band for the two buttons.
  RoundRect(cr, 230, 512, 340, 82, 30);
  SetColour(cr, Hex(0x000000), 0.25);
  cairo_fill(cr);
  Vignette(cr, 800, 600, 0.7);
}

// Each case first covers the whole 800x600, and the vignette after the switch is common to them
// all. Any `n` other than 1 to 3 takes the default scene.
void DrawSplash(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  switch (n) {
    case 1: {  // studio card
      Sky(cr, 0, 0, 800, 600, Hex(0x0e3a4a), Hex(0x1a6a6a));
      for (int i = 0; i < 7; ++i) {  // kelp fronds
        const double x = 90 + i * 105;
        cairo_move_to(cr, x, 600);
        cairo_curve_to(cr, x - 40, 480, x + 40, 380, x - 10, 260 + (i % 3) * 30);
        SetColour(cr, Hex(0x3a8a4a));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) Leaf(cr, x + (k % 2 ? 6 : -6), 560 - k * 70, 50, 12, (k % 2) ? -0.6 : kPi + 0.6, Hex(0x5aae4a));
      }
      Text(cr, "Kelp Games", 400, 270, 84, Hex(0xfff4d8), Hex(0x0a2a30), 10, true);
      Text(cr, "presents", 400, 360, 30, Hex(0xbfe8e0), Hex(0x0a2a30), 0);
      break;
    }
    case 2: {  // the game's title over the meadow
      Meadow(cr, 800, 600, 2);
      Text(cr, "Nestwick", 400, 250, 120, Hex(0xf8b830), Hex(0x4a2410), 14);
      BirdPose fly;
      fly.wingsSpread = true;
      fly.legsTucked = true;
      for (int i = 0; i < 4; ++i) {
        fly.flap = (i % 2) ? 0.7 : -0.4;
        DrawBird(cr, 120 + i * 170, 360 + (i % 2) * 50, 1.0, 1 + i * 2, fly);
      }
      break;
    }
    case 3: {  // engine card
      Sky(cr, 0, 0, 800, 600, Hex(0xf4ead0), Hex(0xe0cc98));
      // Leaves are turned 72 degrees apart about (400, 250); the save and restore stop the turns
      // from adding up.
      for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 400, 250);
        cairo_rotate(cr, i * 2 * kPi / 5);
        Leaf(cr, 0, 0, 110, 26, 0, Hex(0x8ccf5a));
        cairo_restore(cr);
      }
      DrawEgg(cr, 400, 300, 40, 110, 0, Hex(0xfbf1dc), Hex(0xb08a5a));
      Text(cr, "Drawn, built and baked by the flock", 400, 420, 32, Hex(0x5a3a1a), Hex(0xffffff), 0);
      break;
    }
    default: {  // two calm scenes
      Meadow(cr, 800, 600, static_cast<uint64_t>(n) * 10);
      // Tree seeds start at n * 20, so scene 4 uses 80-84 and scene 5 uses 100-104.
      for (int i = 0; i < 5; ++i) Tree(cr, 60 + i * 170, 430, 140 + (i % 2) * 30, n == 4 ? 0 : 4, static_cast<uint64_t>(n * 20 + i));
      BirdPose sit;
      sit.eyes = 2;
      for (int i = 0; i < 3; ++i) DrawBird(cr, 250 + i * 110, 440, 1.1, n == 4 ? 2 + i : 5 + i, sit);
      break;
    }
  }
  Vignette(cr, 800, 600, 0.35);
}

}  // namespace art
