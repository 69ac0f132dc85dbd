// Interface pieces shared by the menu sheets.
#include "art_gui_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

// Paints the menu widgets straight onto the caller's context, in layers from the shadow up to the
// gloss, at absolute coordinates. Button and RoundButton share one scheme: the state first
// recolours face and rim, then decides which layers appear. Board and Parchment draw their
// irregularities from a seeded Rng, so the same arguments give the same picture. ClipTo and
// PopGroupFaded depend on the caller: the clip narrows any existing one and lasts until the caller
// restores the context, and the fade needs a group pushed beforehand.
void ClipTo(cairo_t* cr, double x, double y, double w, double h, double margin) {
  cairo_rectangle(cr, x + margin, y + margin, w - 2 * margin, h - 2 * margin);
  cairo_clip(cr);
}

void Button(cairo_t* cr, double x, double y, double w, double h, Rgb face, Rgb rim, int state) {
  const double m = 4;
  // A pressed button moves down 2 and loses its shadow and gloss, which makes it look pushed in.
  // The rim is 3 shorter than the box allows, so the shift still fits.
  const double shift = state == kPressed ? 2 : 0;
  if (state == kHover) face = Shade(face, 1.18), rim = Shade(rim, 1.15);
  if (state == kPressed) face = Shade(face, 0.9), rim = Shade(rim, 0.85);
  // A radius of 0.42 of the shorter side gives nearly, but not quite, semicircular ends.
  const double r = std::min(h, w) * 0.42;
  // Drop shadow, rim, face, gloss.
  if (state != kPressed) {
    RoundRect(cr, x + m, y + m + 3, w - 2 * m, h - 2 * m - 3, r);
    SetColour(cr, Hex(0x000000), 0.22);
    cairo_fill(cr);
  }
  RoundRect(cr, x + m, y + m + shift, w - 2 * m, h - 2 * m - 3, r);
  FillOutlineWith(cr, rim, Shade(rim, 0.5), 2.5);
  // The face is inset by a tenth of the height but at least 4, so h = 60 gives 6. Taking the inset
  // off the radius too keeps the rim equally thick round the corners, which needs r to be larger
  // than the inset.
  const double inset = std::max(4.0, h * 0.1);
  RoundRect(cr, x + m + inset, y + m + inset + shift, w - 2 * m - 2 * inset, h - 2 * m - 3 - 2 * inset,
            r - inset);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y + m + inset, 0, y + h - m - inset);
  const Rgb top = Shade(face, 1.12), bottom = Shade(face, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source, so the pattern can be released while it is
  // still set.
  cairo_pattern_destroy(g);
  SetColour(cr, Shade(rim, 0.7), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (state != kPressed) {
    // The gloss strip is shortened by 0.4 * r at each end to stay clear of the rounded corners.
    RoundRect(cr, x + m + inset + r * 0.4, y + m + inset + 2, w - 2 * m - 2 * inset - r * 0.8,
              (h - 2 * m) * 0.22, (h - 2 * m) * 0.11);
    SetColour(cr, Hex(0xffffff), 0.4);
    cairo_fill(cr);
  }
  if (state == kHover) {
    // The hover ring lies just inside the rim's edge and is drawn last, so no other layer covers
    // it.
    RoundRect(cr, x + m + 1, y + m + 1, w - 2 * m - 2, h - 2 * m - 5, r);
    SetColour(cr, Hex(0xfff8c0), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void RoundButton(cairo_t* cr, double x, double y, double size, Rgb face, Rgb rim, int state) {
  const double cx = x + size / 2, cy = y + size / 2 + (state == kPressed ? 1.5 : 0);
  // The 4 pixel margin leaves room for the shadow, which is 2 lower and so ends 2 above the bottom
  // of the box.
  const double r = size / 2 - 4;
  if (state == kHover) face = Shade(face, 1.18), rim = Shade(rim, 1.15);
  if (state == kPressed) face = Shade(face, 0.88), rim = Shade(rim, 0.85);
  if (state != kPressed) {
    Ellipse(cr, cx, cy + 2, r, r);
    SetColour(cr, Hex(0x000000), 0.22);
    cairo_fill(cr);
  }
  Ellipse(cr, cx, cy, r, r - 1);
  FillOutlineWith(cr, rim, Shade(rim, 0.5), 2.4);
  // The face takes 78% of the radius; the rest shows as the rim.
  Ellipse(cr, cx, cy, r * 0.78, r * 0.78 - 1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const Rgb top = Shade(face, 1.15), bottom = Shade(face, 0.88);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (state != kPressed) {
    // The highlight sits up and to the left of the centre, as if lit from there.
    Ellipse(cr, cx - r * 0.2, cy - r * 0.42, r * 0.42, r * 0.2);
    SetColour(cr, Hex(0xffffff), 0.45);
    cairo_fill(cr);
  }
}

void Board(cairo_t* cr, double x, double y, double w, double h, double margin) {
  // The margin is folded into the box first, so everything below works with the reduced size.
  x += margin, y += margin, w -= 2 * margin, h -= 2 * margin;
  const double r = std::min(18.0, std::min(w, h) * 0.2);
  RoundRect(cr, x, y + 3, w, h - 3, r);
  SetColour(cr, Hex(0x000000), 0.25);
  cairo_fill(cr);
  RoundRect(cr, x, y, w, h - 4, r);
  FillOutlineWith(cr, Hex(pal::kWoodDark), Hex(0x3e2412), 3);
  const double b = std::min(12.0, std::min(w, h) * 0.1);
  cairo_save(cr);
  RoundRect(cr, x + b, y + b, w - 2 * b, h - 4 - 2 * b, r * 0.6);
  // Planks and grain are drawn across the full board width; this clip trims them to the rounded
  // panel. The path is kept because the base fill needs it.
  cairo_clip_preserve(cr);
  SetColour(cr, Hex(pal::kWood));
  cairo_fill(cr);
  // Planks with a little grain.
  const int planks = std::max(1, static_cast<int>((h - 2 * b) / 34));
  // The seed comes from the size, so boards of equal size have equal grain wherever they stand.
  Rng rng(static_cast<uint64_t>(w * 13 + h));
  for (int i = 0; i < planks; ++i) {
    const double py = y + b + (h - 4 - 2 * b) * i / planks;
    // The plank count is rounded down and the height is then shared out evenly. With h = 200 and b
    // = 12, 176 / 34 gives 5 planks of 172 / 5 = 34.4 each.
    const double ph = (h - 4 - 2 * b) / planks;
    cairo_rectangle(cr, x, py, w, ph);
    // The brightness varies from 0.94 to 1.04; values above 1 make Shade mix in a little white.
    SetColour(cr, Shade(Hex(pal::kWood), 0.94 + 0.1 * rng.Uniform(0, 1)));
    cairo_fill(cr);
    cairo_move_to(cr, x, py);
    cairo_line_to(cr, x + w, py);
    SetColour(cr, Hex(pal::kWoodDark), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      const double gy = py + ph * rng.Uniform(0.25, 0.8), gx = x + w * rng.Uniform(0, 0.7);
      cairo_move_to(cr, gx, gy);
      cairo_curve_to(cr, gx + 30, gy - 2, gx + 60, gy + 2, gx + w * 0.3, gy);
      SetColour(cr, Hex(pal::kWoodDark), 0.25);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  // The clip must go before the panel's edge is stroked, or the outer half of that line would be
  // cut off.
  cairo_restore(cr);
  RoundRect(cr, x + b, y + b, w - 2 * b, h - 4 - 2 * b, r * 0.6);
  SetColour(cr, Hex(0x3e2412), 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (auto [nx, ny] : {std::pair{x + b * 0.5, y + b * 0.5}, {x + w - b * 0.5, y + b * 0.5},
                        {x + b * 0.5, y + h - 4 - b * 0.5}, {x + w - b * 0.5, y + h - 4 - b * 0.5}}) {
    // Comparing with the middle tells which corner this is, so each nail moves 4 towards the
    // board's centre. At the left with b = 12, x + 6 becomes x + 10.
    Ellipse(cr, nx + (nx < x + w / 2 ? 4 : -4), ny + (ny < y + h / 2 ? 4 : -4), 2.6, 2.6);
    FillOutlineWith(cr, Hex(0xd0d4da), Hex(0x4a4e56), 1);
  }
}

void Parchment(cairo_t* cr, double x, double y, double w, double h, uint64_t seed) {
  Rng rng(seed);
  const int n = 24;
  cairo_new_path(cr);
  // Each edge point strays up to 3 from a line inset by 6, so the torn edge stays between 3 and 9
  // inside the box.
  auto wob = [&] { return rng.Uniform(-3, 3); };
  // The four loops go round clockwise from the top left as one continuous outline. The order also
  // fixes which random offset each point gets.
  for (int i = 0; i <= n; ++i) cairo_line_to(cr, x + 6 + (w - 12) * i / n, y + 6 + wob());
  for (int i = 0; i <= n; ++i) cairo_line_to(cr, x + w - 6 + wob(), y + 6 + (h - 12) * i / n);
  for (int i = n; i >= 0; --i) cairo_line_to(cr, x + 6 + (w - 12) * i / n, y + h - 6 + wob());
  for (int i = n; i >= 0; --i) cairo_line_to(cr, x + 6 + wob(), y + 6 + (h - 12) * i / n);
  cairo_close_path(cr);
  // The fill consumes the path, and the random edge can't be rebuilt without reseeding, so a copy
  // is kept for the outline. It must be freed after use.
  cairo_path_t* edge = cairo_copy_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2,
                                                   std::max(w, h) * 0.6);
  const Rgb c0 = Hex(0xfbefc8), c1 = Hex(0xe6cc90);
  cairo_pattern_add_color_stop_rgb(g, 0, c0.r, c0.g, c0.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c1.r, c1.g, c1.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_append_path(cr, edge);
  SetColour(cr, Hex(0xa07838));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_path_destroy(edge);
}

void Trough(cairo_t* cr, double x, double y, double w, double h) {
  RoundRect(cr, x, y, w, h, h / 2);
  FillOutlineWith(cr, Hex(0x5a3a1e), Hex(0x2e1a0a), 2);
  // A dark strip over the top third reads as the shadow of the upper lip and makes the trough look
  // hollow.
  RoundRect(cr, x + 2, y + 2, w - 4, h * 0.35, h * 0.2);
  SetColour(cr, Hex(0x000000), 0.25);
  cairo_fill(cr);
}

void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  // The control points lie at the full width, but the curve reaches only three quarters of it:
  // width 10 gives 7.5 on each side of the vein.
  cairo_curve_to(cr, length * 0.3, -width, length * 0.7, -width, length, 0);
  cairo_curve_to(cr, length * 0.7, width, length * 0.3, width, 0, 0);
  cairo_close_path(cr);
  FillOutline(cr, c, 1.8);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, length * 0.85, 0);
  SetColour(cr, Shade(c, 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petals) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    // Petal centres lie at 0.55 * r with radius 0.5 * r, so the flower reaches 1.05 * r before its
    // outline.
    Ellipse(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.5, r * 0.5);
    FillOutline(cr, petals, 1.4);
  }
  // The centre is drawn last to cover the place where the petals overlap.
  Ellipse(cr, x, y, r * 0.35, r * 0.35);
  FillOutlineWith(cr, Hex(0xffd23a), Hex(0xa07010), 1.2);
}

}  // namespace art

namespace art {

// Ends the group the caller pushed and paints it with soft edges. An alpha mask of the box is
// built by hand and applied at (x, y); whatever the group holds outside the mask isn't painted.
void PopGroupFaded(cairo_t* cr, double x, double y, double w, double h, double fade) {
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, iw, ih);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int j = 0; j < ih; ++j)
    for (int i = 0; i < iw; ++i) {
      // The distance runs from the pixel's centre to the nearest side, so even the outermost
      // pixels get 0.5, not 0.
      const double d = std::min(std::min(i + 0.5, iw - i - 0.5), std::min(j + 0.5, ih - j - 0.5));
      const double a = std::clamp(d / fade, 0.0, 1.0);
      // The smoothstep curve flattens at both ends, so no visible line marks where the fade
      // starts. With fade = 10, a pixel at d = 0.5 gets 2 and one at d = 5 gets 128.
      data[j * stride + i] = static_cast<unsigned char>(std::lround(255 * a * a * (3 - 2 * a)));
    }
  // The mask was written behind cairo's back, so cairo must be told before using it.
  cairo_surface_mark_dirty(mask);
  cairo_pop_group_to_source(cr);
  cairo_mask_surface(cr, mask, x, y);
  cairo_surface_destroy(mask);
}

}  // namespace art
