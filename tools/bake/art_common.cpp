// The shared drawing kit: canvas, straight-alpha conversion with colour bleeding, palette
// helpers, outlined shapes and the seeded random source.
#include "art_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Turns cairo drawing into straight-alpha pixels and supplies the shapes, colours, text and random
// numbers that the bakers share. The shape helpers (Ellipse, RoundRect, Star) only append a closed
// sub-path, so several can be joined before one of the fill helpers paints and clears them. Text
// and Glow paint at once and leave no path behind. StraightRgba comes last: it reads the canvas's
// finished pixels, undoes the premultiplication, then spreads colour ring by ring into the
// transparent surroundings.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Round joins and caps are set once here, so strokes have them without each drawing function
  // asking.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::string StraightRgba(const Canvas& canvas, int bleedPasses) {
  // The pixels are read directly below, so cairo must first finish any pending drawing.
  cairo_surface_flush(canvas.surface());
  const int w = canvas.width(), h = canvas.height();
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  // Zero filling matters: transparent pixels are skipped in the loop and stay 0,0,0,0 until the
  // bleed colours them. The cast makes the size product size_t, so it can't overflow int.
  std::string out(static_cast<size_t>(w) * h * 4, '\0');
  auto* px = reinterpret_cast<unsigned char*>(out.data());
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by stride, which may include padding. ARGB32 pixels are native-endian
    // words, so the shifts below work on either byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t v = row[x];
      const unsigned a = v >> 24;
      unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
      // Skipping alpha 0 also keeps the divisions below from dividing by zero.
      if (a == 0) continue;
      // Undo cairo's premultiplication, rounding to nearest.
      p[0] = static_cast<unsigned char>(std::min(255u, (((v >> 16) & 0xff) * 255 + a / 2) / a));
      // With a = 128 and a stored value of 64 this gives (64 * 255 + 64) / 128 = 128. The min
      // keeps a stored value above its alpha from wrapping past 255.
      p[1] = static_cast<unsigned char>(std::min(255u, (((v >> 8) & 0xff) * 255 + a / 2) / a));
      p[2] = static_cast<unsigned char>(std::min(255u, ((v & 0xff) * 255 + a / 2) / a));
      p[3] = static_cast<unsigned char>(a);
    }
  }
  // Bleed: each pass gives every still-uncoloured transparent pixel next to a coloured one the
  // average colour of its coloured 4-neighbours (alpha stays 0). Only the frontier is visited.
  std::vector<unsigned char> coloured(static_cast<size_t>(w) * h);
  // States: 0 has no colour yet, 1 has colour that may be spread, 2 is queued for the current or
  // next ring.
  for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = px[i * 4 + 3] != 0;
  std::vector<int> frontier, fresh;
  // Marking a pixel 2 as it is queued keeps it from entering a list twice when several coloured
  // pixels touch it.
  auto consider = [&](int x, int y, std::vector<int>& list) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const int i = y * w + x;
    if (coloured[i] == 0) {
      coloured[i] = 2;  // queued
      list.push_back(i);
    }
  };
  // The first ring is the transparent pixels touching visible ones. Pixels marked 2 during this
  // scan fail the == 1 test, so the ring stays one pixel deep.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (coloured[static_cast<size_t>(y) * w + x] == 1) {
        consider(x - 1, y, frontier);
        consider(x + 1, y, frontier);
        consider(x, y - 1, frontier);
        consider(x, y + 1, frontier);
      }
  for (int pass = 0; pass < bleedPasses && !frontier.empty(); ++pass) {
    for (int i : frontier) {
      const int x = i % w, y = i / w;
      int sum[3] = {0, 0, 0}, n = 0;
      const int nx[4] = {x - 1, x + 1, x, x};
      const int ny[4] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
        const size_t j = static_cast<size_t>(ny[k]) * w + nx[k];
        // Neighbours in the same ring are still 2 and are ignored, so the result doesn't depend on
        // the order of the list.
        if (coloured[j] != 1) continue;
        for (int c = 0; c < 3; ++c) sum[c] += px[j * 4 + c];
        ++n;
      }
      if (n == 0) continue;
      // The average truncates: neighbours of 10, 20 and 20 give 50 / 3 = 16.
      for (int c = 0; c < 3; ++c) px[static_cast<size_t>(i) * 4 + c] = static_cast<unsigned char>(sum[c] / n);
    }
    // The ring becomes a colour source only after all of it is averaged; doing this inside the
    // loop above would smear colour along the scan order.
    for (int i : frontier) coloured[i] = 1;
    fresh.clear();
    // After the last pass no further ring is needed, so the search is skipped.
    if (pass + 1 < bleedPasses)
      for (int i : frontier) {
        const int x = i % w, y = i / w;
        consider(x - 1, y, fresh);
        consider(x + 1, y, fresh);
        consider(x, y - 1, fresh);
        consider(x, y + 1, fresh);
      }
    frontier.swap(fresh);
  }
  return out;
}

Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Up to 1 the channels are multiplied; above 1 the excess is the share of white mixed in. A
// channel of 0.5 becomes 0.25 at factor 0.5 and 0.6 at 1.2; from 2 up the result is white.
Rgb Shade(Rgb c, double factor) {
  if (factor <= 1.0) return {c.r * factor, c.g * factor, c.b * factor};
  return Mix(c, {1, 1, 1}, std::min(1.0, factor - 1.0));
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void FillOutlineWith(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth, double alpha) {
  SetColour(cr, fill, alpha);
  cairo_fill_preserve(cr);
  if (lineWidth > 0) {
    SetColour(cr, outline, alpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
  } else {
    // With no stroke to consume the path it must be dropped here, or the next shape would be
    // painted together with this one.
    cairo_new_path(cr);
  }
}

void FillOutline(cairo_t* cr, Rgb fill, double lineWidth, double alpha) {
  // The outline is the fill at 45% brightness, mixed half and half with the palette's outline
  // colour.
  FillOutlineWith(cr, fill, Mix(Shade(fill, 0.45), Hex(pal::kOutline), 0.5), lineWidth, alpha);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero scale would make the matrix non-invertible and put the context into an error state,
  // hence the minimum radius.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Restoring the matrix keeps the path but drops the scale, so a later stroke has even width all
  // round.
  cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limiting the radius to half the shorter side keeps opposite corners from overlapping; a larger
  // r gives a pill.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? rOuter : rInner;
    // Starting at -pi/2 puts the first outer point at the top. Five points give ten vertices, 36
    // degrees apart.
    const double a = rotation - kPi / 2 + i * kPi / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
          Rgb outline, double outlineWidth, bool serif) {
  cairo_save(cr);
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centres the inked box, not the advance width. With width 20 and x_bearing 2 the origin is cx -
  // 12, so the ink starts at cx - 10.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    SetColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    // Stroking before filling lets the fill cover the inner half of the line and keeps the letters
    // at full weight.
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  // The rim keeps the same colour at alpha 0, so the glow fades without shifting hue.
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

uint64_t Rng::Next() {
  // splitmix64: small, fast and identical everywhere.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // The top 53 bits, the precision of a double, are scaled by 2^-53 to a fraction below 1.
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Int(int lo, int hi) {
  // hi must not be below lo, so that the divisor is at least 1. Int(3, 5) takes the remainder by 3
  // and returns 3, 4 or 5.
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

}  // namespace art
