// Level decoration sheets 10-13: 10x10 cells of 100x100, each cell's art centred with a clear
// margin. What each row holds is listed in tiles_catalogue.h, which the level baker reads too.
#include <cmath>

#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"
#include "tiles_catalogue.h"

namespace art {

namespace {

// An irregular oval blob centred at (cx, cy), rx x ry, roughness 0..1.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, double rough, Rng& rng) {
  // Fourteen spokes around the centre each get their own radius factor. The closed outline is left
  // as the current path for the caller to fill, stroke or copy. The spoke count also sets how many
  // random numbers are used, so changing it alters whatever is drawn later with the same rng.
  const int n = 14;
  double r[n];
  for (double& v : r) v = 1 + rng.Uniform(-rough, rough);
  cairo_new_path(cr);
  // Runs one step past the last spoke: i = 14 wraps to k = 0 and draws the curve back to the
  // start.
  for (int i = 0; i <= n; ++i) {
    const int k = i % n;
    const double a = k * 2 * kPi / n;
    const double px = cx + std::cos(a) * rx * r[k], py = cy + std::sin(a) * ry * r[k];
    if (i == 0)
      cairo_move_to(cr, px, py);
    else {
      const int p = (i - 1) % n;
      // The mean of the two angles is the halfway direction, except on the closing step. There a
      // is 0 and pa is 26/14 of kPi, so the mean of 13/14 points to the opposite side; adding kPi
      // gives 27/14, midway between 26/14 and 28/14.
      const double pa = p * 2 * kPi / n, ma = (pa + a) / 2 + (k == 0 ? kPi : 0);
      // For equal radii the middle of a straight chord lies at about 0.975 of the radius, so a
      // control point at 1.03 bends the edge outwards and rounds it.
      const double mr = (r[p] + r[k]) / 2 * 1.03;
      cairo_curve_to(cr, cx + std::cos(ma) * rx * mr, cy + std::sin(ma) * ry * mr,
                     cx + std::cos(ma) * rx * mr, cy + std::sin(ma) * ry * mr, px, py);
    }
  }
  cairo_close_path(cr);
}

// Base colour first, then spots clipped to the patch, then a darker rim. With pebbles set, the
// spots are larger, outlined stones of varied brightness; otherwise they are small flat specks.
void PathPatch(cairo_t* cr, double cx, double cy, Rgb base, Rgb dot, int dots, Rng& rng,
               bool pebbles) {
  // The largest radius, 43, times the largest factor, 1.12, is 48.2, which still fits in half of a
  // 100 pixel cell.
  Blob(cr, cx, cy, rng.Uniform(38, 43), rng.Uniform(23, 27), 0.12, rng);
  // cairo_fill and cairo_clip both consume the current path, so the outline is copied once and
  // appended again for the clip and for the rim. The copy belongs to this function and is
  // destroyed at the end.
  cairo_path_t* shape = cairo_copy_path(cr);
  SetColour(cr, base);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  for (int i = 0; i < dots; ++i) {
    // Spots are scattered over a box whose corners lie outside the oval; the clip trims those that
    // cross the edge.
    const double px = cx + rng.Uniform(-38, 38), py = cy + rng.Uniform(-24, 24);
    Ellipse(cr, px, py, pebbles ? rng.Uniform(3, 6) : rng.Uniform(1.2, 2.6),
            pebbles ? rng.Uniform(2.5, 4.5) : rng.Uniform(1, 2));
    if (pebbles)
      FillOutlineWith(cr, Mix(dot, Hex(0xffffff), rng.Uniform(0, 0.4)), Shade(dot, 0.6), 1);
    else {
      SetColour(cr, dot, 0.7);
      cairo_fill(cr);
    }
  }
  // Drops the patch clip before the rim is stroked, as it would cut away the outer half of the
  // line.
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  SetColour(cr, Shade(base, 0.78), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_path_destroy(shape);
}

// Random draws go to the mound's outline and the twigs; the opening has a fixed size, so burrows
// differ in their edges but not in their hole.
void Burrow(cairo_t* cr, double cx, double cy, Rng& rng) {
  // A nest hole: a mound of earth with a dark opening and a rim of twigs.
  Blob(cr, cx, cy + 6, 40, 28, 0.08, rng);
  FillOutline(cr, Hex(0xa0703a), 2.4);
  Ellipse(cr, cx, cy + 4, 24, 15);
  // The inner circle sits 4 lower than the outer one, which moves the darkest spot towards the
  // bottom of the hole.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy + 8, 2, cx, cy + 4, 24);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.08, 0.05, 0.03);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.18, 0.08);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context keeps its own reference to its source pattern, so this releases just the one held
  // here.
  cairo_pattern_destroy(g);
  for (int i = 0; i < 14; ++i) {
    // With y growing downwards, angles from kPi to 2 kPi are the upper half. The extra tenth at
    // both ends carries twigs slightly round the sides, while the front of the hole stays open.
    const double a = rng.Uniform(kPi * 0.9, kPi * 2.1);
    const double x0 = cx + std::cos(a) * 28, y0 = cy + 4 + std::sin(a) * 18;
    cairo_move_to(cr, x0 - 8, y0);
    cairo_line_to(cr, x0 + 8, y0 + rng.Uniform(-4, 4));
  }
  SetColour(cr, Hex(0x6a4420));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
}

// The row picks the kind of art and v, the column, picks a variant in the rows that are split.
// Elsewhere columns differ through rng alone. Row 9 lands in default.
void DrawSheet10(cairo_t* cr, int row, int v, double cx, double cy, Rng& rng) {
  switch (row) {
    case 0: PathPatch(cr, cx, cy, Hex(0xc89a62), Hex(0x8a6034), 20, rng, false); break;
    case 1: PathPatch(cr, cx, cy, Hex(0xd8c4a0), Hex(0x9a968c), 16, rng, true); break;
    case 2: PathPatch(cr, cx, cy, Hex(0xf4dca0), Hex(0xc8a868), 24, rng, false); break;
    case 3: PathPatch(cr, cx, cy, Hex(0xe4eef8), Hex(0xa8c0dc), 18, rng, false); break;
    case 4:
      Blob(cr, cx, cy, rng.Uniform(30, 40), rng.Uniform(20, 26), 0.15, rng);
      FillOutline(cr, Hex(0xb0aca2), 2.4);
      Ellipse(cr, cx - 8, cy - 6, 12, 5);
      SetColour(cr, Hex(0xffffff), 0.3);
      cairo_fill(cr);
      break;
    case 5:
      for (int i = 0; i < 5; ++i) {
        // Five planks 14 wide at a pitch of 16.5 leave gaps of 2.5 and span exactly cx - 40 to cx
        // + 40, since 4 * 16.5 + 14 = 80.
        RoundRect(cr, cx - 40 + i * 16.5, cy - 28 + rng.Uniform(-2, 2), 14, 56, 3);
        FillOutline(cr, Mix(Hex(pal::kWood), Hex(0xd8a868), rng.Uniform(0, 1)), 2);
      }
      break;
    case 6:
      // Columns 0 to 4 are tufts of blades, 5 to 8 scattered stones and 9 a burrow. These limits
      // have to agree with what the catalogue says about the row.
      if (v < 5) {
        for (int i = 0; i < 7; ++i)
          Leaf(cr, cx - 18 + i * 6, cy + 22, rng.Uniform(24, 40), 4, -kPi / 2 + (i - 3) * 0.22, Hex(pal::kLeaf));
      } else if (v < 9) {
        for (int i = 0; i < 6; ++i) {
          Ellipse(cr, cx + rng.Uniform(-26, 26), cy + rng.Uniform(-14, 14), rng.Uniform(5, 9), rng.Uniform(4, 7));
          FillOutline(cr, Mix(Hex(pal::kStone), Hex(0xffffff), rng.Uniform(0, 0.3)), 1.6);
        }
      } else {
        Burrow(cr, cx, cy, rng);
      }
      break;
    case 7: {
      PathPatch(cr, cx, cy, Hex(0xc88a4a), Hex(0x8a4a1a), 6, rng, false);
      static const uint32_t kLeaves[3] = {0xe0822a, 0xd04a2a, 0xf0b83a};
      for (int i = 0; i < 6; ++i)
        Leaf(cr, cx + rng.Uniform(-30, 20), cy + rng.Uniform(-16, 16), 14, 5, rng.Uniform(0, 2 * kPi), Hex(kLeaves[i % 3]));
      break;
    }
    case 8: PathPatch(cr, cx, cy, Hex(0x7a7468), Hex(0x4a463e), 18, rng, true); break;
    default:
      if (v < 5) {
        Burrow(cr, cx, cy, rng);
      } else {  // three-toed footprints pointing along +x
        // The second print is 30 further on and 20 higher than the first, which gives the left and
        // right of a stride. Each has three toes spread by 7 and a short heel behind.
        for (int k = 0; k < 2; ++k) {
          const double fx = cx - 18 + k * 30, fy = cy + (k ? -10 : 10);
          for (int t = -1; t <= 1; ++t) {
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, fx + 12, fy + t * 7);
          }
          cairo_move_to(cr, fx, fy);
          cairo_line_to(cr, fx - 6, fy);
          SetColour(cr, Hex(0x6a4a2a), 0.8);
          cairo_set_line_width(cr, 3.2);
          cairo_stroke(cr);
        }
      }
      break;
  }
}

void DrawSheet11(cairo_t* cr, int row, int v, double cx, double cy, Rng& rng) {
  // Taken before the switch, so one number is used up whichever row follows. Moving it into the
  // cases that need it would change the random shapes in the others.
  const uint64_t seed = rng.Next();
  switch (row) {
    case 0: Bush(cr, cx, cy + 30, rng.Uniform(70, 88), rng.Uniform(40, 52), Hex(pal::kLeaf), seed); break;
    case 1: {
      static const uint32_t kPetals[5] = {0xe8403a, 0xffe070, 0xffffff, 0xb070e0, 0x5a9ae8};
      Bush(cr, cx, cy + 26, 70, 30, Hex(pal::kLeafDark), seed);
      // The petal colour repeats every five columns, so columns 0 and 5 share a colour and differ
      // just in placement and size.
      for (int i = 0; i < 6; ++i)
        Flower(cr, cx + rng.Uniform(-28, 28), cy + rng.Uniform(-8, 18), rng.Uniform(6, 9), Hex(kPetals[v % 5]));
      break;
    }
    case 2:
      for (int i = 0; i < 11; ++i)
        Leaf(cr, cx - 25 + i * 5, cy + 30, rng.Uniform(36, 62), 4.5, -kPi / 2 + (i - 5) * 0.13, Mix(Hex(pal::kLeaf), Hex(pal::kGrass), rng.Uniform(0, 1)));
      break;
    case 3:
      for (int i = 0; i < 6; ++i) {
        // Half steps around 2.5 make the fan symmetrical with no leaf standing upright: the angles
        // run from 1.05 radians left of vertical to 1.05 right.
        const double a = -kPi / 2 + (i - 2.5) * 0.42;
        Leaf(cr, cx, cy + 30, rng.Uniform(44, 56), 10, a, Hex(0x4a9a3a));
      }
      break;
    case 4:
      for (int i = 0; i < 3; ++i) {
        // The middle mushroom is raised by 10 and drawn at 1.3 scale against 0.9 for its
        // neighbours. All parts are multiplied by s from the foot at (mx, my), so proportions
        // hold.
        const double mx = cx - 20 + i * 20, my = cy + 24 - (i == 1 ? 10 : 0), s = i == 1 ? 1.3 : 0.9;
        RoundRect(cr, mx - 5 * s, my - 16 * s, 10 * s, 18 * s, 4);
        FillOutline(cr, Hex(0xf4ecd8), 1.8);
        // cairo_arc joins itself to an existing current point with a straight line, so the path is
        // emptied first. The arc from kPi to 2 kPi is the upper half, and closing it makes the
        // flat underside of the cap.
        cairo_new_path(cr);
        cairo_arc(cr, mx, my - 14 * s, 15 * s, kPi, 2 * kPi);
        cairo_close_path(cr);
        FillOutline(cr, v % 2 ? Hex(0xb8804a) : Hex(0xd83a2a), 2);
        if (v % 2 == 0)
          for (int k = -1; k <= 1; ++k) {
            Ellipse(cr, mx + k * 6 * s, my - 20 * s, 2.2 * s, 2.2 * s);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
          }
      }
      break;
    case 5: Bush(cr, cx, cy + 30, rng.Uniform(70, 88), rng.Uniform(40, 52), v % 2 ? Hex(0xe0822a) : Hex(0xc84a2a), seed); break;
    case 6:
      Bush(cr, cx, cy + 30, rng.Uniform(70, 88), rng.Uniform(40, 50), Hex(0x4a8a5a), seed);
      for (int i = 0; i < 4; ++i) {
        Ellipse(cr, cx - 26 + i * 17, cy - 8 + rng.Uniform(-4, 4), 12, 6);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
      }
      break;
    case 7:
      if (v < 5) {
        for (int i = 0; i < 5; ++i) Leaf(cr, cx, cy + 28, rng.Uniform(34, 48), 7, -kPi / 2 + (i - 2) * 0.5, Hex(0x6ab04a));
      } else {  // shells
        for (int i = 0; i < 3; ++i) {
          const double sx = cx - 22 + i * 22, sy = cy + rng.Uniform(-8, 10);
          cairo_move_to(cr, sx - 10, sy + 6);
          cairo_curve_to(cr, sx - 12, sy - 10, sx + 12, sy - 10, sx + 10, sy + 6);
          cairo_close_path(cr);
          FillOutline(cr, i % 2 ? Hex(0xf7c0b0) : Hex(0xfff0d8), 1.8);
        }
      }
      break;
    case 8:
      // Columns 0 to 4 hold six stems, with heads on the first, third and fifth; the rest hold two
      // lily pads and a flower.
      if (v < 5) {
        for (int i = 0; i < 6; ++i) {
          const double rx = cx - 20 + i * 8;
          cairo_move_to(cr, rx, cy + 32);
          cairo_line_to(cr, rx + rng.Uniform(-4, 4), cy - rng.Uniform(10, 30));
          SetColour(cr, Hex(0x4a8a2a));
          cairo_set_line_width(cr, 3);
          cairo_stroke(cr);
          if (i % 2 == 0) {
            RoundRect(cr, rx - 3, cy - 30, 6, 16, 3);
            FillOutline(cr, Hex(0x8a5428), 1.4);
          }
        }
      } else {  // water lily pads
        for (int i = 0; i < 2; ++i) {
          const double lx = cx - 14 + i * 28, ly = cy + (i ? -8 : 10);
          cairo_move_to(cr, lx, ly);
          // Starting at the centre and leaving out 0.4 radians of the circle gives the pad its
          // notch on the right. The second pad has radius 14 instead of 18.
          cairo_arc(cr, lx, ly, 18 - i * 4, 0.3, 2 * kPi - 0.1);
          cairo_close_path(cr);
          FillOutline(cr, Hex(0x4aa04a), 2);
        }
        Flower(cr, cx - 14, cy + 8, 8, Hex(0xf7a0c0));
      }
      break;
    default: {  // tree crown seen from above
      const Rgb c = v % 3 == 0 ? Hex(pal::kLeafDark) : Hex(pal::kLeaf);
      // Six lobes sit 60 degrees apart on a circle of 18, each up to 0.4 radians off. Shades climb
      // from 0.9 to 1.1, and the centre painted last at 1.12 is the brightest, so the crown
      // appears to rise.
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + rng.Uniform(0, 0.4);
        Ellipse(cr, cx + std::cos(a) * 18, cy + std::sin(a) * 18, 22, 20);
        FillOutline(cr, Shade(c, 0.9 + 0.04 * i), 2);
      }
      Ellipse(cr, cx, cy, 20, 18);
      FillOutline(cr, Shade(c, 1.12), 1.6);
      break;
    }
  }
}

