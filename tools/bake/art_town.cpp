// The town sheets. The layout lives in town_sheets.h so the town map can address it:
//
//   23  nature pieces, 128x128 cells, 8 columns: 0-7 broadleaf trees, 8-15 pines, 16-23
//       blossom trees, 24-31 bushes, 32-39 flower beds, 40-47 rocks, 48-55 reeds, 56-63 stumps
//   24  old village, 256x256 cells, 4 columns: 0-3 cottages, 4 well, 5 cart, 6 signpost,
//       7 shed, 8-11 vegetable gardens, 12-15 wood piles and haystacks
//   25  ground pieces, 256x64 cells, 4 columns: 0-7 fences, 8-15 road pieces, 16-23 hedges,
//       24-31 stone walls
//   26-48  the 35 upgrade buildings, one frame each, sized to their build rectangles:
//       26: 1 | 27: 2 | 28: 3, 33 | 29: 4, 31 | 30: 6, 16 | 31: 7, 24 | 32: 10 | 33: 11, 8 |
//       34: 12 | 35: 13 | 36: 14 | 37: 15, 32 | 38: 17, 9 | 39: 18, 25 | 40: 19, 22 | 41: 21 |
//       42: 23, 20 | 43: 26 | 44: 27 | 45: 28, 5 | 46: 29 | 47: 30, 34 | 48: 35
//       (the first building of a sheet is frame 0 at (0,0), the second is frame k of a
//       one-column grid of its own size, k chosen so it starts below the first)
//   50  animated decorations: 64x64 cells on 16 columns (0-7 smoke, 8-15 flag, 16-23 ripple,
//       27-42 swaying flowers, 43-50 butterfly) and 128x128 cells on 8 columns from y 512
//       (32-39 windmill sails, 40-47 fountain spray, 48-55 waterfall foam)
//   51  the town hall: 3x3 cells of 330x330, frames 0-6 stages 1-7, frame 7 blank
#include <cmath>

#include "art_bird.h"
#include "art_buildings.h"
#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"
#include "town_sheets.h"

