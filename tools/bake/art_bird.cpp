// Drawing of the game's bird in every pose, its head, its cannonball look and the egg.
#include "art_bird.h"

#include <cmath>
#include <utility>

namespace art {

// Paints the bird, its ball form, its head alone and an egg as layered cairo shapes, where later
// shapes cover earlier ones. A colour number is turned into a BirdLook, which picks the colours,
// crest, marking and tail, while a BirdPose moves and bends the parts. The public draw functions
// set up a local space and the helpers draw in it, so a helper's fixed coordinates fit only under
// the transform its caller has set. What the helpers share is the cairo context, with its current
// path, clip and pen settings. The egg stands apart: it takes its colours straight from the
// caller.
Rgb BirdColour(int colour) {
  switch (colour) {
    case 1: return Hex(0xf7dc3e);  // yellow
    case 2: return Hex(0xe23b35);  // red
    case 3: return Hex(0x47c04a);  // green
    case 4: return Hex(0x4fd6e8);  // cyan
    case 5: return Hex(0xa86d2a);  // brown-orange
    case 6: return Hex(0x2f6fc0);  // blue
    case 7: return Hex(0xf6f6f2);  // white
    case 8: return Hex(0x34343f);  // black
    case 9: return Hex(0x9a9aa2);  // chained grey
    // Colour 0 lands here, and so does any number outside 1 to 9, so an unknown colour still gives
    // a drawable bird.
    default: return Hex(0xb89870);  // builder
  }
}

// Derives a full set of tones from the body colour first, then lets the switch replace the ones a
// colour needs different. A field a case leaves alone keeps its derived value: colour 2 sets no
// belly, wing or outline of its own, so all three follow from its red.
BirdLook LookOf(int colour) {
  const Rgb body = BirdColour(colour);
  // The values follow the field order of BirdLook: body, belly, wing, outline, then crest, marking
  // and tail. Reordering the struct would silently mix up these colours.
  BirdLook l{body, Shade(body, 1.55), Shade(body, 0.8),
             Mix(Shade(body, 0.4), Hex(pal::kOutline), 0.6), 0, 0, 0};
  switch (colour) {
    case 1: l.crest = 1; l.marking = 0; l.tail = 0; l.wing = Hex(0xe8b428); break;
    case 2: l.crest = 2; l.marking = 1; l.tail = 0; break;
    case 3: l.crest = 3; l.marking = 2; l.tail = 0; l.belly = Hex(0xc8f0a0); break;
    case 4: l.crest = 0; l.marking = 3; l.tail = 1; l.wing = Hex(0x2aaed0); break;
    case 5: l.crest = 0; l.marking = 4; l.tail = 2; l.belly = Hex(0xf0d2a0); break;
    case 6: l.crest = 4; l.marking = 5; l.tail = 0; l.belly = Hex(0xbcd8f4); break;
    case 7:
      l.crest = 0; l.marking = 6; l.tail = 0;
      l.belly = Hex(0xffffff); l.wing = Hex(0xdcdce4); l.outline = Hex(0x7a7a8a);
      break;
    case 8:
      l.crest = 0; l.marking = 7; l.tail = 3;
      l.belly = Hex(0xf2f2f2); l.wing = Hex(0x24242c); l.outline = Hex(0x111116);
      break;
    case 9:
      l.crest = 0; l.marking = 0; l.tail = 0;
      l.belly = Hex(0xc8c8cc); l.wing = Hex(0x808088); l.outline = Hex(0x44444c);
      break;
    default: l.crest = 1; l.marking = 0; l.tail = 0; l.belly = Hex(0xeedcc0); break;
  }
  return l;
}

namespace {

// Outline width in cell units for the large body parts. It is applied under the scale set by the
// caller, so lines grow with the bird. The seam and clip sizes further down are tied to it.
const double kLine = 2.6;

// Only builds the path; the caller paints it. The blunt root reaches 0.2 of the width behind the
// origin, so a 13 by 4.5 tuft runs from x -0.9 to 13. Callers place it by translating to the root
// and rotating.
void Teardrop(cairo_t* cr, double len, double width) {
  // Pointing along +x from the origin (the root), rounded at the root.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, len, 0);
  cairo_curve_to(cr, len * 0.6, -width, -width * 0.2, -width, -width * 0.2, 0);
  cairo_curve_to(cr, -width * 0.2, width, len * 0.6, width, len, 0);
  cairo_close_path(cr);
}

// Must run before the head ellipse is painted: the crests start at about y -17, inside the head's
// top edge at -19, so the head covers their roots.
void DrawCrest(cairo_t* cr, const BirdLook& l) {
  // In head space: head centre (0,0), radius 20.
  switch (l.crest) {
    case 1:  // three round tufts
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * 5.0, -17);
        // The y axis points down, so -pi/2 is straight up. The outer tufts lean 0.45 radians to
        // either side.
        cairo_rotate(cr, -kPi / 2 + i * 0.45);
        Teardrop(cr, 13, 4.5);
        // Cairo keeps the current path across a restore, with its points already placed. The
        // transform can therefore be dropped before painting without moving the tuft.
        cairo_restore(cr);
        FillOutlineWith(cr, l.body, l.outline, 2.0);
      }
      break;
    case 2:  // tall pointed crest sweeping back
      cairo_move_to(cr, -8, -16);
      cairo_curve_to(cr, -4, -30, 6, -36, 16, -34);
      cairo_curve_to(cr, 10, -28, 10, -20, 12, -13);
      cairo_close_path(cr);
      FillOutlineWith(cr, l.body, l.outline, 2.2);
      break;
    case 3:  // one leaf
      cairo_save(cr);
      cairo_translate(cr, 0, -17);
      cairo_rotate(cr, -kPi / 2 + 0.5);
      Teardrop(cr, 18, 6);
      cairo_restore(cr);
      FillOutlineWith(cr, Shade(l.body, 0.8), l.outline, 2.0);
      // The vein follows the leaf, whose tip lies 18 units from the root at about (8.6, -32.8).
      // Ending at (8, -30) keeps it just inside the tip.
      cairo_move_to(cr, 0, -17);
      cairo_line_to(cr, 8, -30);
      SetColour(cr, l.outline);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    case 4:  // curled plume
      // The plume is an open line, so it has no area to outline. It is stroked twice along the
      // same path: the 3 wide body colour over the 5.5 wide outline colour leaves a rim of 1.25 on
      // each side.
      cairo_move_to(cr, 2, -18);
      cairo_curve_to(cr, 0, -32, 14, -38, 16, -28);
      cairo_curve_to(cr, 17, -22, 10, -22, 10, -26);
      SetColour(cr, l.outline);
      cairo_set_line_width(cr, 5.5);
      cairo_stroke_preserve(cr);
      SetColour(cr, l.body);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    default: break;
  }
}

