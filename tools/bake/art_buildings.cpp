// The 35 upgrade buildings and the town-hall stages.
#include "art_buildings.h"

#include <cmath>

#include "art_bird.h"
#include "art_gui_kit.h"
#include "art_scenery.h"

namespace art {

namespace {

// The index wraps, so 8 gives entry 2, but it must not be negative because % would keep the sign
// and read before the table.
const Rgb Wall(int i) {
  static const uint32_t kWalls[6] = {0xf4e2c0, 0xf8d8b0, 0xe8eef4, 0xf0e0a8, 0xf6ccc0, 0xd8e8c8};
  return Hex(kWalls[i % 6]);
}
// Five roofs against six walls, so using the same index for both repeats a pair only after 30
// values.
const Rgb Roof(int i) {
  static const uint32_t kRoofs[5] = {0xc8553d, 0x4a78b8, 0x5a9a4a, 0x8a5a9a, 0xd88a2a};
  return Hex(kRoofs[i % 5]);
}

// Stands on bottom, centred on cx. The body takes the lower 75% of h and the roof starts at 74%, a
// small overlap that hides the seam. The eaves are 1.3 w wide in total, so callers must allow for
// more than w.
void Tower(cairo_t* cr, double cx, double bottom, double w, double h, Rgb wall, Rgb roof) {
  cairo_rectangle(cr, cx - w / 2, bottom - h * 0.75, w, h * 0.75);
  FillOutline(cr, wall, 2.4);
  cairo_move_to(cr, cx - w * 0.65, bottom - h * 0.74);
  cairo_line_to(cr, cx, bottom - h);
  cairo_line_to(cr, cx + w * 0.65, bottom - h * 0.74);
  cairo_close_path(cr);
  FillOutline(cr, roof, 2.4);
  for (int i = 0; i < 3; ++i) {
    // y grows downwards, so the window tops step down from 0.68 h to 0.48 h and 0.28 h above the
    // ground.
    const double wy = bottom - h * 0.68 + i * h * 0.2;
    RoundRect(cr, cx - w * 0.15, wy, w * 0.3, h * 0.1, w * 0.15);
    FillOutlineWith(cr, Hex(0xfff2a0), Hex(0x5a3e1e), 1.6);
  }
}

// Here x is the left edge, not the centre. Painting runs from back to front: counter, goods on its
// top edge, posts, awning stripes, then the gable that closes the top.
void Stall(cairo_t* cr, double x, double bottom, double w, double h, Rgb awning) {
  cairo_rectangle(cr, x + w * 0.08, bottom - h * 0.45, w * 0.84, h * 0.45);
  FillOutline(cr, Hex(pal::kWood), 2);
  for (int i = 0; i < 5; ++i) {
    Ellipse(cr, x + w * (0.2 + i * 0.15), bottom - h * 0.45, w * 0.06, w * 0.05);
    FillOutline(cr, i % 2 ? Hex(0xe8403a) : Hex(0xf6c33b), 1.4);
  }
  // Both posts are gathered into one path and stroked together after the loop. They reach 0.85 h,
  // past the awning's 0.8 h edge, so the awning painted later hides their tops.
  for (double px : {x + w * 0.1, x + w * 0.9}) {
    cairo_move_to(cr, px, bottom - h * 0.45);
    cairo_line_to(cr, px, bottom - h * 0.85);
  }
  SetColour(cr, Hex(pal::kWoodDark));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    const double sx = x + w * i / stripes;
    cairo_move_to(cr, sx, bottom - h * 0.8);
    cairo_line_to(cr, sx + w / stripes, bottom - h * 0.8);
    cairo_line_to(cr, sx + w / stripes, bottom - h * 0.68);
    // The control points lie below the stripe's corners, which gives the scalloped hem: the edge
    // sags from 0.68 h to about 0.635 h above the ground at mid-stripe.
    cairo_curve_to(cr, sx + w / stripes * 0.7, bottom - h * 0.62, sx + w / stripes * 0.3,
                   bottom - h * 0.62, sx, bottom - h * 0.68);
    cairo_close_path(cr);
    FillOutline(cr, i % 2 ? Hex(0xffffff) : awning, 1.5);
  }
  cairo_move_to(cr, x, bottom - h * 0.8);
  cairo_line_to(cr, x + w / 2, bottom - h);
  cairo_line_to(cr, x + w, bottom - h * 0.8);
  cairo_close_path(cr);
  FillOutline(cr, awning, 2);
}

// h is the stem length, not the full height: the flower head is centred on the stem's end with
// radius 0.2 h, so the plant reaches 1.2 h above bottom.
void Sunflower(cairo_t* cr, double x, double bottom, double h) {
  cairo_move_to(cr, x, bottom);
  cairo_line_to(cr, x, bottom - h);
  SetColour(cr, Hex(0x3c7d34));
  // The floor of 1.5 keeps the stems of plants under 25 pixels from becoming too thin.
  cairo_set_line_width(cr, std::max(1.5, h * 0.06));
  cairo_stroke(cr);
  Leaf(cr, x, bottom - h * 0.45, h * 0.3, h * 0.08, -0.4, Hex(pal::kLeaf));
  const double r = h * 0.2;
  Star(cr, x, bottom - h, r, r * 0.6, 12);
  FillOutline(cr, Hex(0xffc21a), 1.2);
  Ellipse(cr, x, bottom - h, r * 0.5, r * 0.5);
  SetColour(cr, Hex(0x6a3a10));
  cairo_fill(cr);
}

void Windmill(cairo_t* cr, double cx, double bottom, double w, double h) {
  cairo_move_to(cr, cx - w * 0.22, bottom);
  cairo_line_to(cr, cx - w * 0.14, bottom - h * 0.62);
  cairo_line_to(cr, cx + w * 0.14, bottom - h * 0.62);
  cairo_line_to(cr, cx + w * 0.22, bottom);
  cairo_close_path(cr);
  FillOutline(cr, Hex(0xf0e0c0), 2.4);
  cairo_move_to(cr, cx - w * 0.18, bottom - h * 0.6);
  cairo_line_to(cr, cx, bottom - h * 0.75);
  cairo_line_to(cr, cx + w * 0.18, bottom - h * 0.6);
  cairo_close_path(cr);
  FillOutline(cr, Roof(0), 2.2);
  RoundRect(cr, cx - w * 0.05, bottom - h * 0.2, w * 0.1, h * 0.2, 3);
  FillOutline(cr, Hex(0x8a5228), 1.8);
  // The sails take the shorter of the two limits so they stay inside the width: a box 100 wide and
  // 200 high gives min(48, 90) = 48, just under half the width.
  const double hubY = bottom - h * 0.62, len = std::min(w * 0.48, h * 0.45);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, hubY);
    cairo_rotate(cr, 0.4 + i * kPi / 2);
    cairo_rectangle(cr, 0, -len * 0.08, len, len * 0.16);
    FillOutline(cr, Hex(0xf8f4ea), 1.6);
    cairo_restore(cr);
  }
  // The hub goes on last because the four sails start at its centre and their inner ends would
  // show.
  Ellipse(cr, cx, hubY, w * 0.04, w * 0.04);
  FillOutline(cr, Hex(0x7a4e2a), 1.5);
}

