// Bonus art: the big bonus symbols (texture 65, drawn white because the game tints them with the
// bird colour and adds them as a glow) and the small badges a bonus bird carries (texture 68, one
// row per colour, already coloured because the game draws them untinted).
//
// Bonus kinds: 0 aim beam, 1 reverse, 2 colour blast, 3 bomb, 4 pause, 5 cannonball, 6 strike.
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

namespace {

// One bonus symbol centred at (cx, cy), fitting a circle of radius r.
void DrawBonusGlyph(cairo_t* cr, int kind, double cx, double cy, double r, Rgb fill, Rgb line,
                    double lineWidth) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The shapes are laid out for a radius of 60 units and scaled to r here. Line widths are
  // multiplied by 60 / r to cancel that scale: the badge's 1.4 at r = 14.5 becomes about 5.8 units
  // and lands as 1.4 pixels again.
  cairo_scale(cr, r / 60.0, r / 60.0);
  cairo_set_line_width(cr, lineWidth * 60.0 / r);
  auto fillIt = [&] { FillOutlineWith(cr, fill, line, lineWidth * 60.0 / r); };
  switch (kind) {
    case 0: {  // cross-hair
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 40, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      // The inner circle runs the opposite way, so under cairo's default winding rule it cuts a
      // hole and leaves a ring. The new sub-path keeps a stray line from joining the two circles.
      cairo_arc_negative(cr, 0, 0, 30, 2 * kPi, 0);
      fillIt();
      for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 2);
        RoundRect(cr, -5, -58, 10, 34, 4);
        fillIt();
        cairo_restore(cr);
      }
      Ellipse(cr, 0, 0, 7, 7);
      fillIt();
      break;
    }
    case 1: {  // two circular arrows
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 44, 0.15 * kPi, 0.85 * kPi);
        cairo_arc_negative(cr, 0, 0, 28, 0.85 * kPi, 0.15 * kPi);
        cairo_close_path(cr);
        fillIt();
        // arrow head at the 0.85 pi end
        const double a = 0.85 * kPi;
        // The head's base crosses the band at its middle radius, 36 = (44 + 28) / 2, reaching from
        // 16 to 56. The tip lies 22 units further along the tangent, so the arrow points onward in
        // the direction of growing angle.
        const double bx = 36 * std::cos(a), by = 36 * std::sin(a);
        cairo_move_to(cr, bx + 20 * std::cos(a), by + 20 * std::sin(a));
        cairo_line_to(cr, bx - 20 * std::cos(a), by - 20 * std::sin(a));
        cairo_line_to(cr, bx + 22 * std::cos(a + kPi / 2), by + 22 * std::sin(a + kPi / 2));
        cairo_close_path(cr);
        fillIt();
        cairo_restore(cr);
      }
      break;
    }
    case 2: {  // star with sparkles
      Star(cr, 0, 4, 50, 22, 5);
      fillIt();
      Star(cr, -40, -40, 14, 4, 4);
      fillIt();
      Star(cr, 42, -34, 10, 3, 4);
      fillIt();
      Star(cr, 44, 40, 12, 3.5, 4);
      fillIt();
      break;
    }
    case 3: {  // round bomb with a lit fuse
      Ellipse(cr, -4, 10, 40, 40);
      fillIt();
      RoundRect(cr, 6, -40, 22, 18, 4);
      fillIt();
      cairo_move_to(cr, 18, -40);
      cairo_curve_to(cr, 22, -54, 34, -56, 38, -48);
      // The fuse is stroked twice along one path, 10 wide in the line colour and then 6 in the
      // fill, which leaves a 2-unit edge on both sides. The first stroke must preserve the path or
      // the second would have nothing to draw.
      cairo_set_source_rgba(cr, line.r, line.g, line.b, 1);
      cairo_set_line_width(cr, 10);
      cairo_stroke_preserve(cr);
      SetColour(cr, fill);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      Star(cr, 42, -50, 14, 5, 6);
      fillIt();
      Ellipse(cr, -18, -4, 9, 6);  // shine
      SetColour(cr, line, 0.5);
      cairo_fill(cr);
      break;
    }
    case 4: {  // hourglass
      RoundRect(cr, -36, -54, 72, 12, 5);
      fillIt();
      RoundRect(cr, -36, 42, 72, 12, 5);
      fillIt();
      cairo_move_to(cr, -28, -42);
      cairo_line_to(cr, 28, -42);
      cairo_curve_to(cr, 28, -14, 6, -8, 6, 0);
      cairo_curve_to(cr, 6, 8, 28, 14, 28, 42);
      cairo_line_to(cr, -28, 42);
      cairo_curve_to(cr, -28, 14, -6, 8, -6, 0);
      cairo_curve_to(cr, -6, -8, -28, -14, -28, -42);
      cairo_close_path(cr);
      fillIt();
      cairo_move_to(cr, -18, 40);
      cairo_curve_to(cr, -10, 22, 10, 22, 18, 40);
      cairo_close_path(cr);
      SetColour(cr, line, 0.6);
      cairo_fill(cr);
      break;
    }
    case 5: {  // flaming ball
      cairo_move_to(cr, -30, 20);
      cairo_curve_to(cr, -10, -30, 20, -20, 56, -50);
      cairo_curve_to(cr, 40, -30, 50, -20, 60, -18);
      cairo_curve_to(cr, 40, -6, 46, 6, 54, 14);
      cairo_curve_to(cr, 30, 16, 20, 30, 10, 40);
      cairo_close_path(cr);
      fillIt();
      // The ball comes after the flames so that it covers their root.
      Ellipse(cr, -14, 18, 32, 32);
      fillIt();
      Ellipse(cr, -24, 8, 9, 7);
      SetColour(cr, line, 0.55);
      cairo_fill(cr);
      break;
    }
    case 6: {  // lightning bolt
      cairo_move_to(cr, 12, -58);
      cairo_line_to(cr, -30, 6);
      cairo_line_to(cr, -4, 6);
      cairo_line_to(cr, -16, 58);
      cairo_line_to(cr, 32, -10);
      cairo_line_to(cr, 6, -10);
      cairo_line_to(cr, 22, -58);
      cairo_close_path(cr);
      fillIt();
      break;
    }
    default: break;
  }
  cairo_restore(cr);
}

}  // namespace

