// Texture 97, the loading screen: the backdrop (0,400,800,600), a meadow with a calm band at
// screen y 470-570 where the bird walks and the strip shows; the strip, fifteen 400x50 frames
// at ((n%2)*400, (n/2)*50): a "Loading" label with three bouncing dots.
#include <cmath>
#include <string>

#include "art_gui_kit.h"
#include "art_scenery.h"
#include "art_textures.h"

namespace art {

void DrawPreloader(Canvas& c, int) {
  cairo_t* cr = c.cr();
  // Backdrop, in its own rectangle.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 400, 800, 600);
  cairo_clip(cr);
  cairo_translate(cr, 0, 400);
  Sky(cr, 0, 0, 800, 600, Hex(0x7ac0ee), Hex(0xe4f4fc));
  Sun(cr, 640, 90, 40);
  Cloud(cr, 180, 110, 220, 70, 0.9, 971);
  Cloud(cr, 470, 70, 160, 50, 0.8, 972);
  Hills(cr, -10, 810, 330, 30, 600, Hex(0x9ad07a), 973);
  for (int i = 0; i < 9; ++i) Tree(cr, 40 + i * 95, 360 + (i % 2) * 10, 90 + (i % 3) * 14, i % 3 == 1 ? 1 : 0, 974 + i);
  Hills(cr, -10, 810, 420, 12, 600, Hex(0x8ccf5a), 983);
  // A calm band for the walking bird (feet at y 480) and the strip (y 525-563).
  RoundRect(cr, 180, 462, 440, 120, 40);
  SetColour(cr, Hex(0xa8dc78), 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, 250, 482);
  cairo_line_to(cr, 550, 482);
  SetColour(cr, Hex(0x7ab04e));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 40; ++i) {
    const double x = 10 + i * 20.0, y = 590 - (i % 3) * 6;
    Flower(cr, x, y - (i % 2 ? 40 : 10), 5, i % 2 ? Hex(0xffffff) : Hex(0xffe070));
  }
  cairo_restore(cr);
  // Strip frames.
  for (int n = 0; n < 15; ++n) {
    const double x = (n % 2) * 400.0, y = (n / 2) * 50.0;
    cairo_save(cr);
    ClipTo(cr, x, y, 400, 50, 1);
    RoundRect(cr, x + 40, y + 4, 320, 42, 21);
    FillOutlineWith(cr, Hex(0xfff4d8), Hex(0x8a5a2a), 3);
    Text(cr, "Loading", x + 170, y + 25, 26, Hex(0x6a3a10), Hex(0xffffff), 0);
    for (int d = 0; d < 3; ++d) {
      const double phase = (n - d * 2) / 15.0 * 2 * kPi;
      const double hop = std::max(0.0, std::sin(phase)) * 9;
      Ellipse(cr, x + 262 + d * 22, y + 31 - hop, 6, 6);
      FillOutlineWith(cr, Hex(0xf6a02a), Hex(0x8a4a10), 2);
    }
    cairo_restore(cr);
  }
}

}  // namespace art
