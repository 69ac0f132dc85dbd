// Falling treasure: the gem sheet (texture 75: 32x32 cells, row k-1 holds gem kind k's spin,
// 32 frames each and 16 for kind 5) and the coin sheet (texture 79: 50x50 cells on five
// columns, frames 0-14 a spinning gold coin).
#include <cmath>
#include <vector>

#include "art_textures.h"
#include "palette.h"

namespace art {

namespace {

struct GemLook {
  uint32_t base;
  int sides;       // outline corners
  double stretch;  // height / width
};

// 1 ruby (round), 2 emerald (square step cut), 3 sapphire (tall hexagon), 4 amethyst
// (rhombus), 5 topaz (triangle): shape tells them apart, not only colour.
const GemLook kGems[5] = {{kGemRgb[1], 8, 1.0},
                          {kGemRgb[2], 4, 1.0},
                          {kGemRgb[3], 6, 1.25},
                          {kGemRgb[4], 4, 1.35},
                          {kGemRgb[5], 3, 1.0}};

void DrawGem(cairo_t* cr, int kind, double cx, double cy, double phase) {
  const GemLook& g = kGems[kind - 1];
  const Rgb base = Hex(g.base);
  const double squeeze = 0.3 + 0.7 * std::abs(std::cos(phase));
  const double r = 12.5;
  const double rot = g.sides == 4 && kind == 2 ? kPi / 4 : 0;
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < g.sides; ++i) {
    const double a = rot - kPi / 2 + i * 2 * kPi / g.sides + (g.sides == 8 ? kPi / 8 : 0);
    double px = r * std::cos(a), py = r * std::sin(a) * (g.stretch > 1 ? 1.0 : 1.0);
    if (g.stretch > 1) px /= g.stretch;
    if (g.sides == 3) py += 2.5;
    pts.push_back({px * squeeze, py});
  }
  cairo_new_path(cr);
  for (auto [px, py] : pts) cairo_line_to(cr, cx + px, cy + py);
  cairo_close_path(cr);
  FillOutlineWith(cr, base, Shade(base, 0.4), 1.5);
  // Facets: triangles from the centre, lit by how they face the viewer as the gem turns.
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto [ax, ay] = pts[i];
    const auto [bx, by] = pts[(i + 1) % pts.size()];
    const double light = 0.5 + 0.5 * std::sin(phase + static_cast<double>(i) * 2 * kPi /
                                                          static_cast<double>(pts.size()));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ax * 0.92, cy + ay * 0.92);
    cairo_line_to(cr, cx + bx * 0.92, cy + by * 0.92);
    cairo_close_path(cr);
    SetColour(cr, light > 0.5 ? Shade(base, 1.0 + (light - 0.5)) : Shade(base, 0.7 + light * 0.6));
    cairo_fill(cr);
  }
  // Table facet and a sparkle.
  cairo_new_path(cr);
  for (auto [px, py] : pts) cairo_line_to(cr, cx + px * 0.45, cy + py * 0.45);
  cairo_close_path(cr);
  SetColour(cr, Shade(base, 1.35));
  cairo_fill(cr);
  const double sp = 0.5 + 0.5 * std::cos(phase * 2);
  Star(cr, cx - 4 * squeeze, cy - 5, 3 + 2.5 * sp, 1.0, 4);
  SetColour(cr, Hex(0xffffff), 0.6 + 0.4 * sp);
  cairo_fill(cr);
}

}  // namespace

void DrawGems(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int kind = 1; kind <= 5; ++kind) {
    const int frames = kind == 5 ? 16 : 32;
    for (int f = 0; f < frames; ++f)
      DrawGem(cr, kind, 32.0 * f + 16, 32.0 * (kind - 1) + 16, f * 2 * kPi / frames);
  }
}

void DrawCoins(Canvas& c, int) {
  cairo_t* cr = c.cr();
  const Rgb gold = Hex(pal::kGold), dark = Hex(0xa8700c), light = Hex(0xfff0a0);
  for (int f = 0; f < 15; ++f) {
    const double cx = 50.0 * (f % 5) + 25, cy = 50.0 * (f / 5) + 25;
    const double phase = f * 2 * kPi / 15;
    const double w = std::cos(phase);
    const double rx = std::max(3.0, 20 * std::abs(w));
    // The coin's edge shows as a thicker darker rim while it is turned.
    const double edge = 4 * std::sqrt(std::max(0.0, 1 - w * w));
    Ellipse(cr, cx + (w >= 0 ? edge : -edge) * 0.5, cy, rx, 20);
    FillOutlineWith(cr, dark, Shade(dark, 0.6), 1.5);
    Ellipse(cr, cx - (w >= 0 ? edge : -edge) * 0.5, cy, rx, 20);
    FillOutlineWith(cr, gold, dark, 1.8);
    if (std::abs(w) > 0.3) {
      Ellipse(cr, cx - (w >= 0 ? edge : -edge) * 0.5, cy, rx * 0.72, 14.5);
      SetColour(cr, dark);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // A three-toed bird footprint on the face.
      cairo_save(cr);
      cairo_translate(cr, cx - (w >= 0 ? edge : -edge) * 0.5, cy + 1);
      cairo_scale(cr, w, 1);
      for (int t = -1; t <= 1; ++t) {
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, t * 6.5, -7 + std::abs(t) * 2.5);
      }
      cairo_move_to(cr, 0, 6);
      cairo_line_to(cr, 0, 10);
      SetColour(cr, dark);
      cairo_set_line_width(cr, 2.6);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx - 5 * w, cy - 8, 4, 0, 2 * kPi);
    SetColour(cr, light, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace art
