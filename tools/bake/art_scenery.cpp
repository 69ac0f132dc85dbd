// Scenery pieces shared by the backgrounds, town, tiles and story pictures.
#include "art_scenery.h"

#include <cmath>

#include "art_gui_kit.h"

namespace art {

// The gradient varies only with y and spans exactly y to y + h. The rectangle joins the context's
// current path, so enter with an empty path or the leftovers are filled too. Destroying the
// pattern drops only this function's reference.
void Sky(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The crest is the sum of a slow and a fast sine whose phases and frequencies come from the seed.
// The weights 0.7 and 0.3 add up to 1, so it stays within `amplitude` of `crestY`. x1 must be
// greater than x0, because t divides by the width.
void Hills(cairo_t* cr, double x0, double x1, double crestY, double amplitude, double bottomY,
           Rgb c, uint64_t seed) {
  Rng rng(seed);
  const double p1 = rng.Uniform(0, 2 * kPi), p2 = rng.Uniform(0, 2 * kPi);
  const double f1 = rng.Uniform(1.2, 2.2), f2 = rng.Uniform(3, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, bottomY);
  // The bound runs up to 4 past x1 so that the last sample is never short of the right edge.
  for (double x = x0; x <= x1 + 4; x += 4) {
    const double t = (x - x0) / (x1 - x0);
    const double y = crestY + amplitude * (0.7 * std::sin(t * f1 * 2 * kPi + p1) +
                                           0.3 * std::sin(t * f2 * 2 * kPi + p2));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, x1, bottomY);
  cairo_close_path(cr);
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  SetColour(cr, Shade(c, 0.8));
  cairo_set_line_width(cr, 2);
  // The outline also follows the sides of the closed shape, which is why callers start 10 outside
  // the picture and end 10 beyond it.
  cairo_stroke(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha, uint64_t seed) {
  Rng rng(seed);
  // The puffs are painted opaque into a group and faded once as a whole. Fading each puff would
  // show the overlaps as brighter patches.
  cairo_push_group(cr);
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    const double px = cx - w / 2 + w * (0.15 + 0.7 * t) + rng.Uniform(-w * 0.05, w * 0.05);
    // Puffs swell from 0.35 h at the ends to 0.65 h in the middle, before a jitter of 15 percent:
    // 35 to 65 for h = 100.
    const double r = h * (0.35 + 0.3 * std::sin(t * kPi)) * rng.Uniform(0.85, 1.15);
    Ellipse(cr, px, cy + h * 0.1 - r * 0.4, r * 1.1, r);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
  }
  // A bluish underside, laid over the lower part of the puffs.
  Ellipse(cr, cx, cy + h * 0.22, w * 0.46, h * 0.2);
  SetColour(cr, Hex(0xe8f0f8));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// The palm, pines and bare tree each return early; any other kind gets the round crown. The seed
// affects only round crowns, since the other branches draw no random numbers.
void Tree(cairo_t* cr, double x, double y, double height, int kind, uint64_t seed) {
  Rng rng(seed);
  const double trunkW = height * 0.1, trunkH = height * 0.38;
  const Rgb trunk = Hex(0x7a4e2a);
  if (kind == 5) {  // palm
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + height * 0.05, y - height * 0.4, x + height * 0.15, y - height * 0.7,
                   x + height * 0.1, y - height * 0.85);
    SetColour(cr, Hex(0x5a3a1a));
    cairo_set_line_width(cr, trunkW * 1.3);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xa07040));
    cairo_set_line_width(cr, trunkW * 0.9);
    cairo_stroke(cr);
    // Six fronds fan out from the trunk's tip at angles from -9 to -171 degrees.
    for (int i = 0; i < 6; ++i)
      Leaf(cr, x + height * 0.1, y - height * 0.85, height * 0.45, height * 0.07,
           -kPi * (0.05 + i * 0.18), Hex(pal::kLeaf));
    return;
  }
  RoundRect(cr, x - trunkW / 2, y - trunkH - 2, trunkW, trunkH + 2, trunkW * 0.3);
  FillOutline(cr, trunk, 2);
  if (kind == 1 || kind == 3) {  // pine: stacked triangles
    const Rgb green = Hex(0x2f7a3a);
    // Tiers go from bottom to top, each narrower and overlapping the one below. For height 100 the
    // bases are 22.8, 42.8 and 62.8 above the ground, and the last tip reaches 98.8, so the tree
    // just fills its height.
    for (int i = 0; i < 3; ++i) {
      const double base = y - trunkH * 0.6 - i * height * 0.2;
      const double half = height * (0.32 - i * 0.07);
      cairo_move_to(cr, x - half, base);
      cairo_line_to(cr, x, base - height * 0.36);
      cairo_line_to(cr, x + half, base);
      cairo_close_path(cr);
      FillOutline(cr, Shade(green, 1.0 + i * 0.08), 2);
      // The snow cap starts halfway up the tier at half its width, which puts its corners exactly
      // on the sloping sides.
      if (kind == 3) {
        cairo_move_to(cr, x - half * 0.5, base - height * 0.18);
        cairo_line_to(cr, x, base - height * 0.36);
        cairo_line_to(cr, x + half * 0.5, base - height * 0.18);
        cairo_curve_to(cr, x + half * 0.2, base - height * 0.15, x - half * 0.2, base - height * 0.2,
                       x - half * 0.5, base - height * 0.18);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
      }
    }
    return;
  }
  if (kind == 6) {  // bare branches
    for (int i = 0; i < 5; ++i) {
      const double a = -kPi / 2 + (i - 2) * 0.4;
      cairo_move_to(cr, x, y - trunkH);
      cairo_line_to(cr, x + std::cos(a) * height * 0.4, y - trunkH + std::sin(a) * height * 0.5);
    }
    SetColour(cr, trunk);
    cairo_set_line_width(cr, trunkW * 0.45);
    cairo_stroke(cr);
    return;
  }
  Rgb crown = kind == 2 ? Hex(0xe0822a) : kind == 4 ? Hex(0xf4b8cc) : Hex(pal::kLeaf);
  const double cr0 = height * 0.33;
  // Five overlapping lobes, 72 degrees apart plus up to 0.5 radian of jitter, form the crown. Each
  // is a little lighter than the last, from 0.92 to 1.16.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 + rng.Uniform(0, 0.5);
    Ellipse(cr, x + std::cos(a) * cr0 * 0.45, y - trunkH - cr0 * 0.8 + std::sin(a) * cr0 * 0.35,
            cr0 * 0.62, cr0 * 0.58);
    FillOutline(cr, Shade(crown, 0.92 + 0.06 * i), 2);
  }
  Ellipse(cr, x - cr0 * 0.2, y - trunkH - cr0 * 1.0, cr0 * 0.35, cr0 * 0.25);
  SetColour(cr, Shade(crown, 1.2), 0.8);
  cairo_fill(cr);
  if (kind == 4 || kind == 0) {
    for (int i = 0; i < 6; ++i) {
      Ellipse(cr, x + rng.Uniform(-cr0 * 0.7, cr0 * 0.7), y - trunkH - cr0 * 0.8 + rng.Uniform(-cr0 * 0.5, cr0 * 0.5),
              height * 0.02, height * 0.02);
      SetColour(cr, kind == 4 ? Hex(0xffffff) : Hex(0x3c7d34));
      cairo_fill(cr);
    }
  }
}

