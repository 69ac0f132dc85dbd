// Scenery pieces shared by the backgrounds, the town, the tiles and the story pictures: sky,
// rolling hills, trees, bushes, houses and simple props, all in the one palette.
#pragma once

#include "art_common.h"

namespace art {

// Vertical sky gradient over the rectangle.
void Sky(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A band of rolling hills whose crest wanders around `crestY`, filled down to `bottomY`.
void Hills(cairo_t* cr, double x0, double x1, double crestY, double amplitude, double bottomY,
           Rgb c, uint64_t seed);
// A soft cloud made of overlapping puffs centred at (cx, cy).
void Cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha, uint64_t seed);
// Trees stand on (x, y) with the given height. Kinds: 0 round broadleaf, 1 pine, 2 autumn,
// 3 snowy pine, 4 blossom, 5 palm, 6 bare.
void Tree(cairo_t* cr, double x, double y, double height, int kind, uint64_t seed);
void Bush(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c, uint64_t seed);
// A cottage standing on (x + w/2, bottom) filling w x h: walls, pitched roof, door, windows.
void House(cairo_t* cr, double x, double bottom, double w, double h, Rgb wall, Rgb roof,
           bool chimney, uint64_t seed);
void Fence(cairo_t* cr, double x, double bottom, double w, double h);
void Sun(cairo_t* cr, double cx, double cy, double r);
// A path of earth winding between the two points, `width` wide.
void Road(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);

}  // namespace art