namespace art {

namespace {

// The frame number picks both the family (f / 8) and the random seed, so a frame looks the same on
// each bake while its neighbours differ. Frame 19 gives family 2 with seed 2319. Pieces stand on
// the line b, 6 pixels above the bottom of the 128 cell.
void NaturePiece(cairo_t* cr, int f, double x, double y) {
  const double cx = x + 64, b = y + 122;
  const uint64_t seed = 2300 + static_cast<uint64_t>(f);
  Rng rng(seed);
  switch (f / 8) {
    case 0: Tree(cr, cx, b, rng.Uniform(95, 115), 0, seed); break;
    case 1: Tree(cr, cx, b, rng.Uniform(95, 118), 1, seed); break;
    case 2: Tree(cr, cx, b, rng.Uniform(95, 115), 4, seed); break;
    case 3: Bush(cr, cx, b, rng.Uniform(80, 110), rng.Uniform(45, 60), Hex(pal::kLeaf), seed); break;
    case 4: {
      static const uint32_t kPetals[4] = {0xe8403a, 0xffe070, 0xffffff, 0xb070e0};
      Ellipse(cr, cx, b - 14, 52, 14);
      FillOutline(cr, Hex(0x8a5a30), 2);
      // Nine flowers run from cx - 42 to cx + 42, the odd ones 8 pixels higher. Adding f shifts
      // which petal colour comes first: frame 33 starts at index 1.
      for (int i = 0; i < 9; ++i)
        Flower(cr, cx - 42 + i * 10.5, b - 18 - (i % 2) * 8, 7, Hex(kPetals[(f + i) % 4]));
      break;
    }
    case 5: {
      Ellipse(cr, cx, b - 22, rng.Uniform(36, 50), rng.Uniform(20, 28));
      FillOutline(cr, Hex(pal::kStone), 2.4);
      Ellipse(cr, cx - 12, b - 32, 14, 6);
      SetColour(cr, Hex(0xffffff), 0.3);
      cairo_fill(cr);
      break;
    }
    case 6:
      // The blades fan out around straight up (-kPi / 2, since y grows downwards): the middle one,
      // i = 3, has no tilt and the outer two tilt by 0.36 radians.
      for (int i = 0; i < 7; ++i) Leaf(cr, cx - 30 + i * 10, b, rng.Uniform(40, 70), 4, -kPi / 2 + (i - 3) * 0.12, Hex(pal::kLeafDark));
      break;
    default:
      RoundRect(cr, cx - 26, b - 36, 52, 36, 6);
      FillOutline(cr, Hex(0x8a5a30), 2.4);
      Ellipse(cr, cx, b - 36, 26, 8);
      FillOutline(cr, Hex(0xd8b080), 2);
      break;
  }
}

// The tests run in ascending order and each relies on the ones before it, so f < 12 means 8 to 11
// here. From 12 on, even frames are wood piles and odd ones haystacks.
void VillagePiece(cairo_t* cr, int f, double x, double y) {
  const double cx = x + 128, b = y + 246;
  const uint64_t seed = 2400 + static_cast<uint64_t>(f);
  if (f < 4) {
    House(cr, x + 30, b, 196, 190 - f * 12, Hex(0xe8d8b8), Hex(f % 2 ? 0x9a6a4a : 0x7a8a9a), f % 2 == 0, seed);
  } else if (f == 4) {  // well
    Ellipse(cr, cx, b - 30, 60, 24);
    FillOutline(cr, Hex(pal::kStone), 2.4);
    for (double px : {cx - 50, cx + 50}) {
      cairo_rectangle(cr, px - 5, b - 140, 10, 110);
      FillOutline(cr, Hex(pal::kWood), 2);
    }
    // The roof goes on after the posts because it has to hide their tops: they end at b - 140,
    // while the roof edge above them is slightly higher.
    cairo_move_to(cr, cx - 70, b - 130);
    cairo_line_to(cr, cx, b - 180);
    cairo_line_to(cr, cx + 70, b - 130);
    cairo_close_path(cr);
    FillOutline(cr, Hex(pal::kRoof), 2.4);
  } else if (f == 5) {  // cart
    RoundRect(cr, cx - 80, b - 90, 160, 50, 6);
    FillOutline(cr, Hex(pal::kWood), 2.4);
    for (double wx : {cx - 50, cx + 50}) {
      Ellipse(cr, wx, b - 30, 26, 26);
      FillOutline(cr, Hex(0x8a5a30), 2.4);
    }
  } else if (f == 6) {  // signpost and bench
    cairo_rectangle(cr, cx - 60, b - 150, 10, 150);
    FillOutline(cr, Hex(pal::kWood), 2);
    RoundRect(cr, cx - 100, b - 150, 90, 30, 4);
    FillOutline(cr, Hex(0xd8a868), 2);
    RoundRect(cr, cx, b - 60, 100, 14, 4);
    FillOutline(cr, Hex(pal::kWood), 2);
    for (double lx : {cx + 10, cx + 86}) {
      cairo_rectangle(cr, lx, b - 48, 6, 48);
      FillOutline(cr, Hex(pal::kWoodDark), 1.6);
    }
  } else if (f == 7) {
    House(cr, x + 60, b, 136, 120, Hex(0xc89a6a), Hex(0x7a4e2a), false, seed);
  } else if (f < 12) {  // vegetable garden rows
    Ellipse(cr, cx, b - 50, 110, 46);
    FillOutline(cr, Hex(0x8a5a30), 2.4);
    // Rows go from back (b - 80) to front (b - 28), so nearer plants overlap those behind.
    for (int r = 0; r < 3; ++r)
      for (int i = 0; i < 6; ++i) Bush(cr, cx - 80 + i * 32, b - 80 + r * 26, 22, 16, Hex(pal::kLeaf), seed + i);
  } else if (f % 2 == 0) {  // wood pile
    // Rows hold 4, 3 and 2 logs. Each row shifts by 20, half the spacing of 40, so a log rests in
    // the gap below it, and rises only 36 for a diameter of 40, so the rows touch.
    for (int r = 0; r < 3; ++r)
      for (int i = 0; i < 4 - r; ++i) {
        Ellipse(cr, cx - 60 + r * 20 + i * 40, b - 22 - r * 36, 20, 20);
        FillOutline(cr, Hex(0xd8a868), 2);
      }
  } else {  // haystack
    Ellipse(cr, cx, b - 70, 90, 70);
    FillOutline(cr, Hex(0xf0c850), 2.4);
  }
}

void GroundPiece(cairo_t* cr, int f, double x, double y) {
  const double b = y + 60;
  const uint64_t seed = 2500 + static_cast<uint64_t>(f);
  switch (f / 8) {
    case 0: Fence(cr, x + 4, b, 248, 44); break;
    case 1: {
      Ellipse(cr, x + 128, y + 34, 124, 22);
      FillOutline(cr, Hex(0xd8b078), 2);
      break;
    }
    case 2:
      // The bushes stand 35 apart but are given a size of 44, so neighbours merge into one hedge.
      for (int i = 0; i < 7; ++i) Bush(cr, x + 22 + i * 35, b, 44, 40, Hex(pal::kLeafDark), seed + i);
      break;
    default: {
      Rng rng(seed);
      for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 8; ++i) {
          // The upper row shifts by 14 to break the joints. Its last stone reaches x + 265, beyond
          // the 256 pixel cell, and depends on the clip set in DrawTownSheet to stay out of the
          // next cell.
          Ellipse(cr, x + 18 + i * 31 + r * 14, b - 12 - r * 20, 16, 11);
          FillOutline(cr, Mix(Hex(pal::kStone), Hex(0x8a8478), rng.Uniform(0, 1)), 1.8);
        }
      break;
    }
  }
}

// The flag small is needed because the two grids reuse frame numbers: frame 35 is a swaying flower
// in the 64 pixel grid and a windmill in the 128 pixel one. Small frames 24 to 26 draw nothing.
void AnimatedPiece(cairo_t* cr, int f, double x, double y, bool small) {
  if (small) {  // 64x64 cells
    const double cx = x + 32, b = y + 60;
    if (f < 8) {  // chimney smoke: a puff rising and fading
      // Dividing by 7 makes the last of the eight frames reach t = 1, so the puff plays once from
      // start to end. The looping pieces below divide by their frame count instead, which keeps
      // the first picture from appearing twice in a row.
      const double t = f / 7.0;
      for (int i = 0; i < 3; ++i) {
        Ellipse(cr, cx + std::sin(t * 3 + i) * 6, b - 10 - t * 30 - i * 8, 8 + t * 8, 7 + t * 6);
        SetColour(cr, Hex(0xe8e8ec), 0.85 * (1 - t * 0.8));
        cairo_fill(cr);
      }
    } else if (f < 16) {  // waving flag
      const double t = (f - 8) / 8.0 * 2 * kPi;
      cairo_move_to(cr, x + 12, b);
      cairo_line_to(cr, x + 12, y + 6);
      SetColour(cr, Hex(0x5a3a1a));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, x + 12, y + 8);
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, x + 12 + i * 5, y + 8 + 4 * std::sin(t + i * 0.7));
      // The lower edge runs back from right to left so both edges form one closed outline. It uses
      // the same wave as the upper edge, which keeps the cloth 24 pixels high throughout.
      for (int i = 8; i >= 0; --i) cairo_line_to(cr, x + 12 + i * 5, y + 32 + 4 * std::sin(t + i * 0.7));
      cairo_close_path(cr);
      FillOutline(cr, Hex(0xe8403a), 1.6);
    } else if (f < 24) {  // ripple rings spreading
      const double t = (f - 16) / 8.0;
      for (int i = 0; i < 2; ++i) {
        // The two rings are half a cycle apart. A ring's opacity falls to zero as r nears 1, which
        // hides its jump back to the smallest size.
        const double r = std::fmod(t + i * 0.5, 1.0);
        Ellipse(cr, cx, y + 36, 6 + r * 24, 3 + r * 10);
        SetColour(cr, Hex(0xffffff), 0.8 * (1 - r));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
    } else if (f >= 27) {  // swaying flowers
      const double t = (f - 27) / 16.0 * 2 * kPi;
      static const uint32_t kPetals[3] = {0xe8403a, 0xffe070, 0xf7a0c0};
      for (int i = 0; i < 3; ++i) {
        const double sway = 5 * std::sin(t + i);
        const double fx = x + 16 + i * 16, top = y + 18 + (i % 2) * 8;
        cairo_move_to(cr, fx, b);
        // Only the upper control point and the tip take the sway, so the foot of the stem stays
        // fixed.
        cairo_curve_to(cr, fx, b - 14, fx + sway, top + 14, fx + sway, top);
        SetColour(cr, Hex(pal::kLeafDark));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        Flower(cr, fx + sway, top, 7, Hex(kPetals[i]));
      }
    }
    // Small frames must stop here, since the branches below test only upper bounds and would take
    // them for windmill sails.
    return;
  }
  const double cx = x + 64, cy = y + 64;
  if (f < 40) {  // windmill sails
    // Eight frames cover just a quarter turn. With four equal sails that already looks like the
    // starting position, so the loop is seamless.
    const double a = (f - 32) / 8.0 * kPi / 2;
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a + i * kPi / 2);
      cairo_rectangle(cr, 4, -7, 54, 14);
      FillOutline(cr, Hex(0xf8f4ea), 1.8);
      cairo_restore(cr);
    }
    Ellipse(cr, cx, cy, 6, 6);
    FillOutline(cr, Hex(0x7a4e2a), 1.5);
  } else if (f < 48) {  // fountain spray
    const double t = (f - 40) / 8.0 * 2 * kPi;
    for (int i = 0; i < 9; ++i) {
      const double a = -kPi / 2 + (i - 4) * 0.25;
      // Adding i to the phase makes neighbouring jets peak at different times, with heights
      // between 42 and 54.
      const double h = 48 + 6 * std::sin(t + i);
      cairo_move_to(cr, cx, cy + 40);
      cairo_curve_to(cr, cx + std::cos(a) * 20, cy + 40 - h, cx + std::cos(a) * 50, cy + 40 - h * 0.6, cx + std::cos(a) * 56, cy + 50);
      SetColour(cr, Hex(0xdff4ff), 0.85);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  } else if (f < 56) {  // waterfall foam
    const double t = (f - 48) / 8.0;
    // Each cloud keeps its own seed in all frames, so its shape holds while it rises by up to 20
    // pixels and wraps round. A seed taken from f would make the foam flicker.
    for (int i = 0; i < 5; ++i)
      Cloud(cr, cx + (i - 2) * 18, cy + 30 - std::fmod(t + i * 0.2, 1.0) * 20, 44, 26, 0.85, 4800 + i);
  }
}