// Five puffs in a row, tallest in the middle. Each dips a tenth of its radius below `bottom`, and
// the width cap of 0.3 w stops a tall, narrow bush from spreading far past its sides.
void Bush(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c, uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const double t = i / 4.0;
    const double r = h * (0.45 + 0.2 * std::sin(t * kPi)) * rng.Uniform(0.9, 1.1);
    Ellipse(cr, cx - w / 2 + w * (0.2 + 0.6 * t), bottom - r * 0.9, std::min(r * 1.1, w * 0.3), r);
    FillOutline(cr, Shade(c, 0.9 + 0.05 * i), 2);
  }
}

// Painted from back to front: the roof hides the chimney's foot, and the walls are inset 8 percent
// so that the eaves overhang. The seed only picks the window colours.
void House(cairo_t* cr, double x, double bottom, double w, double h, Rgb wall, Rgb roof,
           bool chimney, uint64_t seed) {
  Rng rng(seed);
  const double wallH = h * 0.55, wallTop = bottom - wallH;
  const double inset = w * 0.08;
  if (chimney) {
    RoundRect(cr, x + w * 0.66, bottom - h * 0.98, w * 0.1, h * 0.3, 2);
    FillOutline(cr, Hex(0xa05a40), 2);
  }
  cairo_rectangle(cr, x + inset, wallTop, w - 2 * inset, wallH);
  FillOutline(cr, wall, 2.4);
  cairo_move_to(cr, x, wallTop + 2);
  cairo_line_to(cr, x + w / 2, bottom - h + 2);
  cairo_line_to(cr, x + w, wallTop + 2);
  cairo_close_path(cr);
  FillOutline(cr, roof, 2.4);
  for (int i = 1; i < 3; ++i) {  // roof tiles
    // Both ends move along the roof slopes by the same t, so the lines at 1/3 and 2/3 of its
    // height stop at the edges.
    const double t = i / 3.0;
    cairo_move_to(cr, x + w * 0.5 * t, wallTop + 2 - (h - wallH) * t);
    cairo_line_to(cr, x + w - w * 0.5 * t, wallTop + 2 - (h - wallH) * t);
  }
  SetColour(cr, Shade(roof, 0.75));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The minimum sizes keep the door and windows visible on tiny houses; the door's applies below a
  // width of 37.5.
  const double dw = std::max(6.0, w * 0.16), dh = wallH * 0.6;
  RoundRect(cr, x + w / 2 - dw / 2, bottom - dh, dw, dh, dw * 0.45);
  FillOutline(cr, Hex(0x8a5228), 2);
  const double ww = std::max(5.0, w * 0.14);
  for (double wx : {x + w * 0.22, x + w * 0.78}) {
    RoundRect(cr, wx - ww / 2, wallTop + wallH * 0.2, ww, ww, 2);
    FillOutlineWith(cr, rng.Uniform(0, 1) < 0.5 ? Hex(0xfff2a0) : Hex(0xbfe6ff), Hex(0x5a3e1e), 1.8);
  }
}

