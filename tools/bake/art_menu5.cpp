// Texture 72, the busiest interface sheet (also needed by the loading screen). Every piece sits
// at the pixel rectangle the game cuts (x, y, w, h):
//   upgrade button "next" (5,8) normal, (105,8) pressed, (205,8) hover, 100x100 (99 wide)
//   check box (527,10,35,40) empty, (577,10,35,40) ticked
//   town corner plate (625,0,151,133); town menu button (800,0|50|100,129,47)
//   hide-panels button (950,0|60|120,62,59)
//   slider fill (0,136,248,28) and end cap (300,136,15,28)
//   counter icons: combos (395,124,78,75), play time (494,124,75,75), colour birds at
//   (x,200,65,65) for x = 0..700 step 100, gem (800,200), coin (890,200)
//   change-user selection bar (0,272,455,90)
//   loading-screen branch (455,285,490,400), hung from its point (394,70)
//   town play button (1|141|281,365,140,115) normal, hover, pressed
//   slider minus (0,640|715|790,70,75) and plus (70,640|715|790,70,75)
//   name band (315,700,650,150)
//   upgrade frame "not available" (0,875,99,100) and hover (100,875); "bought" (200,875) and
//   hover (300,875); hover halo (395,885,95,85); hall progress plate (520,882,341,53)
// The strip x 395-399, y 885-975 stays transparent: the "bought" hover frame and the halo meet.
#include <cmath>

#include "art_bird.h"
#include "art_gui_kit.h"
#include "art_textures.h"

namespace art {

namespace {

// Builds the hammer in its own frame: the origin moves to (cx, cy) and the axes turn 0.7 radians
// anticlockwise on screen, so the handle points up to the right. Sizes are multiplied by s one by
// one, not through cairo_scale, which keeps the outlines at 1.5 and 1.6 px whatever s is. With s =
// 1.5 the head is 13.5x27 px and the handle 36x7.5.
void HammerIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.7);
  RoundRect(cr, -3 * s, -2 * s, 24 * s, 5 * s, 2 * s);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(pal::kWoodDark), 1.5);
  // The head comes second because it overlaps the handle: the handle starts at -3s and the head
  // ends at -s, so the joint is hidden under the head.
  RoundRect(cr, -10 * s, -9 * s, 9 * s, 18 * s, 2 * s);
  FillOutlineWith(cr, c, Shade(c, 0.45), 1.6);
  cairo_restore(cr);
}

