// Bird sheets 1-8 (one per colour) and the egg picture 9.
//
// Every sheet is a 10-column grid of 100x100 frames, frame f at (100*(f%10), 100*(f/10)):
//   0-2 standing, 3-12 walk, 13-32 looking about (13-21 also the settle after landing), 33 blink,
//   34-44 preening, 45-46 yawn, 47 sitting in the launcher cup, 48 shot flying up, 49-52 knocked
//   away, 53-56 landing hop, 57-64 flying (wing-flap cycle), 65 cannonball, 66-68 photo poses
//   (wave, wink, wings spread), 69 blank.
// Rows 7-9: on sheet 1 the plain egg (70 standing, 71-82 wobbling, 83-99 the shell bursting);
// on sheets 2-6 the large bird strip: twelve 150x150 frames at (150*(f%6)+1, 700+150*(f/6))
// (0 neutral, 1-4 talking, 5-8 gestures, 9 worried, 10 in-between, 11 startled); sheets 7 and 8
// leave them transparent.
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

namespace {

BirdPose PoseOfFrame(int f) {
  BirdPose p;
  if (f >= 3 && f <= 12) {  // walk: a waddling hop, one step per frame
    const double t = (f - 3) / 10.0;
    const double s = std::sin(t * 2 * kPi);
    p.legPhase = s;
    p.dy = -std::abs(std::sin(t * 2 * kPi)) * 5;
    p.tilt = 0.06 * std::cos(t * 2 * kPi);
    p.sy = 1.0 - 0.04 * std::cos(t * 4 * kPi);
    p.sx = 2.0 - p.sy;
    p.headDy = -1.5 * std::abs(s);
  } else if (f >= 13 && f <= 32) {  // look about: head turns back and forth, a blink
    const double t = (f - 13) / 20.0;
    p.look = std::sin(t * 2 * kPi);
    p.headDx = 2 * std::sin(t * 2 * kPi);
    p.headDy = -1.5 * std::abs(std::sin(t * 4 * kPi));
    if (f == 21 || f == 22 || f == 30) p.eyes = 1;
    if (f <= 16) p.sy = 0.94 + (f - 13) * 0.02, p.sx = 2 - p.sy;  // settling after a landing
  } else if (f == 33) {
    p.eyes = 1;
    p.tilt = 0.08;
  } else if (f >= 34 && f <= 44) {  // preen: head dips into the lifted wing
    const double t = std::sin((f - 34) / 10.0 * kPi);
    p.wingLift = 0.5 * t;
    p.headDx = 8 * t;
    p.headDy = 6 * t;
    p.tilt = -0.1 * t;
    p.eyes = t > 0.5 ? 1 : 0;
  } else if (f == 45 || f == 46) {  // yawn
    p.eyes = 1;
    p.beakOpen = f == 45 ? 0.6 : 1.0;
    p.headDy = f == 45 ? -1 : -2;
    p.tilt = 0.1;
  } else if (f == 47) {  // sitting in the launcher cup
    p.legsTucked = true;
    p.dy = 10;
    p.sy = 0.95;
  } else if (f == 48) {  // the shot: streamlined, beak up
    p.legsTucked = true;
    p.tilt = kPi / 2;
    p.sx = 0.9;
    p.eyes = 5;
    p.dy = -20;
  } else if (f == 49) {  // startled
    p.eyes = 5;
    p.wingsUp = true;
    p.beakOpen = 0.7;
    p.dy = -6;
  } else if (f == 50) {
    p.eyes = 4;
    p.tilt = -0.25;
  } else if (f == 51 || f == 52) {
    p.eyes = 4;
    p.tilt = 0.3;
    p.legPhase = 0.8;
  } else if (f >= 53 && f <= 56) {  // landing: squash and a little hop
    static const double sy[4] = {0.78, 1.1, 0.92, 1.0};
    static const double dy[4] = {0, -8, 0, 0};
    p.sy = sy[f - 53];
    p.sx = 2 - p.sy;
    p.dy = dy[f - 53];
  } else if (f >= 57 && f <= 64) {  // flight: wing-flap cycle, body level
    const double t = (f - 57) / 8.0;
    p.wingsSpread = true;
    p.flap = std::cos(t * 2 * kPi);
    p.legsTucked = true;
    p.dy = -5 - 3 * std::sin(t * 2 * kPi);
  } else if (f == 66) {  // photo: waving
    p.wave = true;
    p.wingLift = 0.3;
    p.eyes = 2;
    p.beakOpen = 0.5;
  } else if (f == 67) {  // photo: wink
    p.eyes = 3;
    p.tilt = 0.12;
    p.beakOpen = 0.3;
    p.wingLift = -0.2;
  } else if (f == 68) {  // photo: wings spread wide
    p.wingsUp = true;
    p.eyes = 2;
    p.beakOpen = 0.6;
    p.dy = -3;
  }
  return p;
}

BirdPose PoseOfLargeFrame(int f) {
  BirdPose p;
  switch (f) {
    case 1: case 2: case 3: case 4:  // talking and nodding
      p.beakOpen = (f % 2) ? 0.7 : 0.25;
      p.headDy = (f == 2 || f == 3) ? 2 : 0;
      p.look = -0.3;
      break;
    case 5: p.wave = true; p.wingLift = -0.6; p.beakOpen = 0.4; break;  // pointing forward
    case 6: p.wave = true; p.wingLift = 0.2; p.eyes = 2; break;        // wing up
    case 7: p.tilt = 0.15; p.headDx = -4; p.beakOpen = 0.3; break;     // lean in
    case 8: p.dy = -8; p.sy = 1.05; p.eyes = 2; break;                 // hop
    case 9: p.worried = true; p.look = 0.6; p.sy = 0.96; break;        // worried (trembles)
    case 10: p.worried = true; p.eyes = 5; break;                      // in-between
    case 11: p.eyes = 5; p.wingsUp = true; p.beakOpen = 1; p.dy = -4; break;  // startled
    default: break;
  }
  return p;
}

// Keeps every frame inside its own cell, with a transparent border.
void ClipCell(cairo_t* cr, double x, double y, double w, double h, double margin) {
  cairo_rectangle(cr, x + margin, y + margin, w - 2 * margin, h - 2 * margin);
  cairo_clip(cr);
}

void DrawPlainEggFrames(cairo_t* cr) {
  const Rgb shell = Hex(0xfbf1dc), speckle = Hex(0xb08a5a);
  for (int f = 70; f <= 99; ++f) {
    const double x = 100.0 * (f % 10), y = 100.0 * (f / 10);
    cairo_save(cr);
    ClipCell(cr, x, y, 100, 100, 2);
    if (f <= 82) {
      const double t = f == 70 ? 0 : (f - 71) / 12.0;
      const double angle = f == 70 ? 0 : 0.22 * std::sin(t * 2 * kPi);
      const double hop = f == 70 ? 0 : 3 * std::abs(std::sin(t * 2 * kPi));
      DrawEgg(cr, x + 50, y + 93 - hop, 25, 64, angle, shell, speckle);
    } else {
      // The shell halves fly apart and fade; small chips scatter.
      const double t = (f - 83) / 16.0;
      const double a = 1.0 - t * t;
      cairo_save(cr);
      cairo_translate(cr, x + 50 - 14 * t, y + 60 - 22 * t);
      cairo_rotate(cr, -0.9 * t);
      cairo_move_to(cr, -24, 0);
      for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -24 + i * 8, (i % 2) ? 6 : 0);
      cairo_curve_to(cr, 24, -26, -24, -26, -24, 0);
      cairo_close_path(cr);
      FillOutline(cr, shell, 2.4, a);
      cairo_restore(cr);
      cairo_save(cr);
      cairo_translate(cr, x + 50 + 12 * t, y + 66 + 10 * t);
      cairo_rotate(cr, 0.7 * t);
      cairo_move_to(cr, -25, 0);
      for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -25 + i * 25.0 / 3, (i % 2) ? 6 : 0);
      cairo_curve_to(cr, 28, 30, -28, 30, -25, 0);
      cairo_close_path(cr);
      FillOutline(cr, shell, 2.4, a);
      cairo_restore(cr);
      Rng rng(83);
      for (int i = 0; i < 7; ++i) {
        const double ang = rng.Uniform(0, 2 * kPi), sp = rng.Uniform(20, 40);
        Ellipse(cr, x + 50 + std::cos(ang) * sp * t, y + 62 + std::sin(ang) * sp * t, 3, 2.4);
        SetColour(cr, shell, a);
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }
}

}  // namespace

