// The wordless story pictures, each exactly 1024x1024 (the comic pans and zooms over them, so
// the important parts keep away from the edges).
//   Intro (1-6): a quiet meadow; the old village in ruins; the cage-trap threat; the flock
//   gathers; the builders' plan; the first new nest.
//   Ending (11-20 = end1-10): two wide views of the finished town; the town hall twice; five
//   celebration scenes; the family portrait.
#include <cmath>

#include "art_bird.h"
#include "art_buildings.h"
#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"

namespace art {

namespace {

// Side of the square picture. Most positions in the scenes are plain numbers chosen for 1024, so
// changing this alone would move the sky and hills but not what stands on them.
const double S = 1024;

// Covers the whole picture, so call it before the other pieces of a scene. The nearer ridge sits
// 160 below `horizon` and uses seed + 1; a caller's horizon of 520 puts it around 680.
void Landscape(cairo_t* cr, Rgb top, Rgb bottom, uint64_t seed, double horizon) {
  Sky(cr, 0, 0, S, S, top, bottom);
  Hills(cr, -10, S + 10, horizon, 30, S, Hex(0x9ad07a), seed);
  Hills(cr, -10, S + 10, horizon + 160, 20, S, Hex(0x8ccf5a), seed + 1);
}

// Draws a row of birds centred on cx, with colours cycling through 1 to 8. Five birds with spread
// 120 stand at -240, -120, 0, 120 and 240, each shifted by up to 10. When both moods are set,
// `happy` decides the eyes.
void Flock(cairo_t* cr, double cx, double cy, double spread, double scale, int count, uint64_t seed,
           bool worried, bool happy) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    BirdPose p;
    p.worried = worried;
    p.eyes = happy ? 2 : worried ? 5 : 0;
    p.look = rng.Uniform(-1, 1);
    // Only happy birds draw a random number here, so switching the mood also changes the jitter of
    // the positions that follow.
    p.beakOpen = happy ? rng.Uniform(0.2, 0.8) : 0;
    p.wave = happy && i % 3 == 0;
    const double x = cx + (i - (count - 1) / 2.0) * spread + rng.Uniform(-10, 10);
    // The position passed on is 50 left of and 94 above the bird's spot, both times the scale, so
    // birds of different sizes line up on cy. At scale 1.3 that is 65 and 122.2.
    DrawBird(cr, x - 50 * scale, cy - 94 * scale + rng.Uniform(-12, 12), scale, 1 + i % 8, p);
  }
}

// Sixteen rays, 22.5 degrees apart, start at a quarter of the radius to leave the centre open for
// the glow painted over them.
void Firework(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  SetColour(cr, c);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Glow(cr, cx, cy, r * 0.6, c, 0.5);
}

void Town(cairo_t* cr, double baseY, double scale, int firstUpgrade) {
  // A row of finished buildings along the valley.
  double x = 20;
  // The row stops near the right edge or after 12 buildings, and the last may run off the picture.
  // At scale 1.1 buildings step by 148.5, so seven fit.
  for (int k = 0; x < S - 40 && k < 12; ++k) {
    // Wraps the number into 1 to 35. Starting from 25 the row shows 26, 29, 32, 35, then 3.
    // `firstUpgrade` must not be negative, or the remainder could be too.
    const int u = 1 + (firstUpgrade + k * 3) % 35;
    const double w = 150 * scale, h = 140 * scale;
    DrawUpgradeBuilding(cr, u, x, baseY - h, w, h);
    x += w * 0.9;
  }
}

}  // namespace

