// Texture 62: the cage at the end of the path. 200x200 cells on five columns, frames 0-14:
//   0 waiting with its door open (facing left), 1-12 the door swinging shut, 13 the door
//   slamming, 14 shut with the caught birds inside.
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

namespace {

const Rgb kBar() { return Hex(0xc9a040); }
const Rgb kBarLine() { return Hex(0x5a3e10); }

// Strokes the current path as a brass bar: a dark outline, then the bar inside it.
void StrokeBar(cairo_t* cr, double outline, double bar) {
  SetColour(cr, kBarLine());
  cairo_set_line_width(cr, outline);
  cairo_stroke_preserve(cr);
  SetColour(cr, kBar());
  cairo_set_line_width(cr, bar);
  cairo_stroke(cr);
}

void Bars(cairo_t* cr, double x0, double x1, double top, double bottom, int count) {
  for (int i = 0; i <= count; ++i) {
    const double x = x0 + (x1 - x0) * i / count;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
  }
  StrokeBar(cr, 5.5, 3);
}

// The door is hinged on the cage's left side; open = 1 swings it fully out to the left.
void Door(cairo_t* cr, double x, double y, double open) {
  const double hingeX = x + 40, top = y + 92, bottom = y + 160, width = 44;
  const double w = width * std::cos(open * kPi * 0.72);  // foreshortened as it turns
  cairo_move_to(cr, hingeX, top);
  cairo_line_to(cr, hingeX + w, top + 4 * open);
  cairo_line_to(cr, hingeX + w, bottom - 4 * open);
  cairo_line_to(cr, hingeX, bottom);
  cairo_close_path(cr);
  StrokeBar(cr, 5.5, 3);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, hingeX + w * i / 4, top + 4 * open * i / 4);
    cairo_line_to(cr, hingeX + w * i / 4, bottom - 4 * open * i / 4);
  }
  StrokeBar(cr, 4.5, 2.2);
}

void Cage(cairo_t* cr, double x, double y, double open, bool birds, bool slam) {
  // Shadow and base.
  Ellipse(cr, x + 100, y + 184, 78, 10);
  SetColour(cr, Hex(0x000000), 0.18);
  cairo_fill(cr);
  // Back of the dome (inside shade).
  cairo_new_path(cr);
  cairo_move_to(cr, x + 40, y + 170);
  cairo_line_to(cr, x + 40, y + 80);
  cairo_curve_to(cr, x + 40, y + 20, x + 160, y + 20, x + 160, y + 80);
  cairo_line_to(cr, x + 160, y + 170);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x3a2a22), 0.35);
  cairo_fill(cr);
  if (birds) {
    static const int kColours[5] = {2, 4, 1, 6, 3};
    for (int i = 0; i < 5; ++i) {
      BirdPose p;
      p.worried = true;
      p.eyes = 5;
      p.look = i % 2 ? 0.5 : -0.5;
      const double bx = x + 38 + (i % 3) * 34 + (i / 3) * 16, by = y + 84 + (i / 3) * 30 - (i % 3 == 1 ? 6 : 0);
      DrawBird(cr, bx, by, 0.5, kColours[i], p);
    }
  }
  // Dome bars and rings.
  cairo_new_path(cr);
  cairo_move_to(cr, x + 40, y + 80);
  cairo_curve_to(cr, x + 40, y + 20, x + 160, y + 20, x + 160, y + 80);
  StrokeBar(cr, 6, 3.4);
  for (int i = 1; i < 6; ++i) {
    const double bx = x + 40 + 120.0 * i / 6;
    const double topY = y + 80 - 44 * std::sin(kPi * i / 6);
    cairo_move_to(cr, x + 100, y + 36);
    cairo_curve_to(cr, (x + 100 + bx) / 2, topY - 4, bx, topY, bx, y + 90);
  }
  StrokeBar(cr, 5, 2.6);
  Bars(cr, x + 88, x + 160, y + 86, y + 168, 4);
  Bars(cr, x + 40, x + 40, y + 80, y + 168, 1);
  Ellipse(cr, x + 100, y + 24, 9, 9);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, x + 100, y + 24, 5, 2 * kPi, 0);
  FillOutlineWith(cr, kBar(), kBarLine(), 2);
  RoundRect(cr, x + 34, y + 84, 132, 8, 3);
  FillOutlineWith(cr, kBar(), kBarLine(), 2);
  RoundRect(cr, x + 30, y + 164, 140, 16, 5);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(pal::kWoodDark), 2.4);
  // The doorway's bars only show when the door is shut.
  if (open < 0.05) Bars(cr, x + 40, x + 84, y + 92, y + 160, 4);
  Door(cr, x, y, open);
  if (slam) {
    for (int i = 0; i < 4; ++i) {
      const double a = kPi * (0.7 + i * 0.2);
      cairo_move_to(cr, x + 40 + 30 * std::cos(a), y + 126 + 44 * std::sin(a));
      cairo_line_to(cr, x + 40 + 40 * std::cos(a), y + 126 + 56 * std::sin(a));
    }
    SetColour(cr, Hex(0xffffff), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawCage(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int f = 0; f <= 14; ++f) {
    const double x = 200.0 * (f % 5), y = 200.0 * (f / 5);
    const double open = f == 0 ? 1.0 : f >= 13 ? 0.0 : 1.0 - f / 13.0;
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, 196, 196);
    cairo_clip(cr);
    Cage(cr, x, y, open, f >= 13, f == 13);
    cairo_restore(cr);
  }
}

}  // namespace art