void Bridge(cairo_t* cr, double x, double bottom, double w, double h, Rgb stone) {
  cairo_move_to(cr, x, bottom - h * 0.55);
  // One closed outline runs over the deck and back under the arch. The deck's crown comes to about
  // 0.89 h and the opening's to about 0.41 h, so the stone is nearly half of h thick in the
  // middle; the arch stands between 0.2 w and 0.8 w.
  cairo_curve_to(cr, x + w * 0.3, bottom - h, x + w * 0.7, bottom - h, x + w, bottom - h * 0.55);
  cairo_line_to(cr, x + w, bottom);
  cairo_line_to(cr, x + w * 0.8, bottom);
  cairo_curve_to(cr, x + w * 0.7, bottom - h * 0.55, x + w * 0.3, bottom - h * 0.55, x + w * 0.2, bottom);
  cairo_line_to(cr, x, bottom);
  cairo_close_path(cr);
  FillOutline(cr, stone, 2.4);
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    Ellipse(cr, x + w * t, bottom - h * (0.62 + 0.25 * std::sin(t * kPi)), w * 0.03, h * 0.06);
    SetColour(cr, Shade(stone, 0.8));
    cairo_fill(cr);
  }
}

void Statue(cairo_t* cr, double cx, double bottom, double w, double h) {
  RoundRect(cr, cx - w * 0.35, bottom - h * 0.35, w * 0.7, h * 0.35, 4);
  FillOutline(cr, Hex(0xb8b4aa), 2.2);
  BirdPose p;
  p.wave = true;
  p.eyes = 2;
  cairo_save(cr);
  // The bird is drawn into a group of its own and painted back in one go, within the caller's
  // clip. The surrounding save and restore keep the group from staying behind as the current
  // source.
  cairo_push_group(cr);
  // The bird is laid out in a 100-unit square and must fit both w and the 70% of h it is given: w
  // = 80, h = 100 gives 0.7. The offset of 96 units sets the lower part of that square on the
  // plinth's top, at 0.35 h.
  const double s = std::min(w, h * 0.7) / 100.0;
  DrawBird(cr, cx - 50 * s, bottom - h * 0.35 - 96 * s, s, 7, p);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Lantern(cairo_t* cr, double x, double bottom, double h) {
  cairo_move_to(cr, x, bottom);
  cairo_line_to(cr, x, bottom - h * 0.8);
  SetColour(cr, Hex(0x3a3a44));
  cairo_set_line_width(cr, std::max(2.0, h * 0.05));
  cairo_stroke(cr);
  // The glow is painted before the lamp box so that it shines around the box and not over it.
  Glow(cr, x, bottom - h * 0.86, h * 0.25, Hex(0xfff0a0), 0.7);
  RoundRect(cr, x - h * 0.09, bottom - h, h * 0.18, h * 0.2, 3);
  FillOutlineWith(cr, Hex(0xffe27a), Hex(0x3a3a44), 2);
}

void Rainbow(cairo_t* cr, double x, double y, double w, double h) {
  static const uint32_t kBands[6] = {0xe8403a, 0xf79a2a, 0xf6d33b, 0x5ac04a, 0x3a86c8, 0x8a5ab8};
  const double band = h / 9;
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h);
    // The scale turns circles into half-ellipses that fit w. It is undone before stroking, as the
    // path survives the restore while the line width would otherwise be stretched sideways.
    cairo_scale(cr, w / 2 / h, 1);
    cairo_new_path(cr);
    // Radii step inwards by one band, so neighbours meet at the crown: h = 90 gives bands of 10
    // and radii 83, 73 and so on down to 33.
    cairo_arc(cr, 0, 0, h - band * (i + 0.5) - 2, kPi, 2 * kPi);
    cairo_restore(cr);
    const Rgb c = Hex(kBands[i]);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
  }
  // The clouds are painted last to cover the open feet of the bands.
  Cloud(cr, x + w * 0.12, y + h - h * 0.12, w * 0.26, h * 0.22, 1, 1);
  Cloud(cr, x + w * 0.88, y + h - h * 0.12, w * 0.26, h * 0.22, 1, 2);
}