void DrawSheet12(cairo_t* cr, int row, int v, double cx, double cy, Rng& rng) {
  const uint64_t seed = rng.Next();
  switch (row) {
    case 0:
    case 1:
    case 4:
    case 5: {
      // Four rows share one stone: row 0 is plain, row 1 adds green patches, row 4 swaps in a
      // sandy base colour and row 5 puts a white cap on top.
      const Rgb base = row == 4 ? Hex(0xd8b078) : Hex(pal::kStone);
      Blob(cr, cx, cy + 6, rng.Uniform(28, 40), rng.Uniform(20, 28), 0.15, rng);
      FillOutline(cr, base, 2.4);
      Ellipse(cr, cx - 10, cy - 4, 12, 6);
      SetColour(cr, Hex(0xffffff), 0.3);
      cairo_fill(cr);
      if (row == 1)
        for (int i = 0; i < 4; ++i) {
          Ellipse(cr, cx + rng.Uniform(-20, 20), cy - 6 + rng.Uniform(-6, 4), rng.Uniform(6, 12), 5);
          SetColour(cr, Hex(0x6ab04a), 0.9);
          cairo_fill(cr);
        }
      if (row == 5) {
        Blob(cr, cx, cy - 8, 26, 10, 0.2, rng);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
      }
      break;
    }
    case 2:
      RoundRect(cr, cx - 40, cy - 14, 80, 28, 12);
      FillOutline(cr, Hex(0x9a6432), 2.4);
      Ellipse(cr, cx + 36, cy, 9, 13);
      FillOutline(cr, Hex(0xe0b880), 2);
      Ellipse(cr, cx + 36, cy, 4, 6);
      SetColour(cr, Hex(0xa07040));
      cairo_stroke(cr);
      if (v % 2) Leaf(cr, cx - 20, cy - 12, 18, 6, -0.8, Hex(pal::kLeaf));
      break;
    case 3:
      RoundRect(cr, cx - 24, cy - 14, 48, 42, 6);
      FillOutline(cr, Hex(0x8a5a30), 2.4);
      // The top has a radius of 24, half of the body's 48, so its edge meets the sides; it is
      // painted second to cover the body's square upper edge.
      Ellipse(cr, cx, cy - 14, 24, 9);
      FillOutline(cr, Hex(0xe0b880), 2);
      Ellipse(cr, cx, cy - 14, 12, 4.5);
      SetColour(cr, Hex(0xa07040));
      cairo_stroke(cr);
      break;
    case 6: Fence(cr, cx - 42, cy + 22, 84, 40); break;
    case 7:
      // Even columns draw a bundle with three bands, odd ones a square crate with crossed braces.
      if (v % 2 == 0) {
        RoundRect(cr, cx - 36, cy - 22, 72, 48, 14);
        FillOutline(cr, Hex(0xf0c850), 2.4);
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, cx - 30, cy - 10 + i * 12);
          cairo_line_to(cr, cx + 30, cy - 10 + i * 12);
        }
        SetColour(cr, Hex(0xb08a2a));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      } else {
        cairo_rectangle(cr, cx - 28, cy - 26, 56, 52);
        FillOutline(cr, Hex(pal::kWood), 2.4);
        cairo_move_to(cr, cx - 28, cy - 26);
        cairo_line_to(cr, cx + 28, cy + 26);
        cairo_move_to(cr, cx + 28, cy - 26);
        cairo_line_to(cr, cx - 28, cy + 26);
        SetColour(cr, Hex(pal::kWoodDark));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
    case 8:
      if (v % 2 == 0) {
        for (int i = -2; i <= 2; ++i) {
          // Five overlapping segments with half widths 10, 12, 14, 12 and 10 form the ribs. They
          // are painted left to right, so each one overlaps its left neighbour.
          Ellipse(cr, cx + i * 8, cy + 6, 14 - std::abs(i) * 2, 24);
          FillOutline(cr, Hex(0xf0902a), 2);
        }
        RoundRect(cr, cx - 3, cy - 26, 6, 10, 2);
        FillOutline(cr, Hex(0x4a8a2a), 1.6);
      } else {
        for (int i = 0; i < 7; ++i) {
          // i / 4 is the layer: numbers 0 to 3 form the bottom row from -20 to 19, and 4 to 6 sit
          // 12 higher, shifted by 6 to rest near the gaps.
          Ellipse(cr, cx - 20 + (i % 4) * 13 + (i / 4) * 6, cy + 16 - (i / 4) * 12, 8, 8);
          FillOutline(cr, i % 2 ? Hex(0xd8302a) : Hex(0x8acb3a), 1.6);
        }
      }
      break;
    default: {
      Blob(cr, cx, cy, rng.Uniform(32, 42), rng.Uniform(18, 26), 0.12, rng);
      // The outline is needed twice, for the water and for the clip that keeps the highlight
      // inside it, so it is copied before the first use consumes it.
      cairo_path_t* p = cairo_copy_path(cr);
      FillOutlineWith(cr, Hex(pal::kWater), Hex(0x2a70a0), 2.4);
      cairo_append_path(cr, p);
      cairo_clip(cr);
      Ellipse(cr, cx - 10, cy - 6, 14, 4);
      SetColour(cr, Hex(0xffffff), 0.5);
      cairo_fill(cr);
      // This lifts the cell's clip along with the water's, as cairo_reset_clip drops them all.
      // Further drawing in this case belongs above it; the caller's cairo_restore brings the outer
      // state back.
      cairo_reset_clip(cr);
      cairo_path_destroy(p);
      (void)seed;
      break;
    }
  }
}

