// The one bird of the game, drawn in any pose: every sheet that shows a bird (colour sheets,
// builders, chained birds, icons, story pictures) draws it through here so they all agree.
#pragma once

#include "art_common.h"

namespace art {

// Bird looks by colour 1..8; 0 is the neutral grey-brown builder, 9 the grey chained bird.
struct BirdLook {
  Rgb body, belly, wing, outline;
  int crest;    // 0 none, 1 round tuft, 2 pointed crest, 3 leaf, 4 curled plume
  int marking;  // 0 none, 1 face mask, 2 belly stripes, 3 back spots, 4 eye stripe, 5 chevrons,
                // 6 fluffy cheeks, 7 white brows and bib
  int tail;     // 0 short fan, 1 long thin, 2 spiky fan, 3 two streamers
};
BirdLook LookOf(int colour);
// The fill colour of a bird colour (what its icons and chips show).
Rgb BirdColour(int colour);

struct BirdPose {
  double dx = 0, dy = 0;       // body offset in cell pixels
  double sx = 1, sy = 1;       // squash and stretch about the feet
  double tilt = 0;             // body rotation about the centre (radians, + turns the beak up)
  double wingLift = 0;         // folded wing lifted from the body (radians)
  bool wingsSpread = false;    // flying: both wings out
  double flap = 0;             // wing angle while spread (-1 down .. 1 up)
  int eyes = 0;                // 0 open, 1 closed, 2 happy arcs, 3 wink, 4 dizzy, 5 wide
  double look = 0;             // pupil shift -1 (forward) .. 1 (back)
  double beakOpen = 0;         // 0..1
  double legPhase = 0;         // walking: -1..1 stride
  bool legsTucked = false;     // flying or sitting
  double headDx = 0, headDy = 0;  // head offset against the body
  bool worried = false;        // brows up, sweat drop
  bool wave = false;           // front wing raised high
  bool wingsUp = false;        // both wings raised (cheer / startled)
  bool hardHat = false;         // builders wear a yellow helmet
  int tool = 0;                 // held in the near wing: 1 hammer, 2 saw, 3 flag, 4 paint brush,
                                // 5 beam over the shoulder
  double toolAngle = 0;         // extra turn of the tool against the wing
  double alpha = 1;
};

// Draws the bird facing left in a 100x100 cell at (x, y), its body centred on the cell and its
// feet near the bottom edge, scaled by `scale` (1.5 for the large bird strip).
void DrawBird(cairo_t* cr, double x, double y, double scale, int colour, const BirdPose& pose);

// The bird curled into a round armoured ball (the cannonball look).
void DrawBirdBall(cairo_t* cr, double x, double y, double scale, int colour);

// The head alone, facing left, centred at (cx, cy) with radius r (counter icons, window icon).
void DrawBirdHead(cairo_t* cr, double cx, double cy, double r, int colour);

// A speckled egg standing at (cx, bottom) with half-width rx and height h, rotated about its
// bottom point.
void DrawEgg(cairo_t* cr, double cx, double bottom, double rx, double h, double angle, Rgb shell,
             Rgb speckle, double alpha = 1.0);

}  // namespace art