// The absolute cosine gives two wing beats in eight frames: open is 1 at frame 43, 0.3 at 45 and 1
// again at 47. Offset and radius shrink together, so the inner edge of each wing stays at the
// body.
void Butterfly(cairo_t* cr, int f, double x, double y) {
  const double t = (f - 43) / 8.0 * 2 * kPi, open = 0.3 + 0.7 * std::abs(std::cos(t));
  const double cx = x + 32, cy = y + 32;
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, cx + side * 11 * open, cy - 6, 11 * open, 10);
    FillOutline(cr, Hex(0xf79a2a), 1.4);
    Ellipse(cr, cx + side * 8 * open, cy + 7, 8 * open, 7);
    FillOutline(cr, Hex(0xffc25a), 1.4);
  }
  RoundRect(cr, cx - 2, cy - 12, 4, 24, 2);
  SetColour(cr, Hex(0x3a2410));
  cairo_fill(cr);
}

}  // namespace

void DrawTownSheet(Canvas& c, int id) {
  cairo_t* cr = c.cr();
  for (const town_sheets::UpgradeCell& u : town_sheets::kUpgrades) {
    if (u.sheet != id) continue;
    // The cell is counted in the building's own size, not a size shared by the sheet: frame 2 in
    // one column with a height of 200 starts at y 400.
    const double x = u.w * (u.frame % u.columns), y = u.h * (u.frame / u.columns);
    cairo_save(cr);
    ClipTo(cr, x, y, u.w, u.h, 2);
    DrawUpgradeBuilding(cr, u.upgrade, x + 2, y + 2, u.w - 4, u.h - 4);
    cairo_restore(cr);
  }
  for (const town_sheets::PieceRun& run : town_sheets::kPieces) {
    if (run.sheet != id) continue;
    for (int f = run.first; f < run.first + run.count; ++f) {
      // The position uses the sheet-wide frame number, not the index within the run, so a run
      // starting at 16 on 16 columns begins on the second row.
      const double x = run.w * (f % run.columns), y = run.h * (f / run.columns);
      cairo_save(cr);
      ClipTo(cr, x, y, run.w, run.h, 2);
      if (id == 23) NaturePiece(cr, f, x, y);
      if (id == 24) VillagePiece(cr, f, x, y);
      if (id == 25) GroundPiece(cr, f, x, y);
      if (id == 50) {
        // These frames must be caught before AnimatedPiece, whose branch for 27 and up would draw
        // them as flowers. The width test matters too, as 48 to 50 are also waterfall frames in
        // the large grid.
        if (run.w == 64 && f >= 43 && f <= 50)
          Butterfly(cr, f, x, y);
        else
          AnimatedPiece(cr, f, x, y, run.w == 64);
      }
      cairo_restore(cr);
    }
  }
}

// Stage n goes to frame n - 1 on three columns, so stage 5 lands at (330, 330). The last two cells
// are left untouched. The 3 pixel inset on each side leaves 324 of the 330 for the picture.
void DrawTownHall(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int stage = 1; stage <= 7; ++stage) {
    const int f = stage - 1;
    const double x = 330.0 * (f % 3), y = 330.0 * (f / 3);
    cairo_save(cr);
    ClipTo(cr, x, y, 330, 330, 3);
    DrawHallStage(cr, stage, x + 3, y + 3, 324, 324);
    cairo_restore(cr);
  }
}

}  // namespace art