// The colour choices treat a kind other than 0 and 1 as bought, while the tick asks for exactly 2,
// so a new kind has to be added in both places.
void UpgradeFrame(cairo_t* cr, double x, double y, int kind, int state) {
  // kind 0 not available (grey), 1 next and affordable (gold-green glow), 2 bought (green tick).
  cairo_save(cr);
  // A cairo clip can only shrink until the state is restored, so the clip sits between save and
  // restore; without the pair, the next piece would be cut to this cell as well.
  ClipTo(cr, x, y, 99, 100, 2);
  const double cx = x + 49.5, cy = y + 50;
  Rgb rim = kind == 0 ? Hex(0x9a9a9a) : kind == 1 ? Hex(0x9ccf3a) : Hex(0x4aa84a);
  Rgb face = kind == 0 ? Hex(0xc8c8c4) : kind == 1 ? Hex(0xfff2b0) : Hex(0xe4f6d4);
  // Painted before the button so that only its rim shows: the glow reaches 47 px from the centre,
  // the button 40.5.
  if (kind == 1) Glow(cr, cx, cy, 47, state == kHover ? Hex(0xfff080) : Hex(0xe8f070), 0.7);
  // The offsets put the button's centre on (cx, cy): 9 + 81/2 = 49.5 and 9.5 + 81/2 = 50.
  RoundButton(cr, x + 9, y + 9.5, 81, face, rim, state);
  Ellipse(cr, cx, cy + (state == kPressed ? 1.5 : 0), 42, 42);
  SetColour(cr, kind == 1 ? Hex(0xf6c33b) : Shade(rim, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  if (kind == 2) {
    cairo_move_to(cr, cx - 18, cy + 2);
    cairo_line_to(cr, cx - 5, cy + 15);
    cairo_line_to(cr, cx + 20, cy - 14);
    SetColour(cr, Hex(0x1e6a1e));
    cairo_set_line_width(cr, 11);
    // The path is kept for a second, narrower stroke. 11 px of dark under 6 px of light leaves a
    // 2.5 px border on each side of the tick.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x5ad05a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  } else {
    HammerIcon(cr, cx - 2, cy + 4, 1.5, kind == 0 ? Hex(0x8a8a90) : Hex(0xb8c0cc));
    if (kind == 0) {  // a small padlock: not yet
      RoundRect(cr, cx + 8, cy + 4, 16, 13, 3);
      FillOutlineWith(cr, Hex(0x8a8a8a), Hex(0x505050), 1.5);
      // cairo_arc joins itself to an existing current point with a line, so the path is emptied
      // first. Angles grow clockwise on screen, which makes pi to 2 pi the upper half circle: the
      // shackle, centred on the lock's top edge.
      cairo_new_path(cr);
      cairo_arc(cr, cx + 16, cy + 4, 5, kPi, 2 * kPi);
      SetColour(cr, Hex(0x505050));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void CheckBox(cairo_t* cr, double x, double y, bool ticked) {
  cairo_save(cr);
  ClipTo(cr, x, y, 35, 40, 1);
  RoundRect(cr, x + 3, y + 7, 29, 29, 5);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(0x3e2412), 2.4);
  RoundRect(cr, x + 7, y + 11, 21, 21, 3);
  SetColour(cr, Hex(pal::kCream));
  cairo_fill(cr);
  if (ticked) {
    cairo_move_to(cr, x + 9, y + 20);
    cairo_line_to(cr, x + 16, y + 28);
    // The tick's tip rises above the box, whose top is at y + 7. With the 6.5 px stroke its corner
    // comes to about x + 33.7, just inside the clip at x + 34, so a longer or thicker tick would
    // be cut.
    cairo_line_to(cr, x + 31, y + 5);
    SetColour(cr, Hex(0x1e5a1e));
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x4ac04a));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Everything is mirrored about x = 700.5, the middle of the 151 px cell: the ropes at 660 and 741,
// the leaves at 640 and 761, and the board from 630 to 771.
void CornerPlate(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 625, 0, 151, 133, 2);
  // Two ropes from the top edge and a wooden plaque with leaves.
  for (double rx : {660.0, 741.0}) {
    cairo_move_to(cr, rx, 0);
    cairo_line_to(cr, rx, 30);
    SetColour(cr, Hex(0x8a6a3a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Drawn after the ropes, which run down to y = 30, so that the board hides their lower ends.
  Board(cr, 630, 22, 141, 104, 2);
  Leaf(cr, 640, 30, 30, 8, 0.6, Hex(pal::kLeaf));
  Leaf(cr, 761, 30, 30, 8, kPi - 0.6, Hex(pal::kLeaf));
  cairo_restore(cr);
}

// The slider's green, lit from above across the bar's height; fills the current path.
void FillSliderGreen(cairo_t* cr, bool preserve) {
  // The gradient is fixed to sheet rows 138 to 162, not to the path, so the bar and its end cap
  // get the same green at the same height and join without a step. A shape drawn at another height
  // would get just the end colours.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 138, 0, 162);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.72, 0.92, 0.36);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.46, 0.78, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.55, 0.12);
  cairo_set_source(cr, g);
  // The end cap keeps its path because it strokes the outline afterwards; the bar draws its two
  // edge lines separately.
  if (preserve) cairo_fill_preserve(cr); else cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A band of one colour across x0..x1 that is `alpha` strong in the middle and fades out over
// `soft` of its width at both ends (so it stretches freely); fills the current path.
void FillSoftEnded(cairo_t* cr, double x0, double x1, Rgb c, double alpha, double soft) {
  // All four stops carry the same colour and differ only in alpha. `soft` has to stay below 0.5
  // for a level middle to remain.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(g, soft, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1 - soft, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void SliderFill(cairo_t* cr) {
  // Uniform along x so it can be cut anywhere.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 136, 248, 28);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 139, 248, 22);
  FillSliderGreen(cr, false);
  cairo_rectangle(cr, 0, 141, 248, 5);
  SetColour(cr, Hex(0xffffff), 0.35);
  cairo_fill(cr);
  // Only the long edges are lined. A stroked rectangle would also put dark lines at x = 0 and 248.
  for (double ly : {139.0, 161.0}) {
    cairo_move_to(cr, 0, ly);
    cairo_line_to(cr, 248, ly);
  }
  SetColour(cr, Hex(0x24480e));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
  // End cap: the bar's rounded right end (drawn mirrored at the left end).
  cairo_save(cr);
  cairo_rectangle(cr, 300, 136, 15, 28);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 300, 139);
  cairo_line_to(cr, 303, 139);
  // The half circle meets both edges of the bar: 150 - 11 = 139 and 150 + 11 = 161. With half the
  // stroke it ends at 303 + 11 + 0.8 = 314.8, inside the 15 px cell.
  cairo_arc(cr, 303, 150, 11, -kPi / 2, kPi / 2);
  cairo_line_to(cr, 300, 161);
  cairo_close_path(cr);
  FillSliderGreen(cr, true);
  SetColour(cr, Hex(0x24480e));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void ComboIcon(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 395, 124, 78, 75, 2);
  // The outer radius nearly fills the cell's height: 34 plus half the outline is 35.2 px, so the
  // star spans 126.3 to 196.7 within a clip of 126 to 197.
  Star(cr, 434, 161.5, 34, 24, 12);
  FillOutlineWith(cr, Hex(0xff8a2a), Hex(0x8a3a08), 2.4);
  Text(cr, "x2", 434, 162, 28, Hex(0xffffff), Hex(0x8a3a08), 4);
  cairo_restore(cr);
}

void ClockIcon(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 494, 124, 75, 75, 2);
  const double cx = 531.5, cy = 163;
  // The knob goes first so that the case, whose top is at y = 132, covers its lower part.
  RoundRect(cr, cx - 7, 128, 14, 9, 3);
  FillOutlineWith(cr, Hex(0xc8a040), Hex(0x5a3e10), 1.8);
  Ellipse(cr, cx, cy, 31, 31);
  FillOutlineWith(cr, Hex(0xe8b040), Hex(0x5a3e10), 2.6);
  Ellipse(cr, cx, cy, 25, 25);
  SetColour(cr, Hex(pal::kCream));
  cairo_fill(cr);
  // Twelve marks 30 degrees apart, gathered into one path and stroked once after the loop.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, cx + 20 * std::cos(a), cy + 20 * std::sin(a));
    cairo_line_to(cr, cx + 23 * std::cos(a), cy + 23 * std::sin(a));
  }
  SetColour(cr, Hex(0x5a3e10));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - 17);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 12, cy + 5);
  SetColour(cr, Hex(0x3a2410));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void GemIcon(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  ClipTo(cr, x, y, 65, 65, 2);
  const double cx = x + 32.5, cy = y + 34;
  const Rgb c = Hex(0x2f9de0);
  cairo_move_to(cr, cx - 26, cy - 8);
  cairo_line_to(cr, cx - 14, cy - 22);
  cairo_line_to(cr, cx + 14, cy - 22);
  cairo_line_to(cr, cx + 26, cy - 8);
  cairo_line_to(cr, cx, cy + 26);
  cairo_close_path(cr);
  FillOutlineWith(cr, c, Shade(c, 0.35), 2.4);
  // The facet lines are one path: the girdle across the widest part, then a closed kite through
  // the bottom tip and the middle of the top edge.
  cairo_move_to(cr, cx - 26, cy - 8);
  cairo_line_to(cr, cx + 26, cy - 8);
  cairo_move_to(cr, cx - 10, cy - 8);
  cairo_line_to(cr, cx, cy + 26);
  cairo_line_to(cr, cx + 10, cy - 8);
  cairo_line_to(cr, cx, cy - 22);
  cairo_line_to(cr, cx - 10, cy - 8);
  SetColour(cr, Shade(c, 0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // A half-white triangle over the upper left facet, as if lit from that side.
  cairo_move_to(cr, cx - 14, cy - 22);
  cairo_line_to(cr, cx - 10, cy - 8);
  cairo_line_to(cr, cx - 26, cy - 8);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xffffff), 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CoinIcon(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  ClipTo(cr, x, y, 65, 65, 2);
  const double cx = x + 32.5, cy = y + 32.5;
  // A darker disc 2 px down and to the right shows past the coin's edge and gives it thickness.
  Ellipse(cr, cx + 2, cy + 2, 27, 27);
  SetColour(cr, Hex(0xa8700c));
  cairo_fill(cr);
  Ellipse(cr, cx, cy, 27, 27);
  FillOutlineWith(cr, Hex(pal::kGold), Hex(0x8a5a08), 2.4);
  Ellipse(cr, cx, cy, 20, 20);
  SetColour(cr, Hex(0xa8700c));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Three strokes fan out from one point below the centre. The outer two end 3 px lower than the
  // middle one (cy - 6 against cy - 9), and the short stroke below completes a bird's footprint.
  for (int t = -1; t <= 1; ++t) {
    cairo_move_to(cr, cx, cy + 8);
    cairo_line_to(cr, cx + t * 9.0, cy - 9 + std::abs(t) * 3.0);
  }
  cairo_move_to(cr, cx, cy + 8);
  cairo_line_to(cr, cx, cy + 13);
  SetColour(cr, Hex(0x8a5a08));
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void SelectionBar(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 0, 272, 455, 90, 2);
  RoundRect(cr, 8, 284, 439, 66, 30);
  // The fade is measured over the whole 455 px cell, so each end takes 0.2 * 455 = 91 px. The
  // shape starts at x = 8, where the alpha is only 0.8 * 8 / 91, about 0.07, so its rounded ends
  // hardly show.
  FillSoftEnded(cr, 0, 455, {1, 0.93, 0.55}, 0.8, 0.2);
  cairo_restore(cr);
}

void HangingBranch(cairo_t* cr) {
  // Hung from (849,355) (the decoration's hot spot); dense low down, thinning at the edges.
  cairo_save(cr);
  ClipTo(cr, 455, 285, 490, 400, 2);
  // The branch is drawn into a group so that the fade acts on the finished picture and not on each
  // leaf. The group has to be closed before the cairo_restore below, since push and pop nest with
  // save and restore.
  cairo_push_group(cr);
  // Twigs, leaves and flowers all draw from this one generator, so adding or removing a draw
  // changes everything placed after it.
  Rng rng(455);
  const double hx = 849, hy = 355;
  struct Twig { double x0, y0, x1, y1; };
  std::vector<Twig> twigs;
  for (int i = 0; i < 7; ++i) {
    // Seven twigs fan out 0.32 radians apart, with i = 3 pointing straight down. Their tips are
    // stretched sideways by 1.2 and moved 60 px left, because the hook is right of the cell's
    // middle. For i = 3 and a length of 250 the tip is at (789, 605). Tips on the far right can
    // pass the cell's edge, where the clip and the fade end them.
    const double a = kPi / 2 + (i - 3) * 0.32;
    const double len = rng.Uniform(200, 300);
    twigs.push_back({hx, hy, hx + len * std::cos(a) * 1.2 - 60, hy + len * std::sin(a)});
  }
  for (const Twig& t : twigs) {
    cairo_move_to(cr, t.x0, t.y0);
    cairo_curve_to(cr, t.x0 - 20, t.y0 + 60, t.x1 + 30, t.y1 - 80, t.x1, t.y1);
    SetColour(cr, Hex(0x5a3e1e));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 170; ++i) {
    const Twig& t = twigs[static_cast<size_t>(rng.Int(0, 6))];
    // The square root pushes leaves towards the tips: a draw of 0.25 gives s = 0.5, so only about
    // a fifth of the leaves fall in the upper half of a twig. The lower limit of 0.05 keeps s
    // above 0.22, clear of the knot.
    const double s = std::sqrt(rng.Uniform(0.05, 1.0));
    // Leaves scatter around the straight line from hook to tip, not along the drawn curve.
    const double px = t.x0 + (t.x1 - t.x0) * s + rng.Uniform(-25, 25);
    const double py = t.y0 + (t.y1 - t.y0) * s + rng.Uniform(-20, 20);
    const Rgb c = Mix(Hex(pal::kLeafDark), Hex(pal::kGrass), rng.Uniform(0, 1));
    Leaf(cr, px, py, rng.Uniform(24, 40), rng.Uniform(7, 11), rng.Uniform(0, 2 * kPi), c);
  }
  for (int i = 0; i < 14; ++i) {
    const Twig& t = twigs[static_cast<size_t>(rng.Int(0, 6))];
    const double s = rng.Uniform(0.4, 1.0);
    static const uint32_t kPetals[3] = {0xffffff, 0xf7a0c0, 0xffe070};
    Flower(cr, t.x0 + (t.x1 - t.x0) * s, t.y0 + (t.y1 - t.y0) * s, rng.Uniform(9, 13),
           Hex(kPetals[i % 3]));
  }
  // The knot it hangs from.
  Ellipse(cr, hx, hy, 9, 9);
  FillOutlineWith(cr, Hex(0x7a5a2e), Hex(0x3e2412), 2);
  // The rectangle equals the clip above (the cell less 2 px), so the alpha reaches zero where the
  // clip cuts. The knot is 68 px from the top and 94 from the right, outside the 40 px fade, and
  // stays solid.
  PopGroupFaded(cr, 457, 287, 486, 396, 40);
  cairo_restore(cr);
}

void PlayButton(cairo_t* cr, double x, int state) {
  // Big round leaf seal with a light face; the label is printed by the game at (48,27).
  cairo_save(cr);
  ClipTo(cr, x, 365, 140, 115, 2);
  // This shift moves the leaves only; the button gets the state itself.
  const double dy = state == kPressed ? 2 : 0;
  for (int i = 0; i < 5; ++i)
    Leaf(cr, x + 70, 422 + dy, 64, 18, kPi + 0.35 * (i - 2) + (i % 2 ? 0.1 : 0),
         state == kHover ? Hex(0x7ad05a) : Hex(pal::kLeaf));
  // Drawn over the leaves, so that they show only around its edge.
  Button(cr, x + 6, 375, 128, 92, Hex(0xf4f8d8), Hex(0x4a9a2a), state);
  cairo_restore(cr);
}

void PlusMinus(cairo_t* cr, double x, double y, bool plus, int state) {
  cairo_save(cr);
  ClipTo(cr, x, y, 70, 75, 2);
  RoundButton(cr, x + 2, y + 4, 66, Hex(0xfff0c8), Hex(0xb0602a), state);
  const double cx = x + 35, cy = y + 37 + (state == kPressed ? 1.5 : 0);
  cairo_move_to(cr, cx - 14, cy);
  cairo_line_to(cr, cx + 14, cy);
  // Both bars go into one stroke, so the plus has no seam where they cross.
  if (plus) {
    cairo_move_to(cr, cx, cy - 14);
    cairo_line_to(cr, cx, cy + 14);
  }
  SetColour(cr, Hex(0x6a2a0a));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void NameBand(cairo_t* cr) {
  // Stretched freely: a plain middle and soft ends.
  cairo_save(cr);
  ClipTo(cr, 315, 700, 650, 150, 2);
  RoundRect(cr, 320, 712, 640, 126, 55);
  // Each end fades over 0.12 * 650 = 78 px, which leaves the band even from x = 393 to 887.
  FillSoftEnded(cr, 315, 965, {0.3, 0.18, 0.08}, 0.9, 0.12);
  cairo_restore(cr);
}

void ProgressPlate(cairo_t* cr) {
  cairo_save(cr);
  ClipTo(cr, 520, 882, 341, 53, 1);
  RoundRect(cr, 523, 884, 335, 48, 14);
  FillOutlineWith(cr, Hex(pal::kWood), Hex(0x3e2412), 3);
  // The dark trough is inset in the plate.
  RoundRect(cr, 540, 895, 307, 27, 8);
  FillOutlineWith(cr, Hex(0x3a2412), Hex(0x24140a), 2);
  cairo_restore(cr);
}

}  // namespace

void DrawMenu5(Canvas& c, int) {
  cairo_t* cr = c.cr();
  UpgradeFrame(cr, 5, 8, 1, kNormal);
  // The states run normal, pressed, hover here, unlike the enum order used by the loops below, so
  // these three calls cannot become a loop over s.
  UpgradeFrame(cr, 105, 8, 1, kPressed);
  UpgradeFrame(cr, 205, 8, 1, kHover);
  CheckBox(cr, 527, 10, false);
  CheckBox(cr, 577, 10, true);
  CornerPlate(cr);
  // s serves as both the row and the ButtonState, so the rows follow the enum: normal, hover,
  // pressed.
  for (int s = 0; s < 3; ++s) {
    cairo_save(cr);
    ClipTo(cr, 800, 50.0 * s, 129, 47, 1);
    Button(cr, 800, 50.0 * s, 129, 47, Hex(0xeef4ff), Hex(0x5aa0d0), s);
    cairo_restore(cr);
    cairo_save(cr);
    ClipTo(cr, 950, 60.0 * s, 62, 59, 1);
    RoundButton(cr, 950, 60.0 * s, 59, Hex(0xeef4ff), Hex(0x5aa0d0), s);
    const double cx = 979.5, cy = 60.0 * s + 31 + (s == kPressed ? 1.5 : 0);
    cairo_move_to(cr, cx - 11, cy - 6);
    cairo_line_to(cr, cx, cy + 7);
    cairo_line_to(cr, cx + 11, cy - 6);
    SetColour(cr, Hex(0x074365));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  SliderFill(cr);
  ComboIcon(cr);
  ClockIcon(cr);
  // Colour counters: x 0..700 show colours 7, 5, 4, 6, 2, 1, 3, 8.
  static const int kIconColour[8] = {7, 5, 4, 6, 2, 1, 3, 8};
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    ClipTo(cr, 100.0 * i, 200, 65, 65, 2);
    // The table turns a position into a bird colour: i = 4, at x = 400, shows colour 2.
    DrawBirdHead(cr, 100.0 * i + 32.5, 240, 20, kIconColour[i]);
    cairo_restore(cr);
  }
  GemIcon(cr, 800, 200);
  CoinIcon(cr, 890, 200);
  SelectionBar(cr);
  HangingBranch(cr);
  for (int s = 0; s < 3; ++s) PlayButton(cr, 1 + 140.0 * s, s);
  for (int s = 0; s < 3; ++s) {
    PlusMinus(cr, 0, 640 + 75.0 * s, false, s);
    PlusMinus(cr, 70, 640 + 75.0 * s, true, s);
  }
  NameBand(cr);
  UpgradeFrame(cr, 0, 875, 0, kNormal);
  UpgradeFrame(cr, 100, 875, 0, kHover);
  UpgradeFrame(cr, 200, 875, 2, kNormal);
  cairo_save(cr);
  cairo_rectangle(cr, 300, 875, 95, 100);  // keeps x 395-399 clear for the halo
  cairo_clip(cr);
  // Nested clips intersect: the frame's own clip would run to x = 397, and the outer one stops it
  // at 395.
  UpgradeFrame(cr, 300, 875, 2, kHover);
  cairo_restore(cr);
  cairo_save(cr);
  ClipTo(cr, 400, 885, 90, 85, 0);
  // Centred on the halo's cell (395 + 47.5, 885 + 42.5). A radius of 42 starts the glow at x =
  // 400.5, so it fades out by itself before the clip at 400.
  Glow(cr, 442.5, 927.5, 42, Hex(0xfff0a0), 0.9);
  cairo_restore(cr);
  ProgressPlate(cr);
}

}  // namespace art
