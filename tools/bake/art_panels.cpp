// Panel sheets 63, 70, 71 and 73 (the game cuts the rectangles named beside each piece).
//   63: HUD top bar (0,0,800,70) with the progress trough at x 468-622, y 6-24; town bottom
//       panel (0,90,800,110); options panel (0,220,535,500) with two slider troughs; aim beam
//       (595,210,160,600), white because the game tints it; question panel (0,745,585,265).
//   70: name-entry panel (0,0,635,300) with its text field at (60-575, 115-170); change-user
//       list (0,305,530,520); pause header (0,845,420,170); scroll end (680,0,250,800).
//   71: statistics board (0,0,610,700); photo-card frame (620,0,403,465) with a clear window
//       at cell (30-372, 30-352); speech bubble (652,477,350,288), tail at the bottom left.
//   73: parchment middle (0,280,1024,740).
#include <cmath>

#include "art_gui_kit.h"
#include "art_textures.h"

namespace art {

namespace {

void Gear(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  const int teeth = 10;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * kPi / (teeth * 4);
    const double rr = (i % 4 < 2) ? r : r * 0.8;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * kPi, 0);
  FillOutlineWith(cr, Hex(0xc8ccd4), Hex(0x4a4e56), 2.5);
}

void Plaque(cairo_t* cr, double x, double y, double w, double h) {
  // A cream plaque in a wooden frame.
  Board(cr, x, y, w, h, 4);
  RoundRect(cr, x + 22, y + 20, w - 44, h - 46, 14);
  FillOutlineWith(cr, Hex(pal::kCream), Hex(0xa07838), 2.5);
}

void Ribbon(cairo_t* cr, double cx, double y, double w, double h, Rgb c) {
  // A banner with folded ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * (w / 2 - 30), y + 12);
    cairo_line_to(cr, cx + side * (w / 2 + 10), y + 12);
    cairo_line_to(cr, cx + side * (w / 2 - 10), y + 12 + h / 2);
    cairo_line_to(cr, cx + side * (w / 2 + 10), y + 12 + h);
    cairo_line_to(cr, cx + side * (w / 2 - 30), y + 12 + h);
    cairo_close_path(cr);
    FillOutline(cr, Shade(c, 0.75), 2.4);
  }
  RoundRect(cr, cx - w / 2 + 10, y, w - 20, h, 6);
  FillOutline(cr, c, 2.6);
  RoundRect(cr, cx - w / 2 + 18, y + 6, w - 36, h * 0.25, 4);
  SetColour(cr, Hex(0xffffff), 0.25);
  cairo_fill(cr);
}

}  // namespace