void DrawSheet13(cairo_t* cr, int row, int v, double cx, double cy, Rng& rng) {
  const uint64_t seed = rng.Next();
  switch (row) {
    case 0:  // wooden bridge: planks across the path (the path runs along x)
      for (int i = 0; i < 6; ++i) {
        RoundRect(cr, cx - 42 + i * 14.2, cy - 34, 13, 68, 3);
        // Dividing by 3.0 keeps the fraction, so the planks cycle through mixes of 0, 1/3 and 2/3;
        // an integer division would make them all the same.
        FillOutline(cr, Mix(Hex(pal::kWood), Hex(0xd8a868), (i % 3) / 3.0), 2);
      }
      // The two rails come after the planks and lie over their ends at cy - 34 and cy + 34.
      for (double ry : {cy - 36.0, cy + 32.0}) {
        RoundRect(cr, cx - 46, ry, 92, 6, 3);
        FillOutline(cr, Hex(pal::kWoodDark), 1.8);
      }
      break;
    case 1:  // stone bridge
      RoundRect(cr, cx - 44, cy - 34, 88, 68, 10);
      FillOutline(cr, Hex(0xc8c0b0), 2.4);
      for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i) {
          // The middle course is shifted by 10, half of the 20 pitch, so its joints fall between
          // those above and below.
          RoundRect(cr, cx - 40 + i * 20 + (r % 2) * 10, cy - 28 + r * 20, 18, 16, 3);
          SetColour(cr, Hex(0xa8a094));
          cairo_set_line_width(cr, 1.4);
          cairo_stroke(cr);
        }
      break;
    case 2: {  // tunnel mouth opening to the left
      Blob(cr, cx + 6, cy, 40, 40, 0.08, rng);
      FillOutline(cr, Hex(0x8a8478), 2.4);
      Ellipse(cr, cx - 8, cy + 4, 24, 28);
      SetColour(cr, Hex(0x1a1410));
      cairo_fill(cr);
      // Painted last so that the foliage hangs over the top of the dark opening.
      Bush(cr, cx + 8, cy - 18, 70, 26, Hex(pal::kLeaf), seed);
      break;
    }
    case 3:  // hollow log
      RoundRect(cr, cx - 44, cy - 24, 88, 48, 22);
      FillOutline(cr, Hex(0x9a6432), 2.4);
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, cx - 34 + i * 20, cy - 20);
        cairo_line_to(cr, cx - 30 + i * 20, cy + 20);
      }
      SetColour(cr, Hex(0x6a4420), 0.6);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 4:  // leafy arch from above: a ring of leaves
      for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        // The same angle places the leaf on the 14 by 24 oval and turns it, so the leaves point
        // outwards all round. The bush that follows covers part of the ring.
        Leaf(cr, cx + std::cos(a) * 14, cy + std::sin(a) * 24, rng.Uniform(26, 34), 9, a, Mix(Hex(pal::kLeafDark), Hex(pal::kGrass), rng.Uniform(0, 1)));
      }
      Bush(cr, cx, cy + 24, 60, 48, Hex(pal::kLeaf), seed);
      break;
    case 5: Bush(cr, cx, cy + 36, 90, 66, v % 2 ? Hex(pal::kLeafDark) : Hex(pal::kLeaf), seed); break;
    case 6:
      Blob(cr, cx, cy + 4, 44, 32, 0.15, rng);
      FillOutline(cr, Hex(0xf4f8ff), 2.4);
      Ellipse(cr, cx - 10, cy - 8, 18, 7);
      SetColour(cr, Hex(0xd8e6f4));
      cairo_fill(cr);
      break;
    case 7:
      Ellipse(cr, cx, cy + 6, 44, 36);
      FillOutline(cr, Hex(0xf0c850), 2.4);
      for (int i = 0; i < 10; ++i) {
        cairo_move_to(cr, cx + rng.Uniform(-30, 30), cy + rng.Uniform(-20, 26));
        // The offset is relative to the point just set, which keeps straws short wherever they
        // start; the vertical part is never positive, so they do not point downwards. One stroke
        // then paints all ten.
        cairo_rel_line_to(cr, rng.Uniform(-8, 8), rng.Uniform(-10, 0));
      }
      SetColour(cr, Hex(0xb08a2a));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      break;
    case 8: Cloud(cr, cx, cy + 4, 50, 30, 0.92, seed); break;
    default:
      for (int i = 0; i < 6; ++i) {
        Blob(cr, cx + rng.Uniform(-26, 26), cy + rng.Uniform(-18, 22), rng.Uniform(14, 22), rng.Uniform(11, 17), 0.15, rng);
        FillOutline(cr, Mix(Hex(pal::kStone), Hex(0x8a8478), rng.Uniform(0, 1)), 2);
      }
      break;
  }
}

}  // namespace

