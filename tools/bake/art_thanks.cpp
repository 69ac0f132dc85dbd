// Texture 76, the thanks window and the how-to-play pieces:
//   board (0,2,474,351) with a picture frame at board (150-305, 80-226); ribbon (35,400,547,123);
//   rosette (850,0,57,52); cattail (700,0,43,118); small reeds (750,0,36,99) and
//   (800,0,37,99); tall stem (600,0,43,188); feather fans standing on their bottom centre:
//   (500,0,96,205) (also cut 170 high), (600,285,96,200), (700,285,96,230), (798,285,96,180),
//   (898,285,96,205); separator (0,600,690,30); mouse (645,195,50,75) with its buttons at
//   x 10-30 / 26-46, y 19-44; click marks (700,200,20,25) left and (730,200,20,25) right.
#include <cmath>

#include "art_gui_kit.h"
#include "art_textures.h"

namespace art {

namespace {

// Paints back to front: the filled vane, then the ribs, then a pale shaft that hides where the
// ribs meet.
void Feather(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  // A feather standing on (x + w/2, y + h), reaching up to y + 6.
  const double cx = x + w / 2, base = y + h - 2, top = y + 6;
  cairo_move_to(cr, cx, base);
  // The control points lie outside the shape the curve makes. For w = 88 they reach 48 left of the
  // centre line, but halfway along the curve is only 0.375 * 88 = 33 away.
  cairo_curve_to(cr, cx - w * 0.55, base - h * 0.4, cx - w * 0.45, top + h * 0.15, cx, top);
  cairo_curve_to(cr, cx + w * 0.45, top + h * 0.15, cx + w * 0.55, base - h * 0.4, cx, base);
  cairo_close_path(cr);
  FillOutline(cr, c, 2.2);
  for (int i = 1; i < 7; ++i) {
    // Dividing by 7.5 puts the six rib pairs between 13% and 80% of the height, which leaves the
    // tip bare. The outer ends sit 10 above the joint, so the ribs slant upwards.
    const double yy = base - (base - top) * i / 7.5;
    cairo_move_to(cr, cx, yy + 10);
    cairo_line_to(cr, cx - w * 0.3, yy);
    cairo_move_to(cr, cx, yy + 10);
    cairo_line_to(cr, cx + w * 0.3, yy);
  }
  SetColour(cr, Shade(c, 0.7), 0.8);
  cairo_set_line_width(cr, 1.4);
  // All twelve ribs go out in one stroke, so the 0.8 alpha is applied once even where lines
  // overlap.
  cairo_stroke(cr);
  cairo_move_to(cr, cx, base);
  cairo_line_to(cr, cx, top + 10);
  SetColour(cr, Hex(0xfff8e0));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
}

// Stem and leaves scale with h, while the head keeps a fixed size and hangs from y + 14, so one
// routine serves heights from 99 to 188.
void Reed(cairo_t* cr, double x, double y, double w, double h, bool cattail) {
  const double cx = x + w / 2;
  cairo_move_to(cr, cx, y + h - 2);
  cairo_curve_to(cr, cx - 2, y + h * 0.6, cx + 2, y + h * 0.3, cx, y + 6);
  SetColour(cr, Hex(0x4a8a2a));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // With y growing downwards, -kPi / 2 points straight up; subtracting 0.35 leans this leaf left
  // and adding 0.4 leans the next one right.
  Leaf(cr, cx, y + h - 4, h * 0.5, 5, -kPi / 2 - 0.35, Hex(pal::kLeaf));
  Leaf(cr, cx, y + h - 8, h * 0.4, 4.5, -kPi / 2 + 0.4, Hex(pal::kLeafDark));
  if (cattail) {
    RoundRect(cr, cx - 6, y + 14, 12, 36, 6);
    FillOutlineWith(cr, Hex(0x8a5428), Hex(0x4a2a10), 2);
  } else {
    Ellipse(cr, cx, y + 14, 5, 9);
    FillOutlineWith(cr, Hex(0xd8c070), Hex(0x7a6020), 1.6);
  }
}

}  // namespace

// Each piece is painted between its own save and restore. Cairo clips can only shrink within a
// state, so a missing restore would leave later pieces cut off by an earlier rectangle.
void DrawThanksSheet(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Board with a picture frame.
  cairo_save(cr);
  ClipTo(cr, 0, 2, 474, 351, 2);
  Board(cr, 0, 2, 474, 351, 4);
  RoundRect(cr, 30, 28, 414, 300, 14);
  SetColour(cr, Hex(pal::kCream), 0.9);
  cairo_fill(cr);
  // The frame is given in sheet coordinates, and the board starts at y = 2: board y 80 becomes 82,
  // and 82 + 146 = 228 is board y 226.
  RoundRect(cr, 150, 82, 155, 146, 6);
  FillOutlineWith(cr, Hex(0xc89850), Hex(0x5a3e10), 6);
  cairo_restore(cr);
  // Ribbon.
  cairo_save(cr);
  ClipTo(cr, 35, 400, 547, 123, 2);
  // Mirrors one notched tail about 308.5, the middle of the ribbon (35 + 547 / 2). The tails come
  // first so that the band, reaching from 90 to 527, covers their inner edges at 108.5 and 508.5.
  for (int side = -1; side <= 1; side += 2) {
    const double cx = 308.5;
    cairo_move_to(cr, cx + side * 200, 430);
    cairo_line_to(cr, cx + side * 270, 430);
    cairo_line_to(cr, cx + side * 240, 470);
    cairo_line_to(cr, cx + side * 270, 512);
    cairo_line_to(cr, cx + side * 200, 512);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xa82a24), 2.4);
  }
  cairo_move_to(cr, 90, 420);
  cairo_curve_to(cr, 200, 440, 420, 440, 527, 420);
  cairo_line_to(cr, 527, 490);
  cairo_curve_to(cr, 420, 510, 200, 510, 90, 490);
  cairo_close_path(cr);
  FillOutline(cr, Hex(0xd8403a), 2.8);
  cairo_move_to(cr, 100, 432);
  cairo_curve_to(cr, 200, 450, 420, 450, 517, 432);
  SetColour(cr, Hex(0xffffff), 0.35);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Rosette.
  cairo_save(cr);
  ClipTo(cr, 850, 0, 57, 52, 1);
  Star(cr, 878.5, 26, 23, 17, 12);
  FillOutlineWith(cr, Hex(0xf7a0c0), Hex(0x9a3a5a), 1.8);
  Flower(cr, 878.5, 26, 14, Hex(0xffffff));
  cairo_restore(cr);
  // Reeds and the tall stem.
  cairo_save(cr);
  ClipTo(cr, 700, 0, 43, 118, 1);
  Reed(cr, 700, 0, 43, 118, true);
  cairo_restore(cr);
  cairo_save(cr);
  ClipTo(cr, 750, 0, 36, 99, 1);
  Reed(cr, 750, 0, 36, 99, false);
  cairo_restore(cr);
  cairo_save(cr);
  ClipTo(cr, 800, 0, 37, 99, 1);
  Reed(cr, 800, 0, 37, 99, true);
  cairo_restore(cr);
  cairo_save(cr);
  ClipTo(cr, 600, 0, 43, 188, 1);
  Reed(cr, 600, 0, 43, 188, false);
  // Centred on the stem (600 + 43 / 2) and painted after Reed, so the blossom covers the small
  // head near the top.
  Flower(cr, 621.5, 16, 11, Hex(0xffe070));
  cairo_restore(cr);
  // Feather fans.
  struct Fan { double x, y, h; uint32_t colour; };
  const Fan fans[5] = {{500, 0, 205, 0xf6c33b}, {600, 285, 200, 0x4fd6e8}, {700, 285, 230, 0xe23b35},
                       {798, 285, 180, 0x47c04a}, {898, 285, 205, 0x2f6fc0}};
  for (const Fan& f : fans) {
    cairo_save(cr);
    ClipTo(cr, f.x, f.y, 96, f.h, 1);
    // An inset of 4 on both sides keeps the feather on the clip's centre line: 4 + 88 / 2 = 48,
    // half of 96. That matters because the fans are placed by their bottom centre.
    Feather(cr, f.x + 4, f.y, 88, f.h, Hex(f.colour));
    cairo_restore(cr);
  }
  // Separator.
  cairo_save(cr);
  ClipTo(cr, 0, 600, 690, 30, 1);
  cairo_move_to(cr, 20, 615);
  cairo_curve_to(cr, 200, 606, 490, 624, 670, 615);
  SetColour(cr, Hex(0x8a5a2a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Both angles point upwards, odd leaves to the right and even ones to the left. They run from x
  // = 60 to 636, and the flower painted next covers the root of the fifth, at 348.
  for (int i = 0; i < 9; ++i) Leaf(cr, 60 + i * 72, 615, 18, 5, (i % 2) ? -0.5 : 0.5 + kPi, Hex(pal::kLeaf));
  Flower(cr, 345, 615, 11, Hex(0xf7a0c0));
  cairo_restore(cr);
  // Mouse pointer icon: body, two buttons.
  cairo_save(cr);
  ClipTo(cr, 645, 195, 50, 75, 1);
  cairo_move_to(cr, 670, 198);
  cairo_line_to(cr, 670, 210);
  SetColour(cr, Hex(0x404048));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundRect(cr, 651, 210, 42, 58, 18);
  FillOutlineWith(cr, Hex(0xf2f2f4), Hex(0x404048), 2.4);
  cairo_move_to(cr, 651, 238);
  cairo_line_to(cr, 693, 238);
  // The seam at 672 is the middle of the body (651 + 42 / 2) and stops at the cross line, which
  // leaves two buttons above and a plain lower half.
  cairo_move_to(cr, 672, 212);
  cairo_line_to(cr, 672, 238);
  SetColour(cr, Hex(0x404048));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Click marks: lit button shapes matching the mouse's halves.
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 730 : 700;
    cairo_save(cr);
    ClipTo(cr, x, 200, 20, 25, 0);
    cairo_new_path(cr);
    // The two shapes mirror each other about x + 10: the straight edge faces the mouse's seam and
    // the curve follows its outer shoulder.
    if (side == 0) {
      cairo_move_to(cr, x + 19, 202);
      cairo_curve_to(cr, x + 8, 202, x + 2, 210, x + 2, 223);
      cairo_line_to(cr, x + 19, 223);
    } else {
      cairo_move_to(cr, x + 1, 202);
      cairo_curve_to(cr, x + 12, 202, x + 18, 210, x + 18, 223);
      cairo_line_to(cr, x + 1, 223);
    }
    cairo_close_path(cr);
    FillOutlineWith(cr, Hex(0xff6a3a), Hex(0xa82a10), 1.4);
    cairo_restore(cr);
  }
}

}  // namespace art