void DrawBirdSheet(Canvas& c, int colour) {
  cairo_t* cr = c.cr();
  for (int f = 0; f <= 68; ++f) {
    const double x = 100.0 * (f % 10), y = 100.0 * (f / 10);
    cairo_save(cr);
    ClipCell(cr, x, y, 100, 100, 2);
    if (f == 65)
      DrawBirdBall(cr, x, y, 1.0, colour);
    else
      DrawBird(cr, x + 5, y + 9, 0.9, colour, PoseOfFrame(f));
    cairo_restore(cr);
  }
  if (colour == 1) DrawPlainEggFrames(cr);
  if (colour >= 2 && colour <= 6) {
    for (int f = 0; f < 12; ++f) {
      const double x = 150.0 * (f % 6) + 1, y = 700.0 + 150.0 * (f / 6);
      cairo_save(cr);
      ClipCell(cr, x, y, 150, 150, 2);
      DrawBird(cr, x + 3, y + 10, 1.44, colour, PoseOfLargeFrame(f));
      cairo_restore(cr);
    }
  }
}

void DrawEggPicture(Canvas& c, int) {
  DrawEgg(c.cr(), 64, 120, 34, 100, 0, Hex(0xfbf1dc), Hex(0xb08a5a));
}

}  // namespace art