// Walks the 100 cells and hands each catalogued one to its sheet's function with the cell centre.
// Cells without a catalogue row are left undrawn, so new art needs an entry there as well as a
// case here.
void DrawTileSheet(Canvas& c, int id) {
  cairo_t* cr = c.cr();
  for (int tile = 0; tile < 100; ++tile) {
    if (!tiles::FindTileRow(id, tile)) continue;
    // Tile 37 is column 7 of row 3, so its cell starts at (700, 300) and its centre is (750, 350).
    const double x = 100.0 * (tile % 10), y = 100.0 * (tile / 10);
    // Each tile has a generator of its own, seeded from sheet and tile: tile 37 of sheet 10 gets
    // 10037. Repeated bakes therefore give the same art, and changing the draws of one tile leaves
    // the others as they were.
    Rng rng(static_cast<uint64_t>(id) * 1000 + static_cast<uint64_t>(tile));
    cairo_save(cr);
    ClipTo(cr, x, y, 100, 100, 4);
    const int row = tile / 10, v = tile % 10;
    if (id == 10) {
      // This one tile is a burrow whatever its row would give, so the test must come before the
      // row dispatch.
      if (tile == tiles::kPathEndTile)
        Burrow(cr, x + 50, y + 50, rng);
      else
        DrawSheet10(cr, row, v, x + 50, y + 50, rng);
    }
    if (id == 11) DrawSheet11(cr, row, v, x + 50, y + 50, rng);
    if (id == 12) DrawSheet12(cr, row, v, x + 50, y + 50, rng);
    if (id == 13) DrawSheet13(cr, row, v, x + 50, y + 50, rng);
    cairo_restore(cr);
  }
}

}  // namespace art
