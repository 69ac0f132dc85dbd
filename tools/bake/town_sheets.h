// Where every town picture sits on the town sheets (textures 23-48, 50 and 51), for the town
// map: an object on sheet S shows frames first .. first+count-1 of a grid of `columns` x
// `rows` cells of w x h, frame f at (w * (f % columns), h * (f / columns)). The map stores
// the texture as S - 23 (50 as 26 or 27, 51 as 28). Write columns and rows explicitly (0 means
// 5). Every cell's art stands on the cell's bottom edge with a transparent margin.
#pragma once

#include <algorithm>

namespace town_sheets {

// One upgrade building per entry: a single frame, sized to the group's build rectangle
// (dust width x start height) so it rises from the ground while being built.
struct UpgradeCell {
  int sheet;    // texture id
  int upgrade;  // 1..35 (group)
  int frame;    // first frame (count 1)
  int columns, rows;
  int w, h;
};

inline constexpr UpgradeCell kUpgrades[] = {
    {26, 1, 0, 1, 1, 301, 212},   {27, 2, 0, 1, 1, 249, 181},   {28, 3, 0, 1, 1, 162, 130},
    {28, 33, 2, 1, 3, 90, 120},   {29, 4, 0, 1, 1, 160, 127},   {29, 31, 2, 1, 3, 100, 110},
    {30, 6, 0, 1, 1, 256, 112},   {30, 16, 1, 1, 2, 81, 130},   {31, 7, 0, 1, 1, 163, 121},
    {31, 24, 2, 1, 3, 135, 100},  {32, 10, 0, 1, 1, 189, 169},  {33, 11, 0, 1, 1, 180, 81},
    {33, 8, 1, 1, 2, 106, 124},   {34, 12, 0, 1, 1, 329, 175},  {35, 13, 0, 1, 1, 272, 162},
    {36, 14, 0, 1, 1, 108, 238},  {37, 15, 0, 1, 1, 450, 128},  {37, 32, 2, 1, 3, 110, 110},
    {38, 17, 0, 1, 1, 190, 105},  {38, 9, 2, 1, 3, 147, 84},    {39, 18, 0, 1, 1, 192, 123},
    {39, 25, 2, 1, 3, 105, 73},   {40, 19, 0, 1, 1, 183, 115},  {40, 22, 2, 1, 3, 128, 74},
    {41, 21, 0, 1, 1, 135, 480},  {42, 23, 0, 1, 1, 160, 114},  {42, 20, 2, 1, 3, 150, 78},
    {43, 26, 0, 1, 1, 294, 230},  {44, 27, 0, 1, 1, 223, 189},  {45, 28, 0, 1, 1, 234, 62},
    {45, 5, 2, 1, 3, 203, 61},    {46, 29, 0, 1, 1, 216, 172},  {47, 30, 0, 1, 1, 150, 155},
    {47, 34, 2, 1, 3, 120, 80},   {48, 35, 0, 1, 1, 378, 310},
};

// The base town (group 0) and animated decorations: runs of frames on one grid.
struct PieceRun {
  int sheet;
  int first, count;  // frames
  int columns, rows;
  int w, h;
  const char* what;
};

inline constexpr PieceRun kPieces[] = {
    // Sheet 23: nature, 128x128 cells, 8 columns.
    {23, 0, 8, 8, 8, 128, 128, "broadleaf tree (8 variants)"},
    {23, 8, 8, 8, 8, 128, 128, "pine tree"},
    {23, 16, 8, 8, 8, 128, 128, "blossom tree"},
    {23, 24, 8, 8, 8, 128, 128, "bush"},
    {23, 32, 8, 8, 8, 128, 128, "flower bed"},
    {23, 40, 8, 8, 8, 128, 128, "rock"},
    {23, 48, 8, 8, 8, 128, 128, "reeds and grass"},
    {23, 56, 8, 8, 8, 128, 128, "tree stump / log"},
    // Sheet 24: the old village, 256x256 cells, 4 columns.
    {24, 0, 4, 4, 4, 256, 256, "old cottage (4 variants)"},
    {24, 4, 1, 4, 4, 256, 256, "well"},
    {24, 5, 1, 4, 4, 256, 256, "hand cart"},
    {24, 6, 1, 4, 4, 256, 256, "signpost and bench"},
    {24, 7, 1, 4, 4, 256, 256, "garden shed"},
    {24, 8, 4, 4, 4, 256, 256, "vegetable garden"},
    {24, 12, 4, 4, 4, 256, 256, "wood pile / haystack"},
    // Sheet 25: long ground pieces, 256x64 cells, 4 columns.
    {25, 0, 8, 4, 16, 256, 64, "wooden fence"},
    {25, 8, 8, 4, 16, 256, 64, "earth road piece"},
    {25, 16, 8, 4, 16, 256, 64, "hedge"},
    {25, 24, 8, 4, 16, 256, 64, "dry stone wall"},
    // Sheet 50: animated decorations. 64x64 cells on 16 columns (rows 0-3) ...
    {50, 0, 8, 16, 16, 64, 64, "chimney smoke puff"},
    {50, 8, 8, 16, 16, 64, 64, "waving flag"},
    {50, 16, 8, 16, 16, 64, 64, "water ripple"},
    {50, 27, 16, 16, 16, 64, 64, "swaying flowers (first frame 27: random start, scale, mirror)"},
    {50, 43, 8, 16, 16, 64, 64, "butterfly"},
    // ... and 128x128 cells on 8 columns (rows 4-7, y 512-1023).
    {50, 32, 8, 8, 8, 128, 128, "windmill sails turning"},
    {50, 40, 8, 8, 8, 128, 128, "fountain spray"},
    {50, 48, 8, 8, 8, 128, 128, "waterfall foam"},
};

// Sheet 51: the town hall, 3x3 cells of 330x330, frames 0-6 = stages 1-7, frame 7 blank.
inline constexpr int kHallSheet = 51;
inline constexpr int kHallCell = 330;

// The least width and height that hold every cell the town map can cut from `sheet`: the
// sheet is baked at this size, so its cells keep their pixels while the transparent rest of a
// 1024 x 1024 sheet takes no memory in the game.
struct Extent {
  int w, h;
};
constexpr Extent SheetExtent(int sheet) {
  Extent e{0, 0};
  auto cover = [&e](int frame, int columns, int w, int h) {
    e.w = std::max(e.w, w * (frame % columns + 1));
    e.h = std::max(e.h, h * (frame / columns + 1));
  };
  for (const UpgradeCell& u : kUpgrades)
    if (u.sheet == sheet) cover(u.frame, u.columns, u.w, u.h);
  for (const PieceRun& p : kPieces)
    if (p.sheet == sheet)
      for (int f = p.first; f < p.first + p.count; ++f) cover(f, p.columns, p.w, p.h);
  return e;
}

}  // namespace town_sheets