void DrawMenu2(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // HUD top bar: a leafy wooden strip.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 70);
  cairo_clip(cr);
  RoundRect(cr, -20, -20, 840, 82, 22);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(0x3e2412), 3);
  RoundRect(cr, -20, -20, 840, 66, 18);
  SetColour(cr, Shade(Hex(pal::kWood), 1.1));
  cairo_fill(cr);
  for (double sx : {1.0, 632.0, 724.0}) {  // seats for counters, score and the menu button
    cairo_move_to(cr, sx - 3, 6);
    cairo_line_to(cr, sx - 3, 54);
    SetColour(cr, Hex(pal::kWoodDark), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  Trough(cr, 468, 6, 154, 18);
  RoundRect(cr, 630, 8, 90, 44, 10);
  SetColour(cr, Hex(0x3e2412), 0.35);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) Leaf(cr, 30 + i * 90, 64, 26, 7, 0.3 + (i % 2) * 2.6, Hex(pal::kLeaf));
  cairo_restore(cr);

  // Town bottom panel: a shelf with five button slots and the play-button seat.
  cairo_save(cr);
  ClipTo(cr, 0, 90, 800, 110, 0);
  RoundRect(cr, 0, 104, 800, 94, 16);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(0x3e2412), 3);
  RoundRect(cr, 6, 110, 788, 30, 10);
  SetColour(cr, Shade(Hex(pal::kWood), 1.12));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    const double sx = 77 + 140.0 * i;
    RoundRect(cr, sx - 62, 118, 128, 72, 14);
    SetColour(cr, Hex(0x3e2412), 0.3);
    cairo_fill(cr);
  }
  Ellipse(cr, 751, 146, 44, 44);
  SetColour(cr, Hex(0x3e2412), 0.35);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) Leaf(cr, 20 + i * 68, 104, 24, 7, -0.4 - (i % 2) * 2.3, Hex(pal::kLeaf));
  cairo_restore(cr);

  // Options panel: parchment on a board, gear on top, two slider troughs.
  cairo_save(cr);
  ClipTo(cr, 0, 220, 535, 500, 2);
  Board(cr, 0, 250, 535, 470, 4);
  Parchment(cr, 24, 272, 487, 420, 63);
  Gear(cr, 267, 262, 34);
  Trough(cr, 142, 413, 254, 21);
  Trough(cr, 142, 484, 254, 21);
  cairo_restore(cr);

  // Aim beam: white, soft sides, bright core, uniform along y.
  cairo_save(cr);
  cairo_rectangle(cr, 595, 210, 160, 600);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(597, 0, 753, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_rectangle(cr, 597, 210, 156, 600);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);

  // Question and message panel: text line near its middle, button seats below.
  cairo_save(cr);
  ClipTo(cr, 0, 745, 585, 265, 2);
  Plaque(cr, 0, 745, 585, 265);
  cairo_restore(cr);
}

void DrawMenu3(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Name entry.
  cairo_save(cr);
  ClipTo(cr, 0, 0, 635, 300, 2);
  Plaque(cr, 0, 0, 635, 300);
  RoundRect(cr, 60, 115, 515, 55, 12);
  FillOutlineWith(cr, Hex(0xffffff), Hex(0x8a6a3a), 3);
  RoundRect(cr, 64, 119, 507, 10, 5);
  SetColour(cr, Hex(0x000000), 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
  // Change-user list: a tall board with a lined list.
  cairo_save(cr);
  ClipTo(cr, 0, 305, 530, 520, 2);
  Board(cr, 0, 305, 530, 520, 4);
  Parchment(cr, 30, 330, 470, 460, 70);
  // The lines the names stand on: the list's rows are 34 px apart on the screen, where the
  // panel is drawn at 2/3 of its size.
  for (int i = 0; i < 8; ++i) {
    const double ly = 420 + 51.0 * i;
    cairo_move_to(cr, 70, ly);
    cairo_line_to(cr, 460, ly);
  }
  SetColour(cr, Hex(0xa07838), 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Pause header: a sign with a pause symbol.
  cairo_save(cr);
  ClipTo(cr, 0, 845, 420, 170, 2);
  Board(cr, 0, 845, 420, 170, 4);
  for (double bx : {180.0, 222.0}) {
    RoundRect(cr, bx, 880, 22, 90, 6);
    FillOutlineWith(cr, Hex(pal::kCream), Hex(0x5a3e10), 3);
  }
  Leaf(cr, 30, 870, 40, 11, 0.5, Hex(pal::kLeaf));
  Leaf(cr, 390, 870, 40, 11, kPi - 0.5, Hex(pal::kLeaf));
  cairo_restore(cr);
  // Right-hand rolled end of a parchment scroll, shadow on its inner (left) side.
  cairo_save(cr);
  ClipTo(cr, 680, 0, 250, 800, 2);
  cairo_pattern_t* shadow = cairo_pattern_create_linear(682, 0, 800, 0);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0.9, 0.8, 0.56, 1);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0.6, 0.45, 0.25, 1);
  cairo_rectangle(cr, 682, 40, 130, 720);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  cairo_pattern_t* roll = cairo_pattern_create_linear(790, 0, 926, 0);
  cairo_pattern_add_color_stop_rgb(roll, 0, 0.76, 0.6, 0.34);
  cairo_pattern_add_color_stop_rgb(roll, 0.35, 0.98, 0.92, 0.74);
  cairo_pattern_add_color_stop_rgb(roll, 0.75, 0.9, 0.78, 0.5);
  cairo_pattern_add_color_stop_rgb(roll, 1, 0.62, 0.46, 0.24);
  RoundRect(cr, 790, 8, 136, 784, 60);
  cairo_set_source(cr, roll);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(roll);
  SetColour(cr, Hex(0x8a6430));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double ry : {30.0, 770.0}) {
    Ellipse(cr, 858, ry, 40, 16);
    FillOutlineWith(cr, Hex(0xb08848), Hex(0x6a4a20), 2.5);
  }
  cairo_restore(cr);
}