void DrawBonusSymbols(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Top-left corner of the 165-pixel cell for each kind, indexed by kind and not in reading order:
  // kind 4 sits top left, kind 0 top right.
  static const int kCell[7][2] = {{330, 0}, {165, 0}, {165, 165}, {0, 165},
                                  {0, 0},   {330, 165}, {0, 330}};
  for (int k = 0; k < 7; ++k) {
    const double cx = kCell[k][0] + 82.5, cy = kCell[k][1] + 82.5;
    cairo_save(cr);
    // The clip leaves a 2-pixel border inside the cell. The glow's radius of 78 stays within the
    // 80.5 pixels left around the centre.
    cairo_rectangle(cr, kCell[k][0] + 2, kCell[k][1] + 2, 161, 161);
    cairo_clip(cr);
    Glow(cr, cx, cy, 78, Hex(0xffffff), 0.45);
    DrawBonusGlyph(cr, k, cx, cy, 58, Hex(0xffffff), Hex(0xd4d4d4), 3);
    cairo_restore(cr);
  }
}

void DrawBonusBadges(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Badge row r shows bird colour kRowColour[r].
  static const int kRowColour[8] = {1, 2, 3, 6, 4, 5, 7, 8};
  for (int row = 0; row < 8; ++row) {
    const int colour = kRowColour[row];
    const Rgb base = BirdColour(colour);
    Rgb disc = Shade(base, 0.62), ring = Shade(base, 1.25), glyphLine = Shade(base, 0.35);
    // Colours 7 and 8 replace all three derived shades with fixed ones; the commas keep the three
    // assignments under the one condition.
    if (colour == 7) disc = Hex(0x8c8ca0), ring = Hex(0xffffff), glyphLine = Hex(0x50506a);
    if (colour == 8) disc = Hex(0x26262e), ring = Hex(0xb8b8c4), glyphLine = Hex(0x000000);
    for (int k = 0; k < 7; ++k) {
      // Cells are 50 pixels square and there is no clip here, so the disc must fit by size: radius
      // 20.5 plus half the 3-pixel ring is 22 of the 25 available. Row 3 is centred at y = 175 and
      // shows colour 6.
      const double cx = 50.0 * k + 25, cy = 50.0 * row + 25;
      Ellipse(cr, cx, cy, 20.5, 20.5);
      FillOutlineWith(cr, disc, ring, 3);
      DrawBonusGlyph(cr, k, cx, cy, 14.5, Hex(0xffffff), glyphLine, 1.4);
    }
  }
}

}  // namespace art
