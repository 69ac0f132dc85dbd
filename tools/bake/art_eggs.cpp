// Texture 78: chained birds and treasure eggs on a 10-column grid of 100x100 frames.
//   0 chained bird standing, 1-12 chained bird walking, 13-29 the chain bursting and fading,
//   30 gem egg standing, 31-42 gem egg wobbling, 43-59 gem egg cracking (spare),
//   60 coin egg standing, 61-72 coin egg wobbling, 73-89 coin egg cracking (spare), 90-99 empty.
// Standing eggs are symmetric because the game pulses them horizontally.
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

namespace {

// Paints the sheet frame by frame, choosing a chained bird, a bursting chain, a wobbling egg or a
// cracking egg from the frame number. Each helper receives absolute coordinates derived from the
// cell's corner, and the frame loop's clip keeps the result within that cell. ChainLink serves
// both the wrapped chains and the flying links. No state passes between frames: the motion comes
// from the frame number, and the random source is seeded afresh inside each burst frame.
void ChainLink(cairo_t* cr, double x, double y, double angle, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  RoundRect(cr, -7, -4, 14, 8, 4);
  SetColour(cr, Hex(0x3c3f46), alpha);
  // The wide dark stroke goes first; the narrower light one over the same path leaves a dark rim
  // of (4.6 - 2.4) / 2 = 1.1 on each side.
  cairo_set_line_width(cr, 4.6);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0xb9bec8), alpha);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Padlock(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y - 6, 6, kPi, 2 * kPi);
  SetColour(cr, Hex(0x3c3f46));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0xb9bec8));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // The body is painted after the shackle so that it hides the shackle's two ends.
  RoundRect(cr, x - 9, y - 6, 18, 15, 3);
  FillOutlineWith(cr, Hex(0xf0b430), Hex(0x7a5010), 2);
  Ellipse(cr, x, y + 0.5, 2.2, 2.2);
  SetColour(cr, Hex(0x4a3008));
  cairo_fill(cr);
}

// The chains wrapped round a bird whose body centre is at (cx, cy).
void Chains(cairo_t* cr, double cx, double cy, double jiggle) {
  // Seven links run from (cx - 30, cy - 16) to (cx + 30, cy + 14). The angle 0.46 follows that
  // slope, and odd links get a quarter turn more. Neighbours jiggle in opposite directions.
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    ChainLink(cr, cx - 30 + 60 * t, cy - 16 + 30 * t + jiggle * ((i % 2) ? 1 : -1),
              0.46 + ((i % 2) ? kPi / 2 : 0), 1);
  }
  // The second strand crosses the first from upper right to lower left, with its jiggle signs
  // reversed.
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    ChainLink(cr, cx + 26 - 52 * t, cy - 8 + 24 * t - jiggle * ((i % 2) ? 1 : -1),
              -0.5 + ((i % 2) ? kPi / 2 : 0), 1);
  }
  Padlock(cr, cx - 2, cy + 12);
}

