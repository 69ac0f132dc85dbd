// The particle sprite sheet: white shapes on transparency, drawn with cairo.
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <vector>

#include "effects.h"

namespace {

// Paints thirteen white particle shapes into a grid of 64 px cells on one transparent 256 px image
// and saves it as objs/particles.png. BakeParticleSheet moves the origin to each cell in turn and
// clips to it, then DrawCell picks the shape by enumerator, building the soft ones from SoftDisc
// and Rays. The finished surface passes through WriteStraightPng, which turns cairo's
// premultiplied pixels into the straight alpha that PNG stores. An enumerator's number fixes its
// cell, and Effect::Frames works out its rectangles by the same sum, so enum order and grid
// constants must change for both together.
constexpr double kPi = 3.14159265358979;

// A soft round glow: full in the middle, gone at radius r.
void SoftDisc(cairo_t* cr, double cx, double cy, double r, double core, double alpha) {
  // Opacity falls in two linear steps, with core given as a fraction of r. For Dot (r 30, core
  // 0.25, alpha 1) it drops from 1 to 0.8 over the first 7.5 px, then to 0 at 30 px.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, core, 1, 1, 1, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this gives up only ours.
  cairo_pattern_destroy(p);
}

// A ray of a twinkle: a thin diamond from the centre outwards, fading at its tip.
void Rays(cairo_t* cr, double c, int count, double length, double width, double turn) {
  for (int i = 0; i < count; ++i) {
    // Rays are spread evenly from turn: four with turn 0 lie along the axes, and four with turn
    // kPi / 4 on the diagonals.
    double a = turn + 2 * kPi * i / count;
    cairo_save(cr);
    // Moving to the centre before rotating makes the ray turn about the cell's middle. The save
    // and restore around each ray keep the turns from adding up.
    cairo_translate(cr, c, c);
    cairo_rotate(cr, a);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, 0, -width);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, 0, width);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

// Shapes use cell-local coordinates from 0 to 64 with y growing downwards, so the caller must have
// set the origin and the clip. There is no default case: a new enumerator needs its own case here
// or its cell stays empty.
void DrawCell(cairo_t* cr, ParticleCell cell) {
  const double s = kParticleCell, c = s / 2;
  switch (cell) {
    case ParticleCell::Dot:
      SoftDisc(cr, c, c, c - 2, 0.25, 1.0);
      break;
    case ParticleCell::Star: {
      // A five-pointed star with a soft halo.
      SoftDisc(cr, c, c, c - 4, 0.1, 0.35);
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius of 24 px, odd ones on the inner radius of about 10
        // px. Steps of 36 degrees start at -90, so the first tip is straight up at (32, 8).
        double r = (i % 2 == 0) ? c - 8 : (c - 8) * 0.42;
        double a = -kPi / 2 + i * kPi / 5;
        double x = c + r * std::cos(a), y = c + r * std::sin(a);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    }
    case ParticleCell::Spark: {
      // A streak along the cell's height: it points along a particle's motion.
      cairo_save(cr);
      // The origin goes to the centre first, so the squeeze leaves the streak in the middle. The
      // 30 px disc becomes 4.8 px to each side and keeps its full height.
      cairo_translate(cr, c, c);
      cairo_scale(cr, 0.16, 1.0);
      SoftDisc(cr, 0, 0, c - 2, 0.3, 1.0);
      cairo_restore(cr);
      break;
    }
    case ParticleCell::Glint:
      SoftDisc(cr, c, c, c * 0.35, 0.2, 1.0);
      Rays(cr, c, 4, c - 2, 2.2, 0);
      Rays(cr, c, 4, c * 0.5, 1.4, kPi / 4);
      break;
    case ParticleCell::Feather: {
      // Vane: a leaf shape from bottom to top, slightly curved; quill in light grey.
      cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
      cairo_move_to(cr, c, s - 4);
      cairo_curve_to(cr, c - 20, s - 20, c - 16, 14, c + 2, 4);
      cairo_curve_to(cr, c + 16, 16, c + 18, s - 22, c, s - 4);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 0.78, 0.78, 0.78, 1);
      cairo_set_line_width(cr, 1.6);
      cairo_move_to(cr, c, s - 2);
      cairo_curve_to(cr, c - 1, s - 24, c - 1, 20, c + 2, 5);
      cairo_stroke(cr);
      break;
    }
    case ParticleCell::Ring: {
      // The gradient runs from radius 14.4 to 29 and peaks at about 23. Inside the inner circle
      // cairo extends the first stop, which is clear, so the hole stays open.
      cairo_pattern_t* p = cairo_pattern_create_radial(c, c, c * 0.45, c, c, c - 3);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
      cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
      cairo_set_source(cr, p);
      cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      break;
    }
    case ParticleCell::Puff:
      // A cloud of overlapping soft blobs.
      SoftDisc(cr, c, c + 2, c * 0.7, 0.4, 0.7);
      SoftDisc(cr, c - 10, c - 4, c * 0.5, 0.4, 0.6);
      SoftDisc(cr, c + 11, c - 2, c * 0.5, 0.4, 0.6);
      SoftDisc(cr, c + 2, c - 12, c * 0.45, 0.4, 0.5);
      break;
    case ParticleCell::Petal:
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_move_to(cr, c, s - 6);
      cairo_curve_to(cr, c - 22, c + 6, c - 14, 8, c, 6);
      cairo_curve_to(cr, c + 14, 8, c + 22, c + 6, c, s - 6);
      cairo_fill(cr);
      SoftDisc(cr, c, c - 6, c * 0.4, 0.3, 0.5);
      break;
    case ParticleCell::Chip:
      // A curved eggshell shard.
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_move_to(cr, 12, 20);
      cairo_line_to(cr, 30, 10);
      cairo_line_to(cr, 50, 18);
      cairo_line_to(cr, 44, 34);
      cairo_line_to(cr, 52, 46);
      cairo_line_to(cr, 26, 54);
      cairo_line_to(cr, 18, 38);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 0.82, 0.8, 0.76, 1);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, 16, 24);
      cairo_line_to(cr, 30, 14);
      cairo_line_to(cr, 47, 20);
      cairo_stroke(cr);
      break;
    case ParticleCell::Flame: {
      // A teardrop glow, hot and full at its foot.
      cairo_pattern_t* p = cairo_pattern_create_radial(c, c + 8, 0, c, c + 4, c - 2);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.6);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
      cairo_set_source(cr, p);
      cairo_move_to(cr, c, 2);
      cairo_curve_to(cr, c + 10, 20, c + 26, 36, c, s - 4);
      cairo_curve_to(cr, c - 26, 36, c - 10, 20, c, 2);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      break;
    }
    case ParticleCell::Mote:
      SoftDisc(cr, c, c, c * 0.45, 0.5, 1.0);
      break;
    case ParticleCell::WoodChip:
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_save(cr);
      cairo_translate(cr, c, c);
      cairo_rotate(cr, 0.5);
      cairo_rectangle(cr, -20, -7, 40, 14);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 1);
      cairo_set_line_width(cr, 1.2);
      // The three grain lines gather in one path and share the stroke after the loop, which must
      // come before the restore to keep its line width unrotated settings.
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -18, i * 4);
        cairo_line_to(cr, 18, i * 4 + 1);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case ParticleCell::Flash:
      SoftDisc(cr, c, c, c - 1, 0.05, 1.0);
      break;
  }
}

