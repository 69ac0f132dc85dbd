// Texture 69: the game logo (0,0,725,470), with a twig perch at (234,66) where the menu bird
// lands; the big play button (737,0|116|235,287,116) normal, hover, pressed; the common button
// (740,356|469|582,284,113); and the corner garland (0,519,735,505) hugging its bottom-left.
#include <cmath>

#include "art_bird.h"
#include "art_gui_kit.h"
#include "art_textures.h"

namespace art {

namespace {

// The straws cover only the lower half: y grows downward, so angles from 0 to pi have a positive
// sine. Seeding from cx ties the pattern to the nest's position, so moving the nest sideways
// rearranges its straws.
void Nest(cairo_t* cr, double cx, double cy, double w, double h) {
  Ellipse(cr, cx, cy, w / 2, h / 2);
  FillOutlineWith(cr, Hex(0xa0703a), Hex(0x4a2e12), 3);
  Rng rng(static_cast<uint64_t>(cx));
  for (int i = 0; i < 40; ++i) {
    const double a = rng.Uniform(0, kPi), r = rng.Uniform(0.6, 1.0);
    // The -20 centres a 40 px straw on the chosen point. With cx 234, w 130, angle 0 and r 1 it
    // runs from x 279 to 319, 20 px past the rim at 299.
    const double x0 = cx + std::cos(a) * w / 2 * r - 20, y0 = cy + std::sin(a) * h / 2 * r * 0.8;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 10, y0 - 5, x0 + 25, y0 + 4, x0 + 40, y0 - 2);
    SetColour(cr, rng.Uniform(0, 1) < 0.5 ? Hex(0x6a4420) : Hex(0xc89858));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  }
}

void Logo(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 0, 0, 725, 470, 3);
  Glow(cr, 362, 240, 225, Hex(0xfff6c0), 0.5);
  // The perch the menu bird lands on, a nest with a branch.
  cairo_move_to(cr, 120, 118);
  cairo_curve_to(cr, 200, 100, 300, 110, 380, 96);
  SetColour(cr, Hex(0x5a3a1a));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  Leaf(cr, 370, 96, 40, 11, -0.4, Hex(pal::kLeaf));
  Leaf(cr, 130, 116, 36, 10, 2.8, Hex(pal::kLeaf));
  Nest(cr, 234, 110, 130, 44);
  // Lettering: gold with a deep brown outline and a soft shadow.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 150);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "Nestwick", &ext);
  // Fits the word to an advance of 660 px whatever width the font gives it. Measure before
  // cairo_scale, because extents come back in user units. Only x is scaled; the text runs from x
  // 32 to 692.
  const double scale = 660 / ext.x_advance;
  cairo_save(cr);
  cairo_translate(cr, 362 - 330, 330);
  cairo_scale(cr, scale, 1.0);
  cairo_move_to(cr, 6, 10);
  cairo_text_path(cr, "Nestwick");
  SetColour(cr, Hex(0x000000), 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, "Nestwick");
  // Stroking and filling consume the path, so a copy is kept for the later passes. The 18-unit
  // stroke goes first and the gradient fill then covers its inner half, leaving about 9 units of
  // brown outside the letters.
  cairo_path_t* letters = cairo_copy_path(cr);
  SetColour(cr, Hex(0x4a2410));
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  cairo_append_path(cr, letters);
  // The gradient is in the translated space with the baseline at 0, so it spans sheet y 220 to
  // 340.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -110, 0, 10);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.98, 0.7, 0.16);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.44, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_append_path(cr, letters);
  SetColour(cr, Hex(0xfff6c0), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_path_destroy(letters);
  cairo_restore(cr);
  // A few feathers and small birds around the title.
  BirdPose fly;
  fly.wingsSpread = true;
  fly.legsTucked = true;
  fly.flap = 0.8;
  DrawBird(cr, 560, 60, 0.9, 2, fly);
  fly.flap = -0.3;
  DrawBird(cr, 600, 350, 0.7, 4, fly);
  BirdPose sit;
  sit.eyes = 2;
  DrawBird(cr, 40, 330, 0.8, 3, sit);
  cairo_restore(cr);
}

void Garland(cairo_t* cr) {
  // An L of leaves and flowers along the left and bottom edges of (0,519,735,505).
  cairo_save(cr);
  ClipTo(cr, 0, 519, 735, 505, 2);
  // Stem, leaves and flowers collect in one group so that PopGroupFaded can fade them together;
  // the two calls must stay paired.
  cairo_push_group(cr);
  Rng rng(69);
  const double cornerX = 30, cornerY = 994;
  cairo_move_to(cr, cornerX, 540);
  cairo_curve_to(cr, cornerX + 20, 760, cornerX - 10, 900, cornerX, cornerY);
  cairo_curve_to(cr, 200, cornerY + 10, 500, cornerY - 20, 715, cornerY - 6);
  SetColour(cr, Hex(0x5a3e1e));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  for (int i = 0; i < 260; ++i) {
    // Along the L, denser near the corner.
    const double s = std::pow(rng.Uniform(0, 1), 1.6);
    double px, py;
    if (rng.Uniform(0, 1) < 0.45) {
      // The scatter narrows to 40% at the tip, from -20..60 px at the corner to -8..24.
      px = cornerX + rng.Uniform(-20, 60) * (1 - s * 0.6);
      py = cornerY - s * 460;
    } else {
      px = cornerX + s * 690;
      py = cornerY + rng.Uniform(-60, 20) * (1 - s * 0.6);
    }
    const Rgb col = Mix(Hex(pal::kLeafDark), Hex(pal::kGrass), rng.Uniform(0, 1));
    Leaf(cr, px, py, rng.Uniform(26, 46), rng.Uniform(8, 13), rng.Uniform(0, 2 * kPi), col);
  }
  static const uint32_t kPetals[4] = {0xffffff, 0xf7a0c0, 0xffe070, 0xb0a0ff};
  for (int i = 0; i < 28; ++i) {
    const double s = std::pow(rng.Uniform(0, 1), 1.4);
    // Even flowers climb the left side and odd ones follow the bottom. As the colour index is i %
    // 4, the side gets entries 0 and 2 and the bottom 1 and 3.
    const bool side = i % 2 == 0;
    const double px = side ? cornerX + rng.Uniform(0, 40) : cornerX + s * 660;
    const double py = side ? cornerY - s * 430 : cornerY - rng.Uniform(0, 40);
    Flower(cr, px, py, rng.Uniform(11, 17), Hex(kPetals[i % 4]));
  }
  PopGroupFaded(cr, 2, 521, 731, 501, 30);
  cairo_restore(cr);
}

}  // namespace

void DrawLogoSheet(Canvas& c, int) {
  cairo_t* cr = c.cr();
  Logo(cr);
  static const double kPlayY[3] = {0, 116, 235};
  for (int s = 0; s < 3; ++s) {
    cairo_save(cr);
    ClipTo(cr, 737, kPlayY[s], 287, 116, 1);
    // The loop index doubles as the ButtonState value, so the rows must stay in the order normal,
    // hover, pressed.
    Button(cr, 737, kPlayY[s], 287, 116, Hex(0xfbf6d8), Hex(0x5aae32), s);
    cairo_restore(cr);
    cairo_save(cr);
    ClipTo(cr, 740, 356 + 113.0 * s, 284, 113, 1);
    Button(cr, 740, 356 + 113.0 * s, 284, 113, Hex(0xfff4dc), Hex(0xa8402a), s);
    cairo_restore(cr);
  }
  Garland(cr);
}

}  // namespace art
