// Small interface textures: the cursor sheet 60 (only (0,750,38,44) is used: a quill arrow whose
// tip is at pixel (10,7) of that rectangle), the unused sheet 74 (a 4x4 transparent picture)
// and the window icon (64x64, a bird head).
#include "art_bird.h"
#include "art_textures.h"

namespace art {

void DrawCursorSheet(Canvas& c, int) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 750, 38, 44);
  cairo_clip(cr);
  cairo_translate(cr, 10, 757);  // the tip
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, 27);
  cairo_line_to(cr, 7, 21);
  cairo_line_to(cr, 12, 33);
  cairo_line_to(cr, 17, 31);
  cairo_line_to(cr, 12, 19);
  cairo_line_to(cr, 21, 19);
  cairo_close_path(cr);
  FillOutlineWith(cr, Hex(pal::kCream), Hex(0x3a2410), 2.2);
  cairo_move_to(cr, 2, 4);
  cairo_line_to(cr, 2, 20);
  SetColour(cr, Hex(0xe89a2a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawBlank(Canvas&, int) {}

void DrawIcon(Canvas& c, int) {
  cairo_t* cr = c.cr();
  Ellipse(cr, 32, 32, 30, 30);
  FillOutlineWith(cr, Hex(0x9fd6f2), Hex(0x2f6fa0), 2.5);
  DrawBirdHead(cr, 30, 38, 17, 1);
}

}  // namespace art