bool WriteStraightPng(const std::string& path, cairo_surface_t* surface) {
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t px;
      // ARGB32 is a native-endian 32-bit word, so reading it whole lets the shifts below work on
      // either byte order. Rows are stepped by stride, which cairo chooses.
      std::memcpy(&px, data + y * stride + x * 4, 4);
      unsigned a = px >> 24;
      unsigned char* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // Undo cairo's premultiplied alpha; fully clear pixels stay white, so filtering at the
      // edges of a sprite blends towards white, never towards a dark fringe.
      if (a == 0) {
        out[0] = out[1] = out[2] = 255;
      } else {
        // A grey of 100 stored at alpha 128 becomes 100 * 255 / 128 = 199. The cap keeps the
        // result within a byte.
        out[0] = static_cast<unsigned char>(std::min(255u, ((px >> 16) & 0xFF) * 255 / a));
        out[1] = static_cast<unsigned char>(std::min(255u, ((px >> 8) & 0xFF) * 255 / a));
        out[2] = static_cast<unsigned char>(std::min(255u, (px & 0xFF) * 255 / a));
      }
      out[3] = static_cast<unsigned char>(a);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  // The buffer is already 8-bit, so no conversion is asked for, and the row stride is w * 4. A
  // zero return means failure.
  bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), w * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

bool BakeParticleSheet(const BakeContext& ctx) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kParticleSheetSize, kParticleSheetSize);
  cairo_t* cr = cairo_create(surface);
  // The bound relies on Flash being the last enumerator.
  for (int i = 0; i <= static_cast<int>(ParticleCell::Flash); ++i) {
    cairo_save(cr);
    // WoodChip, number 11, lands in column 3, row 2, at (192, 128).
    cairo_translate(cr, (i % kParticleSheetColumns) * kParticleCell, (i / kParticleSheetColumns) * kParticleCell);
    cairo_rectangle(cr, 0, 0, kParticleCell, kParticleCell);
    // Keeps a shape from spilling into its neighbours. The restore lifts the clip again; otherwise
    // the next cell's clip would be intersected with this one and leave nothing to draw on.
    cairo_clip(cr);
    DrawCell(cr, static_cast<ParticleCell>(i));
    cairo_restore(cr);
  }
  // The surface outlives its context and is released only after the PNG is written, since
  // WriteStraightPng reads its memory.
  cairo_destroy(cr);
  std::string path = BakePath(ctx, "objs/particles.png");
  bool ok = WriteStraightPng(path, surface);
  if (!ok) std::fprintf(stderr, "bake: cannot write %s\n", path.c_str());
  cairo_surface_destroy(surface);
  return ok;
}
