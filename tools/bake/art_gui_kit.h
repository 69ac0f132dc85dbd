// Interface pieces shared by the menu sheets: buttons in three states, wooden boards,
// parchment, leaves and flowers, all drawn to fit a given rectangle.
#pragma once

#include "art_common.h"

namespace art {

enum ButtonState { kNormal = 0, kHover = 1, kPressed = 2 };

// A rounded button filling (x, y, w, h) less a 3-px margin: rim colour around a lighter face.
void Button(cairo_t* cr, double x, double y, double w, double h, Rgb face, Rgb rim, int state);
// A round button inside the square (x, y, size).
void RoundButton(cairo_t* cr, double x, double y, double size, Rgb face, Rgb rim, int state);
// A wooden board (planks, border, corner nails) filling the rectangle less `margin`.
void Board(cairo_t* cr, double x, double y, double w, double h, double margin = 4);
// A parchment sheet with soft, slightly wavy edges.
void Parchment(cairo_t* cr, double x, double y, double w, double h, uint64_t seed);
// A recessed trough (slider or text field).
void Trough(cairo_t* cr, double x, double y, double w, double h);
void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb c);
void Flower(cairo_t* cr, double x, double y, double r, Rgb petals);
// Ends a cairo_push_group: paints the group with its alpha fading to zero over `fade` px at
// every edge of the rectangle.
void PopGroupFaded(cairo_t* cr, double x, double y, double w, double h, double fade);
// Clips to the rectangle less `margin` (keeps each sheet cell's border transparent).
void ClipTo(cairo_t* cr, double x, double y, double w, double h, double margin = 2);

}  // namespace art