// (x, y) is the foot of the pole. The pennant hangs from the top 40% of the pole and points right
// by 0.6 h.
void Flag(cairo_t* cr, double x, double y, double h, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - h);
  SetColour(cr, Hex(0x5a3a1a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y - h);
  cairo_line_to(cr, x + h * 0.6, y - h * 0.8);
  cairo_line_to(cr, x, y - h * 0.6);
  cairo_close_path(cr);
  FillOutline(cr, c, 1.4);
}

}  // namespace

void DrawUpgradeBuilding(cairo_t* cr, int u, double x, double y, double w, double h) {
  const double b = y + h - 2;  // standing line
  const double cx = x + w / 2;
  cairo_save(cr);
  // Eaves, leaves and scattered details may reach past the box; the clip cuts them off before they
  // touch neighbouring pictures.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Seeded from u, so every building number starts its own sequence. The houses of cases 1 and 26,
  // the cherries and the cobbles take values from it in turn, so an added draw changes all those
  // after it in that building.
  Rng rng(static_cast<uint64_t>(u) * 31);
  switch (u) {
    case 1:  // nest cottages: three small houses
    case 26:  // nest mansions: bigger, with chimneys
      for (int i = 0; i < 3; ++i) {
        // The middle house is taller: for u = 1 the heights are 0.648 h, 0.774 h and 0.648 h, for
        // u = 26 they are 0.72 h, 0.86 h and 0.72 h.
        const double hw = w * (u == 1 ? 0.3 : 0.34), hh = h * (0.72 + 0.14 * (i % 2)) * (u == 1 ? 0.9 : 1.0);
        // The free width is shared out in two steps: w = 200 with 60-wide houses gives left edges
        // 4, 72 and 140, so the last one ends at 200.
        House(cr, x + w * 0.02 + i * (w - hw - 4) / 2, b - (i % 2) * 4, hw, hh, Wall(i), Roof(i), u == 26, rng.Next());
      }
      break;
    case 2:  // seed market
      Stall(cr, x + 2, b, w * 0.48, h * 0.95, Hex(0xe8403a));
      Stall(cr, x + w * 0.5, b, w * 0.48, h * 0.85, Hex(0x3a86c8));
      break;
    case 3:  // crumb bakery
      House(cr, x + 4, b, w - 8, h * 0.98, Hex(0xf8e0b8), Hex(0xb8602a), true, 3);
      Ellipse(cr, cx, b - h * 0.45, w * 0.1, h * 0.06);
      FillOutline(cr, Hex(0xd8902a), 1.6);
      break;
    case 4:  // twig workshop
    case 27:  // carpenters' guild
      House(cr, x + 2, b, w * (u == 4 ? 0.96 : 0.6), h * 0.96, Hex(0xc89a6a), Hex(0x7a4e2a), u == 27, 4);
      // The guild's second house starts slightly inside the first and is painted over it: at w =
      // 100 the first spans 2 to 62 and the second 58 to 98.
      if (u == 27) House(cr, x + w * 0.58, b, w * 0.4, h * 0.75, Hex(0xd8b080), Hex(0x8a5a9a), false, 27);
      for (int i = 0; i < 4; ++i) {
        RoundRect(cr, x + w * 0.05 + i * 6, b - 8, w * 0.3, 5, 2);
        FillOutline(cr, Hex(0xd8a868), 1.2);
      }
      break;
    case 5:  // pebble bridge
      Bridge(cr, x + 2, b, w - 4, h - 4, Hex(0xc8c0b0));
      break;
    case 6:  // sunflower fields
      // Heights alternate between 0.57 h and 0.855 h, and adding the row to the index swaps the
      // pattern in the second row, which is also set 8 pixels right and 0.1 h up. Tall plants
      // therefore do not line up behind tall ones.
      for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 9; ++i)
          Sunflower(cr, x + w * (0.06 + i * 0.11) + row * 8, b - row * h * 0.1, h * (0.6 + 0.3 * ((i + row) % 2)) * 0.95);
      break;
    case 7:  // farmhouse with a fence
      House(cr, x + w * 0.1, b - 4, w * 0.7, h * 0.96, Hex(0xf4f0e0), Hex(0xc8553d), true, 7);
      // The fence follows the house and stands 4 pixels lower, which puts it in front.
      Fence(cr, x + 2, b, w - 4, h * 0.2);
      break;
    case 8:  // bell tower
      Tower(cr, cx, b, w * 0.5, h * 0.98, Hex(0xe8e0d0), Hex(0x4a78b8));
      // The bell's centre falls on the middle of the tower's top window, so the window's frame
      // sits behind it. Changing the window spacing in Tower means moving this too.
      Ellipse(cr, cx, b - h * 0.62, w * 0.1, w * 0.1);
      FillOutline(cr, Hex(pal::kGold), 1.8);
      break;
    case 9:  // hay barn
      cairo_move_to(cr, x + 4, b);
      cairo_line_to(cr, x + 4, b - h * 0.55);
      cairo_line_to(cr, cx, b - h * 0.96);
      cairo_line_to(cr, x + w - 4, b - h * 0.55);
      cairo_line_to(cr, x + w - 4, b);
      cairo_close_path(cr);
      FillOutline(cr, Hex(0xc8402a), 2.4);
      cairo_rectangle(cr, cx - w * 0.15, b - h * 0.45, w * 0.3, h * 0.45);
      FillOutline(cr, Hex(0xf4e8d0), 2);
      cairo_move_to(cr, cx - w * 0.15, b - h * 0.45);
      cairo_line_to(cr, cx + w * 0.15, b);
      cairo_move_to(cr, cx + w * 0.15, b - h * 0.45);
      cairo_line_to(cr, cx - w * 0.15, b);
      SetColour(cr, Hex(0xc8402a));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case 10:  // windmill
      Windmill(cr, cx, b, w, h);
      break;
    case 11:  // cherry orchard
      for (int i = 0; i < 4; ++i) {
        Tree(cr, x + w * (0.14 + i * 0.24), b - (i % 2) * 6, h * 0.9, 0, 110 + i);
        // The cherries repeat the tree's x formula and scatter up to 0.08 w to either side,
        // between 0.5 h and 0.8 h up. Both formulas must change together or the fruit leaves its
        // tree.
        for (int k = 0; k < 5; ++k) {
          Ellipse(cr, x + w * (0.14 + i * 0.24) + rng.Uniform(-w * 0.08, w * 0.08), b - h * rng.Uniform(0.5, 0.8), 2.6, 2.6);
          FillOutlineWith(cr, Hex(0xd8202a), Hex(0x6a0a10), 1);
        }
      }
      break;
    case 12:  // hilltop manor
      House(cr, x + w * 0.2, b, w * 0.6, h * 0.98, Hex(0xf0e4d0), Hex(0x4a78b8), true, 12);
      // The side wings come after the main house and overlap its edges: at w = 100 the house spans
      // 20 to 80 and the wings 2 to 28 and 74 to 100.
      House(cr, x + 2, b, w * 0.26, h * 0.7, Hex(0xf0e4d0), Hex(0x4a78b8), false, 121);
      House(cr, x + w * 0.74, b, w * 0.26, h * 0.7, Hex(0xf0e4d0), Hex(0x4a78b8), false, 122);
      break;
    case 13:  // flight school: house with a perch tower and flags
      House(cr, x + 2, b, w * 0.65, h * 0.9, Hex(0xf8f0c0), Hex(0x5a9a4a), false, 13);
      Tower(cr, x + w * 0.82, b, w * 0.22, h * 0.98, Hex(0xe8e0d0), Hex(0xd88a2a));
      // The foot is 14 pixels below the tower's peak and the pole 14 long, so the pole ends level
      // with the peak.
      Flag(cr, x + w * 0.82, b - h * 0.98 + 14, 14, Hex(0xe8403a));
      break;
    case 14:  // lookout tower
      cairo_move_to(cr, cx - w * 0.4, b);
      cairo_line_to(cr, cx - w * 0.2, b - h * 0.8);
      cairo_move_to(cr, cx + w * 0.4, b);
      cairo_line_to(cr, cx + w * 0.2, b - h * 0.8);
      // The legs close in from 0.4 w at the ground to 0.2 w at the platform, so the half-width at
      // fraction t is 0.4 - 0.2 t, for example 0.36 w at t = 0.2. Legs and braces share one path
      // and one stroke.
      for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        cairo_move_to(cr, cx - w * (0.4 - 0.2 * t), b - h * 0.8 * t);
        cairo_line_to(cr, cx + w * (0.4 - 0.2 * t), b - h * 0.8 * (t - 0.2));
      }
      SetColour(cr, Hex(pal::kWoodDark));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - w * 0.32, b - h * 0.88, w * 0.64, h * 0.1);
      FillOutline(cr, Hex(pal::kWood), 2);
      cairo_move_to(cr, cx - w * 0.4, b - h * 0.88);
      cairo_line_to(cr, cx, b - h * 0.99);
      cairo_line_to(cr, cx + w * 0.4, b - h * 0.88);
      cairo_close_path(cr);
      FillOutline(cr, Roof(0), 2);
      break;
    case 15:  // pine forest (runs off the right edge of the town)
      // The remainder gives 0, 1, 2 in turn and the product is already a double when halved, so
      // heights cycle through 0.75 h, 0.86 h and 0.97 h. Taller pines also stand 5 or 10 pixels
      // higher, as if further back.
      for (int i = 0; i < 12; ++i) Tree(cr, x + 16 + i * (w - 24) / 11, b - (i % 3) * 5, h * (0.75 + 0.22 * ((i * 7) % 3) / 2), 1, 150 + i);
      break;
    case 16:  // water tower
      for (double lx : {cx - w * 0.3, cx + w * 0.3}) {
        cairo_move_to(cr, lx, b);
        // The legs lean inwards to 60% of their foot distance. They end at 0.5 h, behind the tank
        // whose underside is at 0.47 h, so no gap shows.
        cairo_line_to(cr, cx + (lx - cx) * 0.6, b - h * 0.5);
      }
      SetColour(cr, Hex(pal::kWoodDark));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      RoundRect(cr, cx - w * 0.32, b - h * 0.85, w * 0.64, h * 0.38, 6);
      FillOutline(cr, Hex(0x6ab0d8), 2.4);
      cairo_move_to(cr, cx - w * 0.36, b - h * 0.84);
      cairo_line_to(cr, cx, b - h * 0.99);
      cairo_line_to(cr, cx + w * 0.36, b - h * 0.84);
      cairo_close_path(cr);
      FillOutline(cr, Roof(1), 2);
      break;
    case 17:  // library: columns and a book sign
    // The braces give top a scope of its own; without them the later case labels would jump past
    // its initialisation, which C++ rejects.
    case 29: {  // grand tea rooms
      const double top = b - h * 0.8;
      cairo_rectangle(cr, x + 6, top, w - 12, h * 0.8);
      FillOutline(cr, u == 17 ? Hex(0xe8e0d0) : Hex(0xf6d8e0), 2.4);
      cairo_move_to(cr, x, top + 2);
      cairo_line_to(cr, cx, b - h * 0.99);
      cairo_line_to(cr, x + w, top + 2);
      cairo_close_path(cr);
      FillOutline(cr, u == 17 ? Hex(0x8a5a9a) : Hex(0xd85a7a), 2.4);
      for (int i = 0; i < 5; ++i) {
        // The spacing leaves equal margins: the first column starts 14 pixels from the left and
        // the last, 8 wide, ends 14 from the right.
        cairo_rectangle(cr, x + 14 + i * (w - 36) / 4, top + 8, 8, h * 0.8 - 10);
        FillOutline(cr, Hex(0xffffff), 1.4);
      }
      break;
    }
    case 18:  // post office with a letter sign
      House(cr, x + 2, b, w - 4, h * 0.96, Hex(0xf0e4c8), Hex(0xd88a2a), false, 18);
      cairo_rectangle(cr, cx - w * 0.12, b - h * 0.5, w * 0.24, h * 0.12);
      FillOutline(cr, Hex(0xffffff), 1.6);
      // The open V from the upper corners to a point inside the rectangle reads as the envelope's
      // flap.
      cairo_move_to(cr, cx - w * 0.12, b - h * 0.5);
      cairo_line_to(cr, cx, b - h * 0.43);
      cairo_line_to(cr, cx + w * 0.12, b - h * 0.5);
      SetColour(cr, Hex(0x5a3e1e));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    case 19:  // tailor's shop with a scarf sign
      House(cr, x + 2, b, w - 4, h * 0.96, Hex(0xe8d8f0), Hex(0x8a5a9a), true, 19);
      break;
    case 20:  // tea house
      House(cr, x + 2, b, w - 4, h * 0.96, Hex(0xf6e0c8), Hex(0x5a9a4a), true, 20);
      break;
    case 21: {  // waterfall: rocks and falling water, tall and narrow
      cairo_rectangle(cr, x + w * 0.05, y + 4, w * 0.9, h - 8);
      FillOutline(cr, Hex(0x8a8478), 2.4);
      // The gradient runs across the water, not down it, with the palest stop in the middle so
      // that the sheet looks rounded.
      cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.8, 0.95);
      cairo_pattern_add_color_stop_rgb(g, 0.5, 0.9, 0.97, 1.0);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.8, 0.95);
      cairo_rectangle(cr, x + w * 0.25, y + 8, w * 0.5, h - 30);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      // The context keeps its own reference to the pattern while it is the source, so ours is
      // released here; otherwise it would leak.
      cairo_pattern_destroy(g);
      // Six clouds share one spot and size and differ just in the last argument, so their slightly
      // transparent puffs build up into foam.
      for (int i = 0; i < 6; ++i) Cloud(cr, cx, b - 14, w * 0.8, 26, 0.9, 21 + i);
      break;
    }
    case 22: {  // fountain
      Ellipse(cr, cx, b - h * 0.2, w * 0.46, h * 0.18);
      FillOutline(cr, Hex(0xc8c0b0), 2.4);
      Ellipse(cr, cx, b - h * 0.24, w * 0.38, h * 0.1);
      SetColour(cr, Hex(pal::kWater));
      cairo_fill(cr);
      RoundRect(cr, cx - 5, b - h * 0.7, 10, h * 0.45, 3);
      FillOutline(cr, Hex(0xc8c0b0), 2);
      // side is -1 and then 1, which mirrors the same jet to the left and right of the column.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, b - h * 0.72);
        cairo_curve_to(cr, cx + side * w * 0.2, b - h * 0.98, cx + side * w * 0.3, b - h * 0.6, cx + side * w * 0.32, b - h * 0.3);
        SetColour(cr, Hex(0xbfe6ff));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }
      break;
    }
    case 23:  // music pavilion: round roof on posts
    case 25: {  // garden gazebo
      const Rgb roof = u == 23 ? Hex(0xe8403a) : Hex(0x5a9a4a);
      RoundRect(cr, x + 4, b - h * 0.15, w - 8, h * 0.15, 4);
      FillOutline(cr, Hex(0xe8e0d0), 2);
      // The post tops, at 0.65 h, end up under the roof, whose lower edge is at 0.62 h; that is
      // why the roof is painted after them.
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, x + 10 + i * (w - 26) / 3, b - h * 0.65, 5, h * 0.5);
        FillOutline(cr, Hex(0xffffff), 1.4);
      }
      cairo_move_to(cr, x + 2, b - h * 0.62);
      cairo_curve_to(cr, x + w * 0.2, b - h * 0.9, x + w * 0.4, b - h * 0.98, cx, b - h * 0.99);
      cairo_curve_to(cr, x + w * 0.6, b - h * 0.98, x + w * 0.8, b - h * 0.9, x + w - 2, b - h * 0.62);
      cairo_close_path(cr);
      FillOutline(cr, roof, 2.4);
      break;
    }
    case 24:  // toy shop with a kite
      House(cr, x + 2, b, w * 0.8, h * 0.9, Hex(0xf8e8a0), Hex(0x3a86c8), false, 24);
      cairo_move_to(cr, x + w * 0.88, b - h * 0.98);
      cairo_line_to(cr, x + w * 0.97, b - h * 0.82);
      cairo_line_to(cr, x + w * 0.88, b - h * 0.62);
      cairo_line_to(cr, x + w * 0.79, b - h * 0.82);
      cairo_close_path(cr);
      FillOutline(cr, Hex(0xe8403a), 1.6);
      break;
    case 28: {  // cobbled square: flat stones
      Ellipse(cr, cx, b - h * 0.45, w * 0.48, h * 0.42);
      FillOutline(cr, Hex(0xc8c0b0), 2.4);
      for (int i = 0; i < 40; ++i) {
        // The square root spreads the stones evenly over the area; a plain uniform radius would
        // crowd them in the centre. A draw of 0.25 gives r = 0.5, so a quarter of the stones fall
        // in the inner quarter of the area.
        const double a = rng.Uniform(0, 2 * kPi), r = std::sqrt(rng.Uniform(0, 1));
        Ellipse(cr, cx + std::cos(a) * r * w * 0.42, b - h * 0.45 + std::sin(a) * r * h * 0.34, 7, 4);
        SetColour(cr, Hex(0xa8a094));
        cairo_fill(cr);
      }
      break;
    }
    case 30:  // clock tower
      Tower(cr, cx, b, w * 0.45, h * 0.99, Hex(0xe8e0d0), Hex(0x8a5a9a));
      Ellipse(cr, cx, b - h * 0.62, w * 0.15, w * 0.15);
      FillOutline(cr, Hex(0xffffff), 2);
      // The long hand points up and the short one right, so the clock shows three. Both start at
      // the face's centre and stay inside its radius of 0.15 w.
      cairo_move_to(cr, cx, b - h * 0.62);
      cairo_line_to(cr, cx, b - h * 0.62 - w * 0.11);
      cairo_move_to(cr, cx, b - h * 0.62);
      cairo_line_to(cr, cx + w * 0.08, b - h * 0.62);
      SetColour(cr, Hex(0x3a2410));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case 31:  // street lanterns
      for (int i = 0; i < 3; ++i) Lantern(cr, x + w * (0.2 + i * 0.3), b, h * (0.8 + 0.18 * (i % 2)));
      break;
    case 32:  // flower arch
      cairo_new_path(cr);
      // The arc runs over the top from left to right and goes straight on into the right leg. The
      // left leg needs its own move, and the path is cleared first so that no old point is joined
      // to the arc.
      cairo_arc(cr, cx, b - h * 0.5, w * 0.38, kPi, 2 * kPi);
      cairo_line_to(cr, cx + w * 0.38, b);
      cairo_move_to(cr, cx - w * 0.38, b - h * 0.5);
      cairo_line_to(cr, cx - w * 0.38, b);
      SetColour(cr, Hex(pal::kLeafDark));
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      for (int i = 0; i < 12; ++i) {
        // Dividing by 11 puts the first of the 12 flowers at pi and the last at 2 pi, one on
        // either end of the curve. They use the arch's radius of 0.38 w, so the two must change
        // together.
        const double a = kPi + i * kPi / 11;
        static const uint32_t kPetals[3] = {0xf7a0c0, 0xffffff, 0xffe070};
        Flower(cr, cx + std::cos(a) * w * 0.38, b - h * 0.5 + std::sin(a) * w * 0.38, 6, Hex(kPetals[i % 3]));
      }
      break;
    case 33:  // founders' statue
      Statue(cr, cx, b, w, h);
      break;
    case 34:  // rainbow
      Rainbow(cr, x + 2, y + 2, w - 4, h - 4);
      break;
    case 35: {  // great nest tower: a tall tree-tower with nests and flags
      // The tower is painted first so that the two houses stand in front of its foot.
      Tower(cr, cx, b, w * 0.32, h * 0.98, Hex(0xf0e4d0), Hex(0xc8553d));
      House(cr, x + w * 0.05, b, w * 0.3, h * 0.5, Wall(1), Roof(2), true, 351);
      House(cr, x + w * 0.65, b, w * 0.3, h * 0.55, Wall(2), Roof(3), false, 352);
      for (int i = 0; i < 3; ++i) Flag(cr, cx - w * 0.08 + i * w * 0.08, b - h * 0.97 + 24, 20, Hex(0xf6c33b));
      break;
    }
    // Numbers outside 1 to 35 get a plain house with colours picked by u. It must not be negative,
    // as Wall and Roof index their tables with it.
    default:
      House(cr, x + 2, b, w - 4, h - 4, Wall(u), Roof(u), false, static_cast<uint64_t>(u));
      break;
  }
  cairo_restore(cr);
}

