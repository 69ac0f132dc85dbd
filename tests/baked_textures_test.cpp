// The baked pictures: every texture of the resource list loads through the game's own loaders
// at a size its rectangles fit in; packed files carry the packed header; the pixels the game
// relies on are where it cuts them (art in every used cell, emptiness where it must be clear,
// white where it tints); the splash and story pictures are plain JPEGs of their sizes.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/bake/tiles_catalogue.h"
#include "../tools/bake/town_sheets.h"
#include "engine/k_packed_texture.h"
#include "engine/k_resource_manager.h"
#include "engine/k_resource_table.h"
#include "support/test_env.h"

namespace {

// A file that cannot be opened gives an empty string, not an error; both decoders then fail on it,
// so a missing picture shows up as a failed decode.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Straight RGBA pixels decoded with libpng / libjpeg (alpha 255 for JPEGs).
struct Image {
  // Rows run from the top down with no padding between them, four bytes to a pixel.
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // Does no bounds check, so the caller must stay inside the picture. In a 1000-pixel-wide image
  // the pixel (2, 1) starts at byte (1 * 1000 + 2) * 4 = 4008.
  const unsigned char* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
  int Alpha(int x, int y) const { return At(x, y)[3]; }
  // Number of pixels in the rectangle with alpha above `floor`.
  int Covered(int x, int y, int w, int h, int floor = 0) const {
    // The comparison is strict: a floor of 0 counts anything not fully transparent, so a result of
    // 0 proves the area empty, while a floor of 254 counts only fully opaque pixels.
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += Alpha(i, j) > floor;
    return n;
  }
};

// Takes packed and plain PNG files alike: the bytes first go through the game's own unpacking,
// then through libpng's simplified reader.
bool DecodePng(std::string bytes, Image& out) {
  // Unpacking works in place, so it gets a writable copy, and libpng then reads that same buffer.
  std::vector<unsigned char> data(bytes.begin(), bytes.end());
  if (!UnpackTextureData(data.data(), data.size())) return false;
  png_image img{};
  // libpng refuses the structure unless the version is set before the first call.
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) return false;
  // Reading the header fills in the file's own format. Overwriting it here asks for conversion to
  // RGBA, and it has to happen before PNG_IMAGE_SIZE, which works out the buffer size from the
  // format.
  img.format = PNG_FORMAT_RGBA;
  out.width = int(img.width);
  out.height = int(img.height);
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  // A stride of 0 means tightly packed rows from the top down, the layout At() expects. No
  // background is given because alpha is kept.
  return png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// Decodes a JPEG; `baseline` tells whether it is a plain sequential (not progressive) one.
bool DecodeJpeg(const std::string& bytes, Image& out, bool& baseline) {
  // libjpeg's standard error handler ends the whole process on a fatal error, so an empty file or
  // one of another kind is turned away before the library sees it.
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF) return false;
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  // The error handler must be in place before the decompressor is created, because creation itself
  // reports errors through it.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  // libjpeg reads straight from this memory, so the string has to stay alive until decoding ends.
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Both values are known only once the header is read. Three components rule out greyscale and
  // CMYK files.
  baseline = !cinfo.progressive_mode && cinfo.num_components == 3;
  // The output colour space can be chosen only between reading the header and starting
  // decompression.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = int(cinfo.output_width);
  out.height = int(cinfo.output_height);
  // Filling with 255 makes every pixel opaque in advance; the loop below writes only the three
  // colour bytes.
  out.rgba.assign(size_t(out.width) * out.height * 4, 255);
  std::vector<unsigned char> row(size_t(out.width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // The row number is taken before the read, since reading a scanline advances the counter.
    const int y = int(cinfo.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 3; ++c) out.rgba[(size_t(y) * out.width + x) * 4 + c] = row[x * 3 + c];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// Decodes the PNG textures on first use and shares the result among all tests, so each run pays
// for decoding once. A file that fails to decode is left out of the map, which is how the
// packed-file test notices it.
const std::map<std::string, Image>& Pngs() {
  static const std::map<std::string, Image> images = [] {
    std::map<std::string, Image> m;
    for (int id = 0; id < K_MAX_TEXTURES; ++id) {
      const char* path = TexturePath(id);
      // Ids without a path are gaps in the list; JPEG files are decoded separately.
      if (!path || std::string(path).ends_with(".jpg")) continue;
      Image img;
      if (DecodePng(Slurp(path), img)) m[path] = std::move(img);
    }
    return m;
  }();
  return images;
}

// A texture that did not decode comes back as a 0x0 image, so callers assert a size before reading
// its pixels. The id must have a path, since the lookup builds a string from it.
const Image& Png(int id) {
  static const Image empty;
  auto it = Pngs().find(TexturePath(id));
  return it == Pngs().end() ? empty : it->second;
}

// The least size each texture's rectangles and grids need.
struct MinSize {
  int id, width, height;
};
// Looked up by id, so the order of rows does not matter. An id missing here must be at least
// 1000x1000, and a row of 1x1 asks only that the texture loads.
const MinSize kMinSizes[] = {
    {1, 1000, 1000}, {2, 1000, 1000}, {3, 1000, 1000}, {4, 1000, 1000}, {5, 1000, 1000},
    {6, 1000, 1000}, {7, 1000, 1000}, {8, 1000, 1000}, {9, 1, 1},       {10, 1000, 700},
    {11, 1000, 1000}, {12, 1000, 1000}, {13, 1000, 1000}, {49, 876, 1020}, {51, 990, 990},
    {60, 38, 794},   {61, 1000, 711}, {62, 1000, 600}, {63, 800, 1010}, {64, 400, 300},
    {65, 495, 495},  {67, 400, 100},  {68, 350, 400},  {69, 1024, 1024}, {70, 930, 1015},
    {71, 1023, 765}, {72, 1012, 975}, {73, 1024, 1020}, {74, 1, 1},     {75, 1024, 160},
    {76, 994, 630},  {77, 1000, 1000}, {78, 1000, 900}, {79, 250, 150},  {80, 400, 300},
    {97, 800, 1000}, {14, 400, 310}, {15, 400, 310}, {16, 400, 310}, {17, 400, 310},
    {18, 400, 310}, {19, 400, 310}, {20, 400, 310}, {21, 400, 310}, {22, 400, 310},
};

using BakedTextureTest = HeadlessEngine;

}  // namespace

TEST_F(BakedTextureTest, EveryTextureOfTheResourceListLoadsThroughTheGameLoaders) {
  K_ResourceManager res(hge);
  std::map<int, MinSize> minima;
  for (const MinSize& m : kMinSizes) minima[m.id] = m;
  int count = 0;
  for (int id = 0; id < K_MAX_TEXTURES; ++id) {
    const char* path = TexturePath(id);
    if (!path) continue;
    ++count;
    SCOPED_TRACE(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    if (TextureLoadKind(id) == K_TEXTURE_PACKED)
      res.LoadPackedTexture(id, path, true);
    else
      res.LoadTexture(id, path, true);
    const HTEXTURE tex = res.GetTexture(id);
    ASSERT_NE(tex, 0u);
    const int w = hge->Texture_GetWidth(tex, true), h = hge->Texture_GetHeight(tex, true);
    auto it = minima.find(id);
    // The town sheets 25-48 are baked to the extent of their cells, which baked_town_test
    // checks against every cell the town map cuts from them.
    const bool townSheet = id >= TEX_TILE_25 && id <= TEX_TILE_48;
    const MinSize need = it != minima.end() ? it->second
                         : townSheet        ? MinSize{id, 1, 1}
                                            : MinSize{id, 1000, 1000};
    EXPECT_GE(w, need.width);
    EXPECT_GE(h, need.height);
  }
  EXPECT_EQ(count, 72);
}

TEST(BakedTextures, PackedFilesCarryTheMarkerAndTheRestOfThePngUnchanged) {
  int packed = 0;
  for (int id = 0; id < K_MAX_TEXTURES; ++id) {
    const char* path = TexturePath(id);
    if (!path || !std::string(path).ends_with(".kelp")) continue;
    SCOPED_TRACE(path);
    const std::string bytes = Slurp(path);
    // Makes sure the twelfth to fifteenth offsets exist before they are cut out below.
    ASSERT_GT(bytes.size(), 16u);
    EXPECT_EQ(bytes[0], '1');
    // A PNG opens with an eight-byte signature and the four-byte length of its first chunk, so the
    // chunk's type sits at offset 12, just past the rewritten bytes.
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");  // the loader restores only bytes 0..11
    EXPECT_TRUE(Pngs().count(path)) << "does not decode once unpacked";
    ++packed;
  }
  EXPECT_EQ(packed, 61);
  // The level-lost picture is a JPEG read by the packed loader: it must not start with '1'.
  EXPECT_EQ(static_cast<unsigned char>(Slurp("source/gui/loose.jpg")[0]), 0xFF);
}

TEST(BakedTextures, JpegPicturesAreBaselineOpaqueAndOfTheirSizes) {
  struct Pic {
    std::string path;
    int width, height;
    // When true the size must match to the pixel; otherwise width and height give only the
    // proportions.
    bool exact;
  };
  std::vector<Pic> pics;
  for (int id = 14; id <= 22; ++id) pics.push_back({"source/tiles/" + std::to_string(id) + ".jpg", 800, 620, false});
  pics.push_back({"source/tiles/clouds.jpg", 1024, 256, false});
  pics.push_back({"source/gui/loose.jpg", 800, 600, false});
  for (int n = 1; n <= 5; ++n) pics.push_back({"source/gui/Splash" + std::to_string(n) + ".jpg", 800, 600, false});
  for (int n = 1; n <= 6; ++n) pics.push_back({"source/story/frame" + std::to_string(n) + ".jpg", 1024, 1024, true});
  for (int n = 1; n <= 10; ++n) pics.push_back({"source/story/end" + std::to_string(n) + ".jpg", 1024, 1024, true});
  for (const Pic& p : pics) {
    SCOPED_TRACE(p.path);
    Image img;
    bool baseline = false;
    ASSERT_TRUE(DecodeJpeg(Slurp(p.path), img, baseline));
    EXPECT_TRUE(baseline);
    // Story pictures are cut as (0,0,1024,1024) texels; the others keep their aspect ratio.
    if (p.exact) {
      EXPECT_EQ(img.width, p.width);
      EXPECT_EQ(img.height, p.height);
    } else {
      // Cross-multiplying compares the proportions in whole numbers, without rounding. A 400x310
      // picture passes for 800x620, as 400 * 620 and 310 * 800 are both 248000.
      EXPECT_EQ(img.width * p.height, img.height * p.width);
    }
  }
}

TEST(BakedTextures, CloudStripRepeatsAfterItsScrollJump) {
  // The strip scrolls and jumps back by about 711 texels: columns 711.. must match 0...
  Image img;
  bool baseline = false;
  ASSERT_TRUE(DecodeJpeg(Slurp("source/tiles/clouds.jpg"), img, baseline));
  // With this width 1024 - 711 = 313 columns have a counterpart one period to the right.
  ASSERT_EQ(img.width, 1024);
  const int period = 711;
  double diff = 0;
  int n = 0;
  // Every fourth row and third column are enough for an average and keep the test quick.
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x + period < img.width; x += 3) {
      for (int c = 0; c < 3; ++c) diff += std::abs(img.At(x, y)[c] - img.At(x + period, y)[c]);
      n += 3;
    }
  // The mean difference per colour channel, out of 255. It cannot be required to be zero, because
  // JPEG compression alters the two copies differently.
  EXPECT_LT(diff / n, 6.0);
}

TEST(BakedTextures, UsedCellsHoldArtAndCellBordersStayClear) {
  // Every frame the game plays has art; a 2-px border inside every bird cell is transparent
  // so filtered neighbours never bleed into each other.
  for (int id = 1; id <= 8; ++id) {
    const Image& img = Png(id);
    // Stops at a sheet that did not decode, since reading pixels of an empty image would run out
    // of bounds.
    ASSERT_GE(img.width, 1000) << id;
    for (int f = 0; f <= 68; ++f) {
      // Ten cells to a row: frame 68, the last, lies at (800, 600).
      const int x = 100 * (f % 10), y = 100 * (f / 10);
      EXPECT_GT(img.Covered(x, y, 100, 100, 128), 600) << "sheet " << id << " frame " << f;
      // The four strips overlap in the corners, which are counted twice; that does no harm, as the
      // sum must be zero.
      EXPECT_EQ(img.Covered(x, y, 100, 2) + img.Covered(x, y + 98, 100, 2) +
                    img.Covered(x, y, 2, 100) + img.Covered(x + 98, y, 2, 100),
                0)
          << "sheet " << id << " frame " << f;
    }
    // Large bird strip on sheets 2-6 (x offset 1), egg on 1, nothing on 7 and 8.
    for (int f = 0; f < 12; ++f) {
      // The large cells start at y 700, right under the seven rows of small ones, six to a row.
      // Large frame 7 lies at (151, 850).
      const int x = 150 * (f % 6) + 1, y = 700 + 150 * (f / 6);
      if (id >= 2 && id <= 6) {
        EXPECT_GT(img.Covered(x, y, 150, 150, 128), 2000) << "sheet " << id << " large " << f;
      }
    }
    if (id == 1) {
      EXPECT_GT(img.Covered(0, 700, 100, 100, 128), 600);  // the standing egg
    }
    if (id >= 7) {
      // The floor is 0 here, so even a faint leftover in the lower band fails.
      EXPECT_EQ(img.Covered(0, 700, 1000, 300), 0);
    }
  }
  struct Cell {
    int id, x, y, w, h;
  };
  const Cell used[] = {
      {77, 0, 0, 100, 100},   {77, 300, 5, 100, 95},  {77, 0, 600, 100, 100}, {77, 900, 900, 100, 100},
      {78, 0, 0, 100, 100},   {78, 0, 300, 100, 100}, {78, 0, 600, 100, 100}, {75, 0, 0, 32, 32},
      {75, 480, 128, 32, 32}, {79, 200, 100, 50, 50}, {65, 330, 0, 165, 165}, {65, 0, 330, 165, 165},
      {68, 300, 350, 50, 50}, {61, 0, 0, 200, 100},   {61, 600, 400, 200, 100}, {61, 200, 500, 200, 100},
      {61, 210, 700, 22, 11}, {62, 0, 0, 200, 200},   {62, 600, 400, 200, 200}, {60, 0, 750, 38, 44},
      {10, 900, 600, 100, 100}, {51, 0, 0, 330, 330}, {51, 0, 660, 330, 330},  {49, 600, 900, 126, 120},
      {49, 750, 150, 126, 120}, {97, 0, 400, 800, 600}, {97, 0, 350, 400, 50}, {72, 890, 200, 65, 65},
      {72, 520, 882, 341, 53}, {72, 455, 285, 490, 400}, {63, 595, 210, 160, 600}, {69, 0, 519, 735, 505},
      {70, 680, 0, 250, 800}, {71, 652, 477, 350, 288}, {73, 0, 280, 1024, 740}, {76, 898, 285, 96, 205},
  };
  // Asks for more than a twentieth of the cell at alpha above 64. A 100x100 cell needs over 500
  // such pixels; the 22x11 one has 242 / 20 = 12 and so needs at least 13.
  for (const Cell& c : used)
    EXPECT_GT(Png(c.id).Covered(c.x, c.y, c.w, c.h, 64), c.w * c.h / 20)
        << "texture " << c.id << " at " << c.x << "," << c.y;
  // These must hold not even a faint pixel. The frame numbers follow from the grids: frame 25 with
  // five 200x100 cells to a row is at (0, 500), and frame 7 with three 330x330 cells to a row is
  // at (330, 660).
  const Cell clear[] = {
      {61, 0, 500, 200, 100},    // launcher flash frame 25: drawn at rest
      {51, 330, 660, 330, 330},  // town-hall frame 7
      {72, 395, 885, 5, 91},     // where the bought-hover frame meets the halo
      {71, 652, 32, 338, 318},   // the photo window of the card frame
      {65, 330, 330, 165, 165},  // the unused symbol cell
  };
  for (const Cell& c : clear)
    EXPECT_EQ(Png(c.id).Covered(c.x, c.y, c.w, c.h), 0) << "texture " << c.id << " at " << c.x
                                                         << "," << c.y;
}

TEST(BakedTextures, TintedArtIsWhiteAndTransparentPixelsCarryBledColour) {
  // The game multiplies the bonus symbols and the aim beam by a colour: they must be grey.
  auto grey = [](const Image& img, int x0, int y0, int w, int h) {
    int off = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const unsigned char* p = img.At(x, y);
        // Pixels with alpha of 16 or less are ignored. Neighbouring channels may differ by 8, so
        // (200, 205, 199) passes with differences of 5 and 6. Red stands for brightness, since the
        // others are close to it: multiplying by a colour only darkens, so dark art would swallow
        // the tint.
        if (p[3] > 16 && (std::abs(p[0] - p[1]) > 8 || std::abs(p[1] - p[2]) > 8 || p[0] < 150)) ++off;
      }
    return off;
  };
  EXPECT_EQ(grey(Png(65), 0, 0, 495, 495), 0);
  EXPECT_EQ(grey(Png(63), 595, 210, 160, 600), 0);
  // Transparent pixels touching the yellow bird keep a colour close to it, not black.
  const Image& bird = Png(1);
  int dark = 0, edges = 0;
  // Stays one pixel inside the first cell, so that x + 1 never reaches the next frame.
  for (int y = 1; y < 99; ++y)
    for (int x = 1; x < 99; ++x) {
      // Keeps only fully transparent pixels whose right neighbour is visible, that is, the outline
      // seen from the left. Texture filtering blends exactly these into the visible edge, where
      // black would show as a dark fringe.
      if (bird.Alpha(x, y) != 0 || bird.Alpha(x + 1, y) == 0) continue;
      ++edges;
      const unsigned char* p = bird.At(x, y);
      dark += p[0] + p[1] + p[2] < 60;
    }
  // Without enough edge pixels the share tested below would mean nothing.
  EXPECT_GT(edges, 20);
  // Fewer than a quarter of the edge pixels may be nearly black.
  EXPECT_LT(dark * 4, edges);
}

TEST(BakedTextures, TownBackdropIsClearAboveTheHorizonAndOpaqueBelow) {
  const Image& back = Png(TEX_BACK);
  ASSERT_EQ(back.width * 3, back.height * 4);
  // Heights are given for a scene 600 high and scaled to the picture: one 1200 high has its
  // horizon at 280 and its ground at 290.
  const int horizon = back.height * 140 / 600, ground = back.height * 145 / 600;
  // Only the upper half of the sky is checked, and only for nearly opaque pixels, so soft art is
  // allowed there.
  EXPECT_EQ(back.Covered(0, 0, back.width, horizon / 2, 250), 0);
  // A floor of 254 counts only alpha 255, and the count must equal the whole area: one translucent
  // pixel fails.
  EXPECT_EQ(back.Covered(0, ground, back.width, back.height - ground, 254),
            back.width * (back.height - ground));
}

TEST(BakedTextures, WindowIconIsASmallPng) {
  Image icon;
  ASSERT_TRUE(DecodePng(Slurp("source/gui/icon.png"), icon));
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  EXPECT_GT(icon.Covered(0, 0, 64, 64, 128), 1000);
}

TEST(BakedTextures, TownSheetsHoldEveryUpgradeOnItsOwnGridWithoutOverlap) {
  struct Box {
    int sheet, x, y, w, h;
  };
  std::vector<Box> boxes;
  // One slot more than there are upgrades, so that numbers 1 to 35 index it directly.
  std::vector<int> seen(36, 0);
  for (const auto& u : town_sheets::kUpgrades) {
    SCOPED_TRACE("upgrade " + std::to_string(u.upgrade));
    // The range is asserted before the number is used as an index.
    ASSERT_GE(u.upgrade, 1);
    ASSERT_LE(u.upgrade, 35);
    ++seen[u.upgrade];
    ASSERT_GE(u.sheet, 23);
    ASSERT_LE(u.sheet, 48);
    // Must hold before the division and remainder by the column count below.
    ASSERT_GT(u.columns, 0);
    EXPECT_LT(u.frame, u.columns * u.rows);
    // Frames fill the grid row by row: with three columns, frame 4 is in column 1 of row 1.
    const Box b{u.sheet, u.w * (u.frame % u.columns), u.h * (u.frame / u.columns), u.w, u.h};
    const Image& img = Png(u.sheet);
    ASSERT_LE(b.x + b.w, img.width);
    ASSERT_LE(b.y + b.h, img.height);
    // Comparing with earlier boxes only tests each pair once. The comparisons are strict, so cells
    // that merely share an edge do not overlap.
    for (const Box& o : boxes)
      EXPECT_FALSE(o.sheet == b.sheet && b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h &&
                   o.y < b.y + b.h)
          << "overlaps another building on sheet " << b.sheet;
    boxes.push_back(b);
    // The building rises from its cell's bottom edge while it is built: art must reach it.
    EXPECT_GT(img.Covered(b.x, b.y, b.w, b.h, 128), b.w * b.h / 10);
    // Looks at ten rows that end two pixels above the cell's bottom, so a thin clear margin there
    // is allowed.
    EXPECT_GT(img.Covered(b.x, b.y + b.h - 12, b.w, 10, 128), 0);
  }
  // Catches both an upgrade without a building and one listed twice.
  for (int g = 1; g <= 35; ++g) EXPECT_EQ(seen[g], 1) << "upgrade " << g;
  for (const auto& run : town_sheets::kPieces) {
    const Image& img = Png(run.sheet);
    // A run may begin in the middle of a sheet, so frames count from its first one while cells are
    // still numbered from the sheet's corner.
    for (int f = run.first; f < run.first + run.count; ++f) {
      const int x = run.w * (f % run.columns), y = run.h * (f / run.columns);
      ASSERT_LE(x + run.w, img.width);
      ASSERT_LE(y + run.h, img.height);
      EXPECT_GT(img.Covered(x, y, run.w, run.h, 64), 0) << run.what << " frame " << f;
    }
  }
}

TEST(BakedTextures, DecorationSheetsMatchTheirCatalogue) {
  for (int sheet = 10; sheet <= 13; ++sheet) {
    const Image& img = Png(sheet);
    ASSERT_GE(img.width, 1000);
    for (int tile = 0; tile < 100; ++tile) {
      const int x = 100 * (tile % 10), y = 100 * (tile / 10);
      const int covered = img.Covered(x, y, 100, 100, 64);
      // The catalogue and the picture are held to each other both ways: a listed tile must have
      // art, and an unlisted cell must have none.
      if (tiles::FindTileRow(sheet, tile)) {
        EXPECT_GT(covered, 300) << "sheet " << sheet << " tile " << tile;
        // Rotated and scaled freely: the cell border stays clear.
        EXPECT_EQ(img.Covered(x, y, 100, 3) + img.Covered(x, y + 97, 100, 3) +
                      img.Covered(x, y, 3, 100) + img.Covered(x + 97, y, 3, 100),
                  0)
            << "sheet " << sheet << " tile " << tile;
      } else {
        EXPECT_EQ(covered, 0) << "sheet " << sheet << " tile " << tile;
      }
    }
  }
  // Each scene picks one tile from each of the four sheets, and every pick must be in the
  // catalogue.
  for (const auto& b : tiles::kBackgrounds) {
    EXPECT_TRUE(tiles::FindTileRow(10, b.pathRow)) << b.scene;
    EXPECT_TRUE(tiles::FindTileRow(11, b.bushRow)) << b.scene;
    EXPECT_TRUE(tiles::FindTileRow(12, b.rockRow)) << b.scene;
    EXPECT_TRUE(tiles::FindTileRow(13, b.coverRow)) << b.scene;
  }
}
