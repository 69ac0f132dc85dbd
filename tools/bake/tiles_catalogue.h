// What the level decoration sheets (textures 10-13) and the level backgrounds (14-22) hold.
// The art bakers draw these cells and the level baker places them, so both read this table.
//
// Every sheet is 1000x1000 (written 1024x1024) in 10x10 cells of 100x100; tile t is the cell at
// (100*(t%10), 100*(t/10)). Each cell's art is centred on the cell centre (50,50) with a
// transparent margin of at least 4 px, so a level may rotate and scale it freely. The game
// rotates a decoration about its top-left corner: to turn a tile about its centre (cx,cy) by an
// angle a, write the position (cx - 50*sx*cos a + 50*sy*sin a, cy - 50*sx*sin a - 50*sy*cos a)
// (screen y down; a positive angle turns x towards y, as the game's quads do).
//
// Path patches (kind PathPatch) are oval road pieces about 84x52 px, long along the cell's x
// axis: rotate them to the path tangent and lay one every 30-45 px of path (layer 0) so the
// invisible route reads on screen. Covers (kind Cover) are drawn in front (layer 1) over hidden
// path cells; the rest are free decorations, behind (layer 0) unless the row says otherwise.
#pragma once

namespace tiles {

enum class TileKind {
  PathPatch,   // road piece to lay along the path, layer 0, rotated to the path
  PathEdge,    // small piece for the path's sides (tufts, pebbles), layer 0
  PathEnd,     // burrow / nest hole for the path start or end, layer 0
  Decoration,  // free scenery, layer 0
  Cover,       // front-layer piece over a hidden part of the path, layer 1
};

// Ten cells in a row share a theme; "count" of them are drawn, the rest stay transparent.
struct TileRow {
  int sheet;      // texture id 10..13
  int firstTile;  // first tile number of the row (row * 10)
  int count;      // drawn variants: tiles firstTile .. firstTile + count - 1
  TileKind kind;
  const char* what;
};

inline constexpr int kPathEndSheet = 10;
inline constexpr int kPathEndTile = 69;  // the burrow the how-to-play window shows by the cage

inline constexpr TileRow kTileRows[] = {
    // Texture 10: path pieces.
    {10, 0, 10, TileKind::PathPatch, "dirt road patch (brown), ten outlines"},
    {10, 10, 10, TileKind::PathPatch, "pebble road patch (grey pebbles on light earth)"},
    {10, 20, 10, TileKind::PathPatch, "sand road patch (pale yellow, for the beach)"},
    {10, 30, 10, TileKind::PathPatch, "snow road patch (trodden blue-white snow)"},
    {10, 40, 10, TileKind::PathPatch, "flat stepping stone (grey slab)"},
    {10, 50, 10, TileKind::PathPatch, "wooden boardwalk planks (boards run across x; rotate like the other patches)"},
    {10, 60, 5, TileKind::PathEdge, "grass tuft for the road side"},
    {10, 65, 4, TileKind::PathEdge, "loose pebbles for the road side"},
    {10, 69, 1, TileKind::PathEnd, "burrow / nest hole (path end picture)"},
    {10, 70, 10, TileKind::PathPatch, "leaf-litter road patch (orange-brown, autumn)"},
    {10, 80, 10, TileKind::PathPatch, "dark gravel road patch (dusk and night)"},
    {10, 90, 5, TileKind::PathEnd, "burrow / nest hole variants (path start)"},
    {10, 95, 5, TileKind::PathEdge, "bird footprints (three-toed), point along the path"},

    // Texture 11: bushes, flowers, grass.
    {11, 0, 10, TileKind::Decoration, "round green bush"},
    {11, 10, 10, TileKind::Decoration, "flower clump (red, yellow, white, purple, blue alternate)"},
    {11, 20, 10, TileKind::Decoration, "grass tuft, large"},
    {11, 30, 10, TileKind::Decoration, "fern"},
    {11, 40, 10, TileKind::Decoration, "mushroom group (red caps / brown caps)"},
    {11, 50, 10, TileKind::Decoration, "autumn bush (orange and red)"},
    {11, 60, 10, TileKind::Decoration, "snowy bush"},
    {11, 70, 10, TileKind::Decoration, "beach plant and shells"},
    {11, 80, 10, TileKind::Decoration, "reeds and water lilies (riverside)"},
    {11, 90, 10, TileKind::Decoration, "small tree seen from above (round crown)"},

    // Texture 12: rocks, logs, stumps, props.
    {12, 0, 10, TileKind::Decoration, "grey rock"},
    {12, 10, 10, TileKind::Decoration, "mossy rock"},
    {12, 20, 10, TileKind::Decoration, "fallen log (horizontal)"},
    {12, 30, 10, TileKind::Decoration, "tree stump"},
    {12, 40, 10, TileKind::Decoration, "sandstone rock (beach, farm)"},
    {12, 50, 10, TileKind::Decoration, "snow-capped rock"},
    {12, 60, 10, TileKind::Decoration, "wooden fence piece (horizontal)"},
    {12, 70, 10, TileKind::Decoration, "hay bale / wooden crate (even = bale, odd = crate)"},
    {12, 80, 10, TileKind::Decoration, "pumpkin / apple pile (even = pumpkin, odd = apples)"},
    {12, 90, 10, TileKind::Decoration, "puddle / small pond"},

    // Texture 13: front-layer covers for hidden path sections (about 90 px wide).
    {13, 0, 10, TileKind::Cover, "wooden bridge across the path (path runs along x)"},
    {13, 10, 10, TileKind::Cover, "stone bridge across the path (path runs along x)"},
    {13, 20, 10, TileKind::Cover, "tunnel mouth, path enters from the left"},
    {13, 30, 10, TileKind::Cover, "hollow log over the path (path runs along x)"},
    {13, 40, 10, TileKind::Cover, "leafy arch over the path"},
    {13, 50, 10, TileKind::Cover, "big bush cover"},
    {13, 60, 10, TileKind::Cover, "snow drift cover"},
    {13, 70, 10, TileKind::Cover, "haystack cover"},
    {13, 80, 10, TileKind::Cover, "mist / cloud puff cover (dusk and night)"},
    {13, 90, 10, TileKind::Cover, "rock pile cover"},
};

// The row holding `tile` of `sheet`, or nullptr for a cell that is left transparent.
constexpr const TileRow* FindTileRow(int sheet, int tile) {
  for (const TileRow& row : kTileRows)
    if (row.sheet == sheet && tile >= row.firstTile && tile < row.firstTile + row.count) return &row;
  return nullptr;
}

// Level backgrounds: 800x620 opaque JPEGs drawn whole on an 800x620 quad. The bottom ~80 px
// stay calm for the launcher. Each names the decoration rows that suit it.
struct BackgroundInfo {
  int texture;        // 14..22
  const char* scene;
  int pathRow;        // first tile of the matching path-patch row on texture 10
  int bushRow;        // first tile of a matching row on texture 11
  int rockRow;        // first tile of a matching row on texture 12
  int coverRow;       // first tile of a matching row on texture 13
};

inline constexpr BackgroundInfo kBackgrounds[] = {
    {14, "spring meadow", 0, 10, 0, 40},
    {15, "forest clearing", 10, 30, 10, 30},
    {16, "farm fields", 0, 20, 70, 70},
    {17, "riverside", 40, 80, 10, 0},
    {18, "autumn wood", 70, 50, 30, 40},  // also the background of every variant level
    {19, "snowy hills", 30, 60, 50, 60},
    {20, "sunny beach", 20, 70, 40, 90},
    {21, "dusk orchard", 80, 40, 80, 80},
    {22, "moonlit pond", 80, 80, 90, 80},
};

}  // namespace tiles