void DrawHallStage(cairo_t* cr, int stage, double x, double y, double w, double h) {
  // A birdhouse tower: stage 1 a single birdhouse on a post, each stage adds storeys, wings,
  // flags and a golden dome.
  const double cx = x + w / 2, b = y + h - 6;
  // The body grows with the stage: from 0.34 w at stage 1 to 0.58 w at stage 7, where it is 0.665
  // h high. Stage 1 does not use bodyH but a fixed 0.3 h, as it sits on a post.
  const double bodyW = w * (0.3 + 0.04 * stage), bodyH = h * (0.28 + 0.055 * stage);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (stage == 1) {
    // The post is 0.4 h high while the birdhouse starts at 0.38 h, so its top disappears behind
    // the body painted later.
    RoundRect(cr, cx - 8, b - h * 0.4, 16, h * 0.4, 4);
    FillOutline(cr, Hex(pal::kWood), 2.4);
  }
  if (stage >= 3) {  // side wings
    // Each wing reaches 0.04 w behind the body, which is painted over the joint. They must
    // therefore come before it.
    House(cr, cx - bodyW / 2 - w * 0.22, b, w * 0.26, h * 0.35, Wall(3), Roof(2), stage >= 5, 31);
    House(cr, cx + bodyW / 2 - w * 0.04, b, w * 0.26, h * 0.35, Wall(3), Roof(2), stage >= 5, 32);
  }
  const double bodyBottom = stage == 1 ? b - h * 0.38 : b;
  const double bh = stage == 1 ? h * 0.3 : bodyH;
  RoundRect(cr, cx - bodyW / 2, bodyBottom - bh, bodyW, bh, 8);
  FillOutline(cr, Hex(0xf4e2c0), 3);
  // The loop below makes one pass fewer than there are storeys, so at least 2 are needed for the
  // single birdhouse to get its pair of holes.
  const int storeys = std::max(2, stage);
  const double storeyH = bh / storeys;
  for (int i = 1; i < storeys; ++i) {  // storey lines, each storey with two round bird doors
    const double ly = bodyBottom - storeyH * i;
    // The smaller limit wins, so the holes shrink as storeys get lower: at stage 7 with w = h =
    // 200, a storey is 19 high and r is 5.32 instead of 9.28.
    const double r = std::min(bodyW * 0.08, storeyH * 0.28);
    for (int side = -1; side <= 1; side += 2) {
      // The added storeyH is taken off again wherever dy is used, so the holes are centred 0.45 of
      // a storey above the line, with a perch bar 3 pixels under them.
      const double dx = cx + side * bodyW * 0.22, dy = ly - storeyH * 0.45 + storeyH;
      Ellipse(cr, dx, dy - storeyH, r, r);
      FillOutline(cr, Hex(0x3a2410), 1.8);
      cairo_move_to(cr, dx - r, dy - storeyH + r + 3);
      cairo_line_to(cr, dx + r, dy - storeyH + r + 3);
      SetColour(cr, Hex(pal::kWoodDark));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - bodyW / 2, ly);
    cairo_line_to(cr, cx + bodyW / 2, ly);
    SetColour(cr, Hex(0xa07838));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The door is painted over the storey lines it crosses. Its half-width of 0.12 stays clear of
  // the holes, which come no nearer the centre than 0.14 of the body width.
  RoundRect(cr, cx - bodyW * 0.12, bodyBottom - bh * 0.3, bodyW * 0.24, bh * 0.3, bodyW * 0.1);
  FillOutline(cr, Hex(0x8a5228), 2.4);
  // Roof: pointed early on, a golden dome at the last stages.
  const double roofBase = bodyBottom - bh;
  const double domeH = bodyW * 0.36;
  if (stage >= 6) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, roofBase);
    // Flattens the half circle to the dome's height, a factor of 0.36 / 0.5 = 0.72. The scale is
    // undone before the outline is drawn so that its width stays even.
    cairo_scale(cr, 1, domeH / (bodyW * 0.5));
    cairo_arc(cr, 0, 0, bodyW * 0.5, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    FillOutline(cr, Hex(pal::kGold), 3);
  } else {
    // The eaves overhang the body by 0.12 of its width on both sides and sit 4 pixels below its
    // top edge to cover it.
    cairo_move_to(cr, cx - bodyW * 0.62, roofBase + 4);
    cairo_line_to(cr, cx, roofBase - bodyW * 0.55);
    cairo_line_to(cr, cx + bodyW * 0.62, roofBase + 4);
    cairo_close_path(cr);
    FillOutline(cr, Roof(0), 3);
  }
  // The pole must start from the top of whichever roof was drawn, so both heights here have to
  // follow the dome and the pointed roof above.
  if (stage >= 4) Flag(cr, cx, stage >= 6 ? roofBase - domeH : roofBase - bodyW * 0.55, 30, Hex(0xe8403a));
  if (stage == 7) {
    // Even i goes left and odd i right, while i / 2 is whole-number division that gives rows 0, 1,
    // 2: the left stars stand at 0.12 w, 0.18 w and 0.24 w, the right ones mirror them. They
    // collect in one path that is filled once after the loop.
    for (int i = 0; i < 6; ++i)  // festive stars on either side of the dome
      Star(cr, x + w * ((i % 2) ? 0.88 - 0.06 * (i / 2) : 0.12 + 0.06 * (i / 2)), y + h * (0.12 + 0.1 * (i / 2)), 8, 3.5, 5);
    SetColour(cr, Hex(0xffe45a));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