void TreasureEgg(cairo_t* cr, double x, double y, bool gems, double angle, double hop) {
  const Rgb shell = gems ? Hex(0xcfe8ff) : Hex(0xffd860);
  const Rgb speckle = gems ? Hex(0x7aa8e0) : Hex(0xd09a20);
  DrawEgg(cr, x + 50, y + 93 - hop, 26, 66, angle, shell, speckle);
  cairo_save(cr);
  // The decoration uses the same anchor and angle that DrawEgg was given, so it rocks and hops
  // with the shell.
  cairo_translate(cr, x + 50, y + 93 - hop);
  cairo_rotate(cr, angle);
  if (gems) {  // a gem window with three facetted stones
    static const uint32_t kCol[3] = {0xe8283c, 0x22c45a, 0x2f6de0};
    for (int i = 0; i < 3; ++i) {
      // The stones sit at x = -13, 0 and 13, with the middle one raised by 8 to -38.
      const double gx = (i - 1) * 13.0, gy = -30 - (i == 1 ? 8 : 0);
      cairo_new_path(cr);
      cairo_move_to(cr, gx, gy - 9);
      cairo_line_to(cr, gx + 7, gy);
      cairo_line_to(cr, gx, gy + 9);
      cairo_line_to(cr, gx - 7, gy);
      cairo_close_path(cr);
      FillOutlineWith(cr, Hex(kCol[i]), Shade(Hex(kCol[i]), 0.4), 1.6);
      // The highlight covers only the upper right quarter of the diamond.
      cairo_move_to(cr, gx, gy - 9);
      cairo_line_to(cr, gx + 7, gy);
      cairo_line_to(cr, gx, gy);
      cairo_close_path(cr);
      SetColour(cr, Hex(0xffffff), 0.45);
      cairo_fill(cr);
    }
  } else {  // a coin emblem with a footprint
    Ellipse(cr, 0, -32, 14, 14);
    FillOutlineWith(cr, Hex(pal::kGold), Hex(0xa8700c), 2);
    for (int t = -1; t <= 1; ++t) {
      cairo_move_to(cr, 0, -27);
      // Three toes fan out from (0, -27) to (-5, -36), (0, -38) and (5, -36).
      cairo_line_to(cr, t * 5.0, -38 + std::abs(t) * 2.0);
    }
    SetColour(cr, Hex(0xa8700c));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void CrackingEgg(cairo_t* cr, double x, double y, bool gems, int step) {
  // Steps 0 to 16 map to t = 0 to 1. Squaring delays the fade: step 8 still has alpha 0.75, step
  // 16 has 0.
  const double t = step / 16.0, a = 1 - t * t;
  const Rgb shell = gems ? Hex(0xcfe8ff) : Hex(0xffd860);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    const double dir = half ? 1 : -1;
    // The halves part sideways by 16 each, and only the upper one (half 0) also rises, by 18 at
    // the end.
    cairo_translate(cr, x + 50 + dir * 16 * t, y + 62 - (half ? 0 : 18 * t));
    cairo_rotate(cr, dir * 0.8 * t);
    cairo_move_to(cr, -25, 0);
    // Both halves share this zigzag from -25 to 25, so their edges meet when t is 0.
    for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -25 + i * 25.0 / 3, (i % 2) ? 6 : 0);
    if (half)
      cairo_curve_to(cr, 28, 30, -28, 30, -25, 0);
    else
      cairo_curve_to(cr, 25, -28, -25, -28, -25, 0);
    cairo_close_path(cr);
    FillOutline(cr, shell, 2.4, a);
    cairo_restore(cr);
  }
  Glow(cr, x + 50, y + 60, 30 * (0.3 + t), gems ? Hex(0xbfe4ff) : Hex(0xffe890), a * 0.8);
}

}  // namespace

void DrawEggSheet(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int f = 0; f <= 89; ++f) {
    const double x = 100.0 * (f % 10), y = 100.0 * (f / 10);
    cairo_save(cr);
    // The 2 pixel inset leaves a transparent gutter of 4 between neighbouring frames.
    cairo_rectangle(cr, x + 2, y + 2, 96, 96);
    cairo_clip(cr);
    if (f <= 12) {
      BirdPose p;
      p.eyes = f == 0 ? 0 : 5;
      p.worried = true;
      double jiggle = 0;
      if (f >= 1) {
        // Dividing by 12 while f - 1 ends at 11 makes frame 12 lead into frame 1 without repeating
        // a pose.
        const double t = (f - 1) / 12.0;
        p.legPhase = std::sin(t * 2 * kPi);
        // The absolute value gives two hops per leg cycle; frame 4 has t = 0.25 and is at the top,
        // dy = -4.
        p.dy = -std::abs(std::sin(t * 2 * kPi)) * 4;
        jiggle = 1.5 * std::sin(t * 4 * kPi);
      }
      DrawBird(cr, x + 5, y + 7, 0.9, 9, p);
      // dy is multiplied by the bird's drawing scale of 0.9 so the chains rise with the body.
      Chains(cr, x + 50, y + 61 + p.dy * 0.9, jiggle);
    } else if (f <= 29) {
      // Links fly outwards, spin and fade.
      const double t = (f - 13) / 16.0;
      // The fixed seed gives each link the same direction, speed and spin in every burst frame.
      // The draws below must keep their order, or links would change course.
      Rng rng(13);
      for (int i = 0; i < 10; ++i) {
        const double ang = rng.Uniform(0, 2 * kPi), sp = rng.Uniform(18, 38);
        const double spin = rng.Uniform(-4, 4);
        // The 20 * t * t term bends the straight flight downwards like gravity: 5 pixels at t =
        // 0.5, 20 at the end.
        ChainLink(cr, x + 50 + std::cos(ang) * sp * t, y + 55 + std::sin(ang) * sp * t + 20 * t * t,
                  spin * t, 1 - t);
      }
    } else if (f <= 42 || (f >= 60 && f <= 72)) {
      const bool gems = f <= 42;
      const int s = gems ? f - 30 : f - 60;
      const double tt = s == 0 ? 0 : (s - 1) / 12.0;
      // The egg rocks once per cycle and hops twice, touching down whenever it passes upright. The
      // standing frame bypasses both.
      TreasureEgg(cr, x, y, gems, s == 0 ? 0 : 0.2 * std::sin(tt * 2 * kPi),
                  s == 0 ? 0 : 3 * std::abs(std::sin(tt * 2 * kPi)));
    } else if (f <= 59) {
      CrackingEgg(cr, x, y, true, f - 43);
    } else {
      CrackingEgg(cr, x, y, false, f - 73);
    }
    cairo_restore(cr);
  }
}

}  // namespace art