void DrawMenu4(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Statistics board: paper on wood with a ribbon and a star at the top.
  cairo_save(cr);
  ClipTo(cr, 0, 0, 610, 700, 2);
  Board(cr, 0, 40, 610, 660, 4);
  Parchment(cr, 28, 70, 554, 600, 71);
  Ribbon(cr, 305, 20, 360, 56, Hex(0xd04a3a));
  Star(cr, 305, 48, 30, 13, 5);
  FillOutlineWith(cr, Hex(0xffd23a), Hex(0x8a5a08), 2.5);
  cairo_restore(cr);
  // Photo-card frame: white polaroid border, clear window, caption strip.
  cairo_save(cr);
  ClipTo(cr, 620, 0, 403, 465, 2);
  const double fx = 620;
  cairo_rectangle(cr, fx + 6, 6, 391, 453);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, fx + 30, 30, 342, 322);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillOutlineWith(cr, Hex(0xfbf8f0), Hex(0xb0a890), 3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundRect(cr, fx + 26, 362, 351, 86, 10);
  SetColour(cr, Hex(0xfff2d8));
  cairo_fill(cr);
  cairo_rectangle(cr, fx + 30, 30, 342, 322);
  SetColour(cr, Hex(0x8a8070));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Tape corners.
  for (double tx : {fx + 40.0, fx + 362.0}) {
    cairo_save(cr);
    cairo_translate(cr, tx, 14);
    cairo_rotate(cr, tx < fx + 200 ? -0.6 : 0.6);
    cairo_rectangle(cr, -28, -9, 56, 18);
    SetColour(cr, Hex(0xf4e8a0), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Speech bubble, tail at the bottom left pointing down-left.
  cairo_save(cr);
  ClipTo(cr, 652, 477, 350, 288, 2);
  const double bx = 652, by = 477;
  auto tail = [&] {
    cairo_move_to(cr, bx + 70, by + 210);
    cairo_curve_to(cr, bx + 60, by + 250, bx + 30, by + 270, bx + 8, by + 280);
    cairo_curve_to(cr, bx + 60, by + 270, bx + 110, by + 250, bx + 130, by + 224);
    cairo_close_path(cr);
  };
  SetColour(cr, Hex(0x5a4a3a));
  cairo_set_line_width(cr, 6);
  RoundRect(cr, bx + 30, by + 12, 308, 222, 60);
  cairo_stroke(cr);
  tail();
  cairo_stroke(cr);
  SetColour(cr, Hex(0xffffff));
  RoundRect(cr, bx + 30, by + 12, 308, 222, 60);
  cairo_fill(cr);
  tail();
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawMenu6(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Even parchment with soft top and bottom edges and no strong features (squeezed freely).
  cairo_save(cr);
  cairo_rectangle(cr, 0, 280, 1024, 740);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 284, 0, 1016);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.72, 0.45, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.04, 0.9, 0.8, 0.56, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.98, 0.93, 0.76, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.96, 0.9, 0.8, 0.56, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.72, 0.45, 0);
  cairo_rectangle(cr, 0, 284, 1024, 732);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Rng rng(73);
  for (int i = 0; i < 260; ++i) {  // faint fibres
    const double x = rng.Uniform(0, 1024), y = rng.Uniform(320, 980);
    Ellipse(cr, x, y, rng.Uniform(8, 40), rng.Uniform(1, 3));
    SetColour(cr, Hex(0xc8a868), 0.08);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