void Fence(cairo_t* cr, double x, double bottom, double w, double h) {
  // At least two posts, because the spacing below divides by posts - 1. A width of 180 gives ten,
  // and the last one's right side ends exactly at x + w.
  const int posts = std::max(2, static_cast<int>(w / 18));
  cairo_rectangle(cr, x, bottom - h * 0.75, w, h * 0.14);
  cairo_rectangle(cr, x, bottom - h * 0.4, w, h * 0.14);
  FillOutline(cr, Hex(0xd8b27a), 1.6);
  for (int i = 0; i < posts; ++i) {
    const double px = x + 3 + (w - 10) * i / (posts - 1);
    cairo_move_to(cr, px, bottom);
    cairo_line_to(cr, px, bottom - h + 3);
    cairo_line_to(cr, px + 3.5, bottom - h);
    cairo_line_to(cr, px + 7, bottom - h + 3);
    cairo_line_to(cr, px + 7, bottom);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xe8c890), 1.6);
  }
}

void Sun(cairo_t* cr, double cx, double cy, double r) {
  Glow(cr, cx, cy, r * 2.2, Hex(0xfff6b0), 0.6);
  Ellipse(cr, cx, cy, r, r);
  SetColour(cr, Hex(0xfff0a0));
  cairo_fill(cr);
}

// The control points lie at 30 percent of the x distance with 80 percent of the y, then 70 with
// 20, which gives an S-bend. With equal y values the road is straight. The darker edge adds 2 on
// each side beyond `width`.
void Road(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.8, x0 + (x1 - x0) * 0.7,
                 y0 + (y1 - y0) * 0.2, x1, y1);
  SetColour(cr, Shade(c, 0.8));
  cairo_set_line_width(cr, width + 4);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace art