void DrawTail(cairo_t* cr, const BirdLook& l, double lift) {
  // In body space; tail root at (26, 2), pointing back-right and slightly up.
  cairo_save(cr);
  cairo_translate(cr, 24, 2);
  cairo_rotate(cr, -0.35 - lift);
  switch (l.tail) {
    case 1:
      Teardrop(cr, 26, 5);
      FillOutlineWith(cr, l.wing, l.outline, kLine);
      break;
    case 2:
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.35);
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, 0, 4);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillOutlineWith(cr, l.wing, l.outline, 2.0);
      }
      break;
    case 3:
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.35 - 0.1);
        Teardrop(cr, 30, 3.2);
        cairo_restore(cr);
        FillOutlineWith(cr, l.wing, l.outline, 2.0);
      }
      break;
    default:
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.3);
        Teardrop(cr, 17, 6);
        cairo_restore(cr);
        FillOutlineWith(cr, l.wing, l.outline, 2.2);
      }
      break;
  }
  cairo_restore(cr);
}

// The root is at the origin and the feathers point along +x, towards the bird's back, so a
// negative angle raises the wing. The caller translates to the shoulder first. The far wing is
// darkened so that it reads as lying behind the body.
void DrawWing(cairo_t* cr, const BirdLook& l, double angle, double len, bool far) {
  cairo_save(cr);
  cairo_rotate(cr, angle);
  // A rounded wing with three feather tips at its end.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -6, 0);
  cairo_curve_to(cr, -6, -13, len * 0.6, -14, len, -6);
  cairo_line_to(cr, len - 6, -1);
  cairo_line_to(cr, len + 1, 3);
  cairo_line_to(cr, len - 8, 6);
  cairo_line_to(cr, len - 4, 10);
  cairo_curve_to(cr, len * 0.5, 13, -4, 12, -6, 0);
  cairo_close_path(cr);
  FillOutlineWith(cr, far ? Shade(l.wing, 0.75) : l.wing, l.outline, kLine);
  if (l.marking == 3 && !far) {  // cyan: white spots on the wing
    for (auto [sx, sy] : {std::pair{4.0, -3.0}, {13.0, 2.0}, {21.0, -3.0}, {9.0, 7.0}}) {
      // The spot positions are laid out for a folded wing of length 28 and stretch with it: at
      // length 32 the spot at x 21 moves to 24. Their size stays the same.
      Ellipse(cr, sx * len / 28, sy, 3.0, 3.0);
      SetColour(cr, Hex(0xffffff));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawEye(cairo_t* cr, const BirdLook& l, double x, double y, double r, int eyes, double look,
             bool left) {
  const Rgb dark = Hex(0x1d1620);
  cairo_set_line_width(cr, 2.4);
  if (eyes == 1 || (eyes == 3 && !left)) {  // closed: a soft arc
    // cairo_arc draws a line from the current point to the start of the arc if there is one, so
    // any leftover path must be cleared first. With y pointing down, these angles give the lower
    // part of the circle, a lid that sags.
    cairo_new_path(cr);
    cairo_arc(cr, x, y - r * 0.3, r * 0.9, 0.2 * kPi, 0.8 * kPi);
    SetColour(cr, dark);
    cairo_stroke(cr);
    return;
  }
  if (eyes == 2) {  // happy
    cairo_new_path(cr);
    // These angles give the upper part of the circle, so the arc bulges upwards, the opposite of
    // the closed eye.
    cairo_arc(cr, x, y + r * 0.4, r * 0.9, 1.15 * kPi, 1.85 * kPi);
    SetColour(cr, dark);
    cairo_stroke(cr);
    return;
  }
  const double rr = eyes == 5 ? r * 1.25 : r;
  Ellipse(cr, x, y, rr, rr * 1.08);
  FillOutlineWith(cr, Hex(0xffffff), l.outline, 1.8);
  if (eyes == 4) {  // dizzy spiral
    cairo_new_path(cr);
    // 24 steps of 0.55 radians make 13.2 radians, a little over two turns, while the radius grows
    // from 0 to 0.8 of the eye. On the emptied path the first cairo_line_to acts as a move, so no
    // stray line leads in.
    for (int i = 0; i <= 24; ++i) {
      const double a = i * 0.55, rad = rr * 0.8 * i / 24.0;
      cairo_line_to(cr, x + rad * std::cos(a), y + rad * std::sin(a));
    }
    SetColour(cr, dark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return;
  }
  // A wide eye gets a bigger white but a smaller pupil: for r 6.2 the white grows to 7.75 and the
  // pupil shrinks from about 3.4 to 2.7.
  const double pr = eyes == 5 ? rr * 0.35 : rr * 0.55;
  // With look at 0 the pupil already sits 0.3 of the radius forward, to the left. The highlight
  // below uses the same look term so that it travels with the pupil.
  Ellipse(cr, x - rr * 0.3 + look * rr * 0.45, y + rr * 0.05, pr, pr * 1.1);
  SetColour(cr, dark);
  cairo_fill(cr);
  Ellipse(cr, x - rr * 0.45 + look * rr * 0.45, y - rr * 0.25, pr * 0.38, pr * 0.38);
  SetColour(cr, Hex(0xffffff));
  cairo_fill(cr);
}

// The two legs move in opposite phase and only the one swinging back towards +x is lifted. At
// legPhase 1 the left foot goes from x -7 to 0 and up from y 43 to 39, while the right foot goes
// from 7 to 0 and stays down. The legs start at y 24, inside the body, which is painted over them
// later.
void DrawLegs(cairo_t* cr, const BirdPose& p) {
  const Rgb leg = Hex(0xe8892a), legDark = Hex(0x9a4e12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = 0; side < 2; ++side) {
    const double baseX = side == 0 ? -7 : 7;
    const double stride = (side == 0 ? 1 : -1) * p.legPhase * 7;
    const double lift = std::max(0.0, (side == 0 ? 1 : -1) * p.legPhase) * 4;
    const double footX = baseX + stride, footY = 43 - lift;
    cairo_move_to(cr, baseX, 24);
    cairo_line_to(cr, footX, footY);
    // three toes pointing forward (left), one back
    cairo_move_to(cr, footX - 8, footY + 1);
    cairo_line_to(cr, footX, footY);
    cairo_line_to(cr, footX - 6, footY - 3);
    cairo_move_to(cr, footX, footY);
    cairo_line_to(cr, footX + 4, footY + 1);
    SetColour(cr, legDark);
    cairo_set_line_width(cr, 5);
    // The path is kept so that the thinner, lighter stroke can run along the same lines and leave
    // a dark rim.
    cairo_stroke_preserve(cr);
    SetColour(cr, leg);
    cairo_set_line_width(cr, 2.8);
    cairo_stroke(cr);
  }
}

// Relies on the clip that DrawBird has set to the body, which trims stripes that run past its
// edge. The other markings are drawn elsewhere: spots in DrawWing, face markings in
// DrawHeadFeatures, the bib and the fluffy flank in DrawBird.
void DrawMarkingsOnBody(cairo_t* cr, const BirdLook& l) {
  // Body space: body ellipse (0,4) rx 30 ry 27; belly around (-6,12).
  switch (l.marking) {
    case 2:  // green: belly stripes
      for (int i = 0; i < 3; ++i) {
        const double y = 8 + i * 7;
        // Each stripe is shorter than the one above as the belly narrows: the first runs from x
        // -27 to -3, the third from -23 to -9.
        cairo_move_to(cr, -27 + i * 2, y);
        cairo_curve_to(cr, -20, y + 3, -10, y + 3, -3 - i * 3, y);
        SetColour(cr, Shade(l.body, 0.75));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
    case 5:  // blue: chevrons on the chest
      for (int i = 0; i < 3; ++i) {
        const double y = 6 + i * 7;
        cairo_move_to(cr, -26, y - 3);
        cairo_line_to(cr, -18, y + 2);
        cairo_line_to(cr, -10, y - 3);
        SetColour(cr, Hex(0x1c3f7a));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
      }
      break;
    default: break;
  }
}

// Face markings go down first so that the eye and then the beak lie on top of them. The caller
// must already have painted the head and moved the origin to its centre.
void DrawHeadFeatures(cairo_t* cr, const BirdLook& l, const BirdPose& p) {
  // Head space: centre (0,0), radius 20, facing left.
  const double ex = -7 + p.headDx * 0.2, ey = -4;
  if (l.marking == 1) {  // red: dark bib around the beak
    cairo_move_to(cr, -21, -3);
    cairo_curve_to(cr, -15, -4, -9, -1, -9, 4);
    cairo_curve_to(cr, -11, 10, -18, 11, -21, 7);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2a1414));
    cairo_fill(cr);
  }
  if (l.marking == 4) {  // brown: eye stripe running back
    cairo_move_to(cr, -16, -6);
    cairo_curve_to(cr, -6, -9, 8, -8, 19, -2);
    cairo_line_to(cr, 18, 3);
    cairo_curve_to(cr, 8, -2, -6, 0, -16, 0);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x3a2210));
    cairo_fill(cr);
  }
  if (l.marking == 6) {  // white: rosy cheek
    Ellipse(cr, -4, 7, 6, 4);
    SetColour(cr, Hex(0xf7a0b0), 0.9);
    cairo_fill(cr);
  }
  if (l.marking == 7) {  // black: white brow
    cairo_move_to(cr, -16, -13);
    cairo_curve_to(cr, -8, -17, 2, -15, 8, -10);
    SetColour(cr, Hex(0xf4f4f4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  DrawEye(cr, l, ex, ey, 6.2, p.eyes, p.look, true);
  if (p.worried) {
    cairo_move_to(cr, ex - 6, ey - 11);
    cairo_line_to(cr, ex + 5, ey - 13);
    SetColour(cr, l.outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // sweat drop behind the head
    cairo_move_to(cr, 14, -16);
    cairo_curve_to(cr, 18, -10, 20, -6, 16, -4);
    cairo_curve_to(cr, 12, -4, 12, -10, 14, -16);
    FillOutlineWith(cr, Hex(0xbfe8ff), Hex(0x3a88c0), 1.2);
  }
  // Beak: two halves, the lower one opens.
  const Rgb beak = Hex(pal::kBeak), beakLine = Hex(0x9a4e12);
  // Only the lower half moves. At beakOpen 1 its tip drops from y 2 to 6.2, while its upper hinge
  // point stays at (-16, 3) against the upper half.
  const double open = p.beakOpen * 7;
  cairo_move_to(cr, -16, -5);
  cairo_curve_to(cr, -22, -7, -28, -4, -32, 1);
  cairo_line_to(cr, -16, 3);
  cairo_close_path(cr);
  FillOutlineWith(cr, beak, beakLine, 1.8);
  cairo_move_to(cr, -16, 3);
  cairo_line_to(cr, -29, 2 + open * 0.6);
  cairo_curve_to(cr, -24, 6 + open, -19, 7 + open * 0.5, -16, 6);
  cairo_close_path(cr);
  FillOutlineWith(cr, Shade(beak, 0.85), beakLine, 1.8);
}

// A builder's tool gripped at (x, y); angle turns it.
void DrawTool(cairo_t* cr, int tool, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const Rgb wood = Hex(pal::kWood), woodLine = Hex(pal::kWoodDark), steel = Hex(0xb8c0cc),
            steelLine = Hex(0x4a505a);
  switch (tool) {
    case 1:  // hammer: handle along the wing, head at the far end
      RoundRect(cr, -4, -3, 26, 6, 2);
      FillOutlineWith(cr, wood, woodLine, 1.6);
      RoundRect(cr, 18, -10, 9, 20, 2);
      FillOutlineWith(cr, steel, steelLine, 1.6);
      break;
    case 2:  // saw
      RoundRect(cr, -6, -5, 10, 10, 3);
      FillOutlineWith(cr, Hex(0xd04a30), woodLine, 1.6);
      cairo_move_to(cr, 4, -5);
      cairo_line_to(cr, 36, -3);
      // Walks back along the blade from x 36 to 8 in steps of 4, switching between y 5 and 7 to
      // form the teeth.
      for (int i = 0; i < 8; ++i) cairo_line_to(cr, 36 - i * 4, 5 + (i % 2) * 2);
      cairo_line_to(cr, 4, 5);
      cairo_close_path(cr);
      FillOutlineWith(cr, steel, steelLine, 1.4);
      break;
    case 3:  // flag on a stick
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 0, -40);
      SetColour(cr, woodLine);
      cairo_set_line_width(cr, 3.4);
      cairo_stroke(cr);
      cairo_move_to(cr, 0, -40);
      cairo_curve_to(cr, 8, -44, 14, -34, 24, -38);
      cairo_line_to(cr, 24, -24);
      cairo_curve_to(cr, 14, -20, 8, -30, 0, -26);
      cairo_close_path(cr);
      FillOutlineWith(cr, Hex(0xe84a3a), Hex(0x8a2018), 1.6);
      break;
    case 4:  // paint brush
      RoundRect(cr, -4, -2.5, 22, 5, 2);
      FillOutlineWith(cr, wood, woodLine, 1.4);
      RoundRect(cr, 17, -5, 10, 10, 3);
      FillOutlineWith(cr, Hex(0x4aa0e8), Hex(0x20507a), 1.4);
      break;
    case 5:  // a beam carried over the shoulder
      // The beam is centred on its grip point and reaches 46 units either way, unlike the other
      // tools, which are held near one end.
      RoundRect(cr, -46, -5, 92, 10, 2);
      FillOutlineWith(cr, Hex(0xd8a868), woodLine, 1.8);
      break;
    default: break;
  }
  cairo_restore(cr);
}

}  // namespace

// Neither scale nor the pose's sx and sy may be zero, since cairo cannot invert such a transform
// and the context would stay in an error state.
void DrawBird(cairo_t* cr, double x, double y, double scale, int colour, const BirdPose& p) {
  const BirdLook l = LookOf(colour);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // A see-through bird is first drawn opaque into a group and then faded as a whole. Fading each
  // shape by itself would let the tail, the far wing and hidden outlines show through the body.
  // The same test below must pop the group.
  if (p.alpha < 1) cairo_push_group(cr);
  // Squash and stretch about the feet (cell y 94), then the body tilt about the centre.
  cairo_translate(cr, 50 + p.dx, 94 + p.dy);
  // Scaling happens with the origin at the feet, so these stay put while the body moves: with sy
  // 0.8 the body centre drops from y 50 to 94 - 44 * 0.8 = 58.8.
  cairo_scale(cr, p.sx, p.sy);
  cairo_translate(cr, 0, -44);
  cairo_rotate(cr, -p.tilt);

  if (!p.legsTucked) DrawLegs(cr, p);
  DrawTail(cr, l, p.wingsSpread ? 0.2 : 0);
  if (p.wingsSpread || p.wingsUp) {  // far wing behind the body
    // A flap of 1 gives -1.65 radians, almost upright, and -1 gives -0.55. The near wing uses the
    // same formula so that both beat together; the extra 0.3 below keeps the far one visible
    // behind it.
    const double a = p.wingsSpread ? -1.1 - p.flap * 0.55 : -1.75;
    cairo_save(cr);
    cairo_translate(cr, 10, -6);
    DrawWing(cr, l, a - 0.3, 30, true);
    cairo_restore(cr);
  }
  // Body (with the belly patch) and head.
  Ellipse(cr, 0, 4, 30, 27);
  FillOutlineWith(cr, l.body, l.outline, kLine);
  if (l.marking == 6) {  // white: fluffy scalloped flank
    for (int i = 0; i < 6; ++i) {
      // The six tufts run from 45 to 198 degrees, from the lower back under the belly to the
      // breast. The belly patch painted next covers their inner parts.
      const double a = 0.25 * kPi + i * 0.17 * kPi;
      Ellipse(cr, 26 * std::cos(a), 4 + 23 * std::sin(a), 6, 6);
      FillOutlineWith(cr, l.body, l.outline, 1.6);
    }
  }
  cairo_save(cr);
  // The clip is one unit smaller than the body, so the belly and markings can be drawn larger than
  // they need to be without covering the outer part of the outline. The restore after the markings
  // lifts it again.
  Ellipse(cr, 0, 4, 29, 26);
  cairo_clip(cr);
  Ellipse(cr, -9, 14, 20, 16);
  SetColour(cr, l.belly);
  cairo_fill(cr);
  if (l.marking == 7) {  // black: white bib
    cairo_move_to(cr, -26, -4);
    cairo_curve_to(cr, -14, 2, -4, 10, -4, 30);
    cairo_line_to(cr, -30, 30);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xf4f4f4));
    cairo_fill(cr);
  }
  DrawMarkingsOnBody(cr, l);
  cairo_restore(cr);

  // Head.
  cairo_save(cr);
  cairo_translate(cr, -12 + p.headDx, -16 + p.headDy);
  DrawCrest(cr, l);
  Ellipse(cr, 0, 0, 20, 19);
  FillOutlineWith(cr, l.body, l.outline, kLine);
  // Blend the head into the body: repaint the seam without outline.
  cairo_restore(cr);
  cairo_save(cr);
  Ellipse(cr, 0, 4, 28.7, 25.7);
  cairo_clip(cr);
  Ellipse(cr, -12 + p.headDx, -16 + p.headDy, 18.7, 17.7);
  SetColour(cr, l.body);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, -12 + p.headDx, -16 + p.headDy);
  DrawHeadFeatures(cr, l, p);
  if (p.hardHat) {
    // The arc must start on an empty path or a line would lead into it. It spans the upper half
    // circle, and closing it gives the straight lower edge that the brim then covers. The hat
    // comes after the crest and face so that it sits over both.
    cairo_new_path(cr);
    cairo_arc(cr, 2, -8, 17, kPi, 2 * kPi);
    cairo_close_path(cr);
    FillOutlineWith(cr, Hex(0xffc928), Hex(0x8a5a08), 2.2);
    RoundRect(cr, -19, -10, 40, 6, 3);
    FillOutlineWith(cr, Hex(0xf0a818), Hex(0x8a5a08), 2);
    cairo_move_to(cr, 2, -24);
    cairo_line_to(cr, 2, -11);
    SetColour(cr, Hex(0xf0a818));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  // Near wing, and what it holds.
  double wingX = -2, wingY = 2, wingA = 0.15 - p.wingLift, wingLen = 28;
  // Raised wings point up and back so they never hide the face.
  if (p.wingsSpread) {
    wingX = 6, wingY = -2, wingA = -1.1 - p.flap * 0.55, wingLen = 32;
  } else if (p.wave || p.wingsUp) {
    wingX = 4, wingY = -2, wingA = p.wave ? -1.75 - p.wingLift * 0.5 : -1.35;
  }
  // The beam rests on the body rather than in the wing, and is drawn before the near wing so that
  // the wing lies across it.
  if (p.tool == 5) DrawTool(cr, 5, 0, -12, p.toolAngle);
  cairo_save(cr);
  cairo_translate(cr, wingX, wingY);
  DrawWing(cr, l, wingA, wingLen, false);
  cairo_restore(cr);
  // The other tools are gripped 4 units short of the wing's end, worked out from the final wing
  // position, and are drawn over it. A folded wing at angle 0.15 puts the grip at about (21.7,
  // 5.6).
  if (p.tool != 0 && p.tool != 5)
    DrawTool(cr, p.tool, wingX + (wingLen - 4) * std::cos(wingA),
             wingY + (wingLen - 4) * std::sin(wingA), wingA + p.toolAngle);

  if (p.eyes == 4) {  // dizzy stars circling the head
    for (int i = 0; i < 3; ++i) {
      // Three steps of 2.1 radians make almost one full turn, so the stars are spread evenly over
      // a flat ellipse above the head.
      const double a = i * 2.1;
      Star(cr, -12 + 18 * std::cos(a), -40 + 5 * std::sin(a), 5, 2.2, 5);
      FillOutlineWith(cr, Hex(0xffe45a), Hex(0xa07010), 1.2);
    }
  }
  if (p.alpha < 1) {
    // Popping the group also brings back the cairo state from when it was pushed, so it has to
    // come before the final restore.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, p.alpha);
  }
  cairo_restore(cr);
}

// Uses only the body and outline colours of the look; crest, tail and markings do not appear on
// the ball.
void DrawBirdBall(cairo_t* cr, double x, double y, double scale, int colour) {
  const BirdLook l = LookOf(colour);
  cairo_save(cr);
  cairo_translate(cr, x + 50 * scale, y + 52 * scale);
  cairo_scale(cr, scale, scale);
  // The rolled-up bird: a round ball of its colour with an iron band and rivets, the beak and
  // one eye peeking out.
  Ellipse(cr, 0, 0, 36, 36);
  FillOutlineWith(cr, l.body, l.outline, 3);
  cairo_save(cr);
  Ellipse(cr, 0, 0, 35, 35);
  cairo_clip(cr);
  Ellipse(cr, 12, 14, 30, 26);
  SetColour(cr, Shade(l.body, 0.8));
  cairo_fill(cr);
  // The band is wider than the ball, so the clip cuts off its ends and only the long edges show an
  // outline.
  cairo_rectangle(cr, -40, -8, 80, 12);
  FillOutlineWith(cr, Hex(0x8a8f98), Hex(0x3c4048), 2);
  for (int i = -3; i <= 3; ++i) {
    Ellipse(cr, i * 10.0, -2, 2, 2);
    SetColour(cr, Hex(0xd8dce4));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The clip is gone by now, which the beak needs: its tip at x -40 sticks out beyond the ball's
  // radius of 36.
  Ellipse(cr, -14, -18, 7, 7);
  FillOutlineWith(cr, Hex(0xffffff), l.outline, 1.8);
  Ellipse(cr, -16, -17, 3.5, 3.8);
  SetColour(cr, Hex(0x1d1620));
  cairo_fill(cr);
  cairo_move_to(cr, -24, 6);
  cairo_line_to(cr, -40, 12);
  cairo_line_to(cr, -24, 16);
  cairo_close_path(cr);
  FillOutlineWith(cr, Hex(pal::kBeak), Hex(0x9a4e12), 1.8);
  // speed shine
  cairo_new_path(cr);
  // A short arc at the upper left, opposite the shaded lower right. The path is cleared first so
  // that no line joins it to the beak.
  cairo_arc(cr, 0, 0, 28, 1.1 * kPi, 1.4 * kPi);
  SetColour(cr, Hex(0xffffff), 0.6);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws the same crest, head and face as DrawBird, with a default pose: open eyes, closed beak, no
// hat. The radius must not be zero, because it becomes the scale.
void DrawBirdHead(cairo_t* cr, double cx, double cy, double r, int colour) {
  const BirdLook l = LookOf(colour);
  BirdPose p;
  cairo_save(cr);
  // Shifts the head right to make room for the beak. For r 20 the shift is 6, which puts the
  // beak's tip at -26 and the back of the head at +26, so the whole is balanced around cx.
  cairo_translate(cr, cx + r * 0.3, cy + r * 0.1);
  cairo_scale(cr, r / 20.0, r / 20.0);
  DrawCrest(cr, l);
  Ellipse(cr, 0, 0, 20, 19);
  FillOutlineWith(cr, l.body, l.outline, 2.4);
  cairo_save(cr);
  Ellipse(cr, 0, 0, 19, 18);
  cairo_clip(cr);
  Ellipse(cr, -4, 16, 16, 9);
  SetColour(cr, l.belly);
  cairo_fill(cr);
  cairo_restore(cr);
  DrawHeadFeatures(cr, l, p);
  cairo_restore(cr);
}

void DrawEgg(cairo_t* cr, double cx, double bottom, double rx, double h, double angle, Rgb shell,
             Rgb speckle, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, bottom);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  // The control points lie beyond rx because the curve never reaches them: halfway along, x is
  // about 0.92 rx. The larger factor at the bottom makes the egg wider there than at the top.
  cairo_curve_to(cr, rx * 1.35, 0, rx * 1.1, -h * 0.98, 0, -h);
  cairo_curve_to(cr, -rx * 1.1, -h * 0.98, -rx * 1.35, 0, 0, 0);
  cairo_close_path(cr);
  // Painting uses up the current path, so a copy is kept to clip the speckles with. The copy
  // belongs to this function and is freed near the end.
  cairo_path_t* shape = cairo_copy_path(cr);
  FillOutline(cr, shell, 2.6, alpha);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  // The fixed seed repeats the same speckle pattern on each call, so an egg drawn in several
  // frames does not flicker. Positions follow rx and h, but speckle sizes do not.
  Rng rng(7);
  for (int i = 0; i < 9; ++i) {
    Ellipse(cr, rng.Uniform(-rx * 0.8, rx * 0.8), -rng.Uniform(h * 0.15, h * 0.85),
            rng.Uniform(1.5, 3.2), rng.Uniform(1.2, 2.6));
    SetColour(cr, speckle, alpha);
    cairo_fill(cr);
  }
  // soft shine
  Ellipse(cr, -rx * 0.4, -h * 0.68, rx * 0.22, h * 0.14);
  // Alpha is applied to each layer separately here, without a group: at alpha 0.5 the shine is
  // painted at 0.35.
  SetColour(cr, Hex(0xffffff), 0.7 * alpha);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(shape);
  cairo_restore(cr);
}

}  // namespace art
