// Texture 77: the builder bird (hard hat, neutral feathers) on a 10x10 grid of 100x100 frames.
//   0-29 hammering, 30-51 sawing, 52-59 empty, 60-89 waving a flag, 90-99 walking with a beam.
#include <cmath>

#include "art_bird.h"
#include "art_textures.h"

namespace art {

void DrawWorkerBirds(Canvas& c, int) {
  cairo_t* cr = c.cr();
  for (int f = 0; f < 100; ++f) {
    if (f >= 52 && f <= 59) continue;
    const double x = 100.0 * (f % 10), y = 100.0 * (f / 10);
    BirdPose p;
    p.hardHat = true;
    if (f <= 29) {  // three hammer blows
      const double t = (f % 10) / 10.0;
      p.wave = true;
      p.tool = 1;
      p.wingLift = -1.4 * (0.5 + 0.5 * std::cos(t * 2 * kPi)) + 0.2;
      p.toolAngle = -0.6;
      p.eyes = (f % 10 == 5) ? 1 : 0;
      p.sy = 1 - 0.03 * std::cos(t * 2 * kPi);
    } else if (f <= 51) {  // sawing back and forth
      const double t = (f - 30) / 22.0;
      p.tool = 2;
      p.wingLift = 0.15 + 0.25 * std::sin(t * 4 * kPi);
      p.toolAngle = -0.2;
      p.dx = 2 * std::sin(t * 4 * kPi);
      p.look = -0.5;
    } else if (f <= 89) {  // waving the flag
      const double t = (f - 60) / 30.0;
      p.wave = true;
      p.tool = 3;
      p.wingLift = 0.35 * std::sin(t * 6 * kPi);
      p.toolAngle = 2.3;
      p.eyes = 2;
      p.beakOpen = 0.4 + 0.3 * std::sin(t * 6 * kPi);
    } else {  // walking under a beam
      const double t = (f - 90) / 10.0;
      p.tool = 5;
      p.legPhase = std::sin(t * 2 * kPi);
      p.dy = -std::abs(std::sin(t * 2 * kPi)) * 4;
      p.wingsUp = true;
    }
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, 96, 96);
    cairo_clip(cr);
    DrawBird(cr, x + 5, y + 7, 0.9, 0, p);
    cairo_restore(cr);
  }
}

}  // namespace art