// Scenes are painted from back to front, so the order of calls decides what covers what. Seeds are
// fixed or derived from `n`, giving each picture its own layout. Any number without its own case
// falls to the celebration scene.
void DrawStoryPicture(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  switch (n) {
    case 1:  // quiet meadow at sunrise
      Landscape(cr, Hex(0xf0b880), Hex(0xfff0d8), 1, 520);
      Sun(cr, 700, 420, 70);
      for (int i = 0; i < 6; ++i) Tree(cr, 80 + i * 180, 560, 180, i % 2 ? 4 : 0, 10 + i);
      Flock(cr, 512, 820, 120, 1.3, 5, 11, false, false);
      break;
    case 2:  // the old village in ruins under a grey sky
      Landscape(cr, Hex(0x6a7080), Hex(0xb0b4bc), 2, 560);
      for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // The origin moves to the middle of the house's base, so the house leans about the ground.
        // The hole and crack use the same local coordinates and tilt with it; the rubble comes
        // after the restore, in picture coordinates.
        cairo_translate(cr, 180 + i * 230, 700);
        cairo_rotate(cr, (i % 2 ? 0.12 : -0.1));
        House(cr, -100, 0, 200, 220, Hex(0xb8b0a0), Hex(0x6a5a50), false, 20 + i);
        // A hole torn in the roof and a crack down the wall.
        cairo_move_to(cr, -30 + i * 8, -150);
        cairo_line_to(cr, 10 + i * 6, -190);
        cairo_line_to(cr, 40, -140);
        cairo_line_to(cr, 12, -128);
        cairo_line_to(cr, -8, -142);
        cairo_close_path(cr);
        FillOutlineWith(cr, Hex(0x3a3030), Hex(0x2a2020), 2);
        cairo_move_to(cr, 60, -110);
        cairo_line_to(cr, 48, -80);
        cairo_line_to(cr, 62, -50);
        cairo_line_to(cr, 50, -20);
        SetColour(cr, Hex(0x4a4038));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        Cloud(cr, 200 + i * 230, 420 - (i % 2) * 40, 120, 60, 0.5, 25 + i);
        for (int k = 0; k < 4; ++k) {
          RoundRect(cr, 120 + i * 230 + k * 30, 720 + (k % 2) * 12, 60, 14, 4);
          FillOutline(cr, Hex(0x8a6a4a), 2);
        }
      }
      Flock(cr, 512, 900, 110, 1.0, 4, 21, true, false);
      break;
    case 3: {  // the cage trap looms
      Landscape(cr, Hex(0x3a3a5a), Hex(0x7a6a8a), 3, 600);
      const double cx = 512;
      // Thirteen bars, 55 apart, curve into one crown at (512, 160). The flock is drawn later and
      // lower, so here it stands in front of the cage, not behind its bars.
      for (int i = 0; i <= 12; ++i) {
        const double x = cx - 330 + i * 55;
        cairo_move_to(cr, x, 760);
        cairo_line_to(cr, x, 300);
        cairo_curve_to(cr, x, 300 - 120 * std::sin(kPi * i / 12), cx, 160, cx, 160);
      }
      SetColour(cr, Hex(0x2a1a08));
      cairo_set_line_width(cr, 16);
      cairo_stroke_preserve(cr);
      SetColour(cr, Hex(0xa08030));
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      Ellipse(cr, 512, 880, 380, 70);
      SetColour(cr, Hex(0x000000), 0.3);
      cairo_fill(cr);
      Flock(cr, 512, 920, 150, 1.2, 5, 31, true, false);
      break;
    }
    case 4:  // the flock gathers on a stump
      Landscape(cr, Hex(0x8cc8f0), Hex(0xe0f2fb), 4, 480);
      RoundRect(cr, 380, 600, 264, 140, 20);
      FillOutline(cr, Hex(0x8a5a30), 4);
      // The top is centred on the block's upper edge and its radius of 132 is half the block's
      // width, so the two join into a stump. The first flock stands at the same y of 600.
      Ellipse(cr, 512, 600, 132, 34);
      FillOutline(cr, Hex(0xe0b880), 3);
      Flock(cr, 512, 600, 70, 0.9, 3, 41, false, false);
      Flock(cr, 512, 900, 95, 1.0, 8, 42, false, false);
      break;
    case 5: {  // the builders' plan
      Landscape(cr, Hex(0x8cc8f0), Hex(0xe0f2fb), 5, 460);
      Parchment(cr, 300, 260, 460, 380, 51);
      // The plan: a new house sketched in blue ink.
      cairo_move_to(cr, 440, 580);
      cairo_line_to(cr, 440, 450);
      cairo_line_to(cr, 530, 360);
      cairo_line_to(cr, 620, 450);
      cairo_line_to(cr, 620, 580);
      cairo_close_path(cr);
      // The house outline, eaves, door and windows gather in one path and share the single stroke
      // below.
      cairo_move_to(cr, 420, 470);
      cairo_line_to(cr, 530, 360);
      cairo_line_to(cr, 640, 470);
      cairo_rectangle(cr, 510, 510, 40, 70);
      cairo_rectangle(cr, 460, 480, 34, 30);
      cairo_rectangle(cr, 566, 480, 34, 30);
      SetColour(cr, Hex(0x2a5ab0));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 340, 300 + i * 14);
        cairo_line_to(cr, 420 - i * 20, 300 + i * 14);
      }
      SetColour(cr, Hex(0x2a5ab0), 0.6);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      BirdPose boss;
      boss.hardHat = true;
      boss.wave = true;
      boss.wingLift = 0.2;
      boss.beakOpen = 0.6;
      // Colour 0 sets this bird apart, because Flock hands out only 1 to 8.
      DrawBird(cr, 150, 560, 2.4, 0, boss);
      Flock(cr, 620, 930, 120, 1.0, 4, 53, false, true);
      break;
    }
    case 6: {  // the first new nest: a cottage and a nest with an egg
      Landscape(cr, Hex(0xf6d0a0), Hex(0xfff4e0), 6, 520);
      House(cr, 560, 800, 320, 330, Hex(0xf4e2c0), Hex(0xc8553d), true, 61);
      Tree(cr, 260, 820, 420, 0, 62);
      // The nest must follow the tree to show. The crown's lobes circle a point near y 549 (820 -
      // 159.6 - 110.9), so y 520 lies within the leaves.
      Ellipse(cr, 260, 520, 90, 34);
      FillOutline(cr, Hex(0xa0703a), 3);
      DrawEgg(cr, 260, 505, 22, 60, 0, Hex(0xfbf1dc), Hex(0xb08a5a));
      Flock(cr, 700, 940, 110, 1.0, 3, 63, false, true);
      break;
    }
    case 11:
    case 12:  // the finished town, wide
      Landscape(cr, Hex(0x78bcec), Hex(0xe4f4fc), static_cast<uint64_t>(n), 420);
      Sun(cr, n == 11 ? 820 : 200, 180, 60);
      // The farther row comes first and smaller; the second, larger and lower, is painted over it
      // for depth.
      Town(cr, 560, 1.1, n == 11 ? 0 : 17);
      Town(cr, 820, 1.3, n == 11 ? 7 : 25);
      break;
    case 13:
    case 14:  // the town hall
      Landscape(cr, Hex(0x78bcec), Hex(0xe4f4fc), static_cast<uint64_t>(n), 560);
      DrawHallStage(cr, 7, 212, 160, 600, 640);
      Flock(cr, 512, 940, 110, 1.0, n == 13 ? 5 : 7, static_cast<uint64_t>(n), false, true);
      break;
    case 20: {  // the family portrait
      Sky(cr, 0, 0, S, S, Hex(0xf4e0c0), Hex(0xe8c890));
      RoundRect(cr, 120, 160, 784, 700, 30);
      FillOutlineWith(cr, Hex(0xfff4e0), Hex(0x8a5a2a), 24);
      // Birds 0 to 3 form the back row and are drawn first, so the front row at y 520 overlaps
      // them. Nothing is random here, which keeps the rows even.
      for (int i = 0; i < 8; ++i) {
        BirdPose p;
        p.eyes = 2;
        p.beakOpen = 0.3;
        const bool back = i < 4;
        DrawBird(cr, 200 + (i % 4) * 160 + (back ? 0 : 80) - (back ? 0 : 80), back ? 300 : 520, 1.6, i + 1, p);
      }
      break;
    }
    default: {  // 15-19 celebration: fireworks, bunting and the flock dancing
      Landscape(cr, Hex(0x1a2450), Hex(0x5a4a8a), static_cast<uint64_t>(n), 600);
      Rng rng(static_cast<uint64_t>(n) * 5);
      static const uint32_t kColours[5] = {0xffd23a, 0xe8403a, 0x5ad0ff, 0x8aff6a, 0xf7a0ff};
      for (int i = 0; i < 5; ++i)
        Firework(cr, rng.Uniform(180, 840), rng.Uniform(150, 420), rng.Uniform(70, 120), Hex(kColours[(i + n) % 5]));
      cairo_move_to(cr, 60, 520);
      // The string sags to y 580 at its middle (520 + 0.75 * 80). The flags follow a separate sine
      // with a depth of 60 that also gives 580 there, so change both together.
      cairo_curve_to(cr, 300, 600, 700, 600, 964, 520);
      SetColour(cr, Hex(0x5a3a1a));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0, x = 60 + t * 904, y = 520 + 60 * std::sin(t * kPi);
        cairo_move_to(cr, x - 18, y);
        cairo_line_to(cr, x + 18, y);
        cairo_line_to(cr, x, y + 40);
        cairo_close_path(cr);
        FillOutline(cr, Hex(kColours[i % 5]), 2);
      }
      // Only picture 17 adds the hall, placed before the flock so that the birds dance in front of
      // it.
      if (n == 17) DrawHallStage(cr, 7, 312, 380, 400, 420);
      Flock(cr, 512, 940, 100, 1.1, 8, static_cast<uint64_t>(n) * 7, false, true);
      break;
    }
  }
}

}  // namespace art
