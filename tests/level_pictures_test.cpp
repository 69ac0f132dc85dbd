// Draws every baked level as the player first sees it (background, decorations, cage) into
// level_pictures/level<N>.png under the build folder, and a second picture with the path, its
// start and end, and the hidden (blue) and blocked (red) cells drawn over it
// (level<N>_path.png); then lays all of them out, numbered, on two contact sheets
// (contact_sheet.png as the player sees them, contact_sheet_paths.png with the overlays), so
// the whole set can be looked at at once. Also checks that the trail really shows: along the path the picture must
// differ from the bare background.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/k_level_data.h"
#include "support/level_paths.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Read position over a buffer that the caller owns; the vector must stay alive and unchanged until
// cairo has finished reading the stream.
struct Bytes {
  const std::vector<unsigned char>* data;
  size_t pos;
};

// Hands cairo the next `length` bytes, all or nothing. A request past the end copies nothing and
// reports a read error, so a cut-off file fails to decode.
cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* b = static_cast<Bytes*>(closure);
  if (b->pos + length > b->data->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, b->data->data() + b->pos, length);
  b->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// A packed texture is a PNG whose first 12 bytes were replaced by a block starting with "1".
Surface LoadKelp(const std::string& path) {
  // A file that cannot be opened leaves `data` empty; the first read then fails and the caller
  // gets a null surface.
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Data with any other first byte goes to the decoder unchanged, so a plain PNG loads too. The
  // size test comes first because an empty vector has no first byte to look at.
  if (data.size() >= 12 && data[0] == '1') {
    const unsigned char sig[12] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D};
    std::memcpy(data.data(), sig, sizeof sig);
  }
  Bytes b{&data, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBytes, &b);
  // On failure cairo returns an error surface, not a null pointer. It is released and turned into
  // null here, so the drawing code needs just a null test.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return Surface(nullptr, cairo_surface_destroy);
  }
  return Surface(s, cairo_surface_destroy);
}

Surface LoadJpeg(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (raw == nullptr) return Surface(nullptr, cairo_surface_destroy);
  // ARGB8888 keeps each pixel in one 32-bit word with the colours where cairo's RGB24 expects
  // them, so rows can be copied without touching single pixels.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, argb->w, argb->h);
  cairo_surface_flush(s);
  // Copied row by row because the two libraries may pad their rows differently; `pitch` and the
  // stride need not be equal.
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s),
                static_cast<unsigned char*>(argb->pixels) + y * argb->pitch, argb->w * 4);
  }
  // Cairo has to be told that the pixels were written behind its back, just as the flush above has
  // to come before the write.
  cairo_surface_mark_dirty(s);
  SDL_FreeSurface(argb);
  return Surface(s, cairo_surface_destroy);
}

// Loads each sheet at its first use and keeps it for the whole run. The pointers handed out are
// borrowed and last as long as this object.
class Art {
 public:
  cairo_surface_t* Sheet(int id) {
    auto it = sheets_.find(id);
    if (it == sheets_.end()) {
      const std::string path = id >= 14 && id <= 22 ? "source/tiles/" + std::to_string(id) + ".jpg"
                               : id == 62           ? std::string("source/objs/obj_2.kelp")
                                                    : "source/tiles/" + std::to_string(id) + ".kelp";
      // A failed load is stored as null as well, so a missing file is tried once and not again for
      // every level.
      it = sheets_.emplace(id, id >= 14 && id <= 22 ? LoadJpeg(path) : LoadKelp(path)).first;
    }
    return it->second.get();
  }

 private:
  std::map<int, Surface> sheets_;
};

void DrawBackground(cairo_t* cr, Art& art, int id) {
  if (cairo_surface_t* bg = art.Sheet(id)) {
    cairo_save(cr);
    // The background quad is 800x620 over the field.
    cairo_scale(cr, 800.0 / cairo_image_surface_get_width(bg), 620.0 / cairo_image_surface_get_height(bg));
    cairo_set_source_surface(cr, bg, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    cairo_set_source_rgb(cr, 0.4, 0.6, 0.3);
    cairo_paint(cr);
  }
}

void DrawDecoration(cairo_t* cr, Art& art, const K_LevelDecoration& d) {
  cairo_surface_t* sheet = art.Sheet(d.texture);
  if (sheet == nullptr) return;
  cairo_save(cr);
  // Cairo applies the last transform to the points first: the tile is scaled along its own axes,
  // then rotated, then moved to (x, y). Another order would shear or displace it.
  cairo_translate(cr, d.x, d.y);  // the game turns decorations about their top-left corner
  cairo_rotate(cr, d.rotation * M_PI / 180);
  cairo_scale(cr, d.scaleX, d.scaleY);
  // The clip keeps the neighbouring tiles of the sheet out of the picture; the restore at the end
  // lifts it again.
  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_clip(cr);
  // Tiles are numbered ten to a row. Tile 23 is column 3, row 2, so the sheet is shifted by (-300,
  // -200) to bring it under the clip.
  cairo_set_source_surface(cr, sheet, -100.0 * (d.tile % 10), -100.0 * (d.tile / 10));
  cairo_paint(cr);
  cairo_restore(cr);
}

void DrawCage(cairo_t* cr, Art& art, const K_LevelCage& c) {
  cairo_surface_t* sheet = art.Sheet(62);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // The 200x200 picture is centred on the cage's point and halved, so a scale of 1 covers 100x100
  // px. A negative scaleX mirrors it about that point.
  cairo_scale(cr, c.scaleX * 0.5, c.scaleY * 0.5);
  if (sheet != nullptr) {
    cairo_rectangle(cr, -100, -100, 200, 200);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet, -100, -100);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

uint32_t Pixel(cairo_surface_t* s, float x, float y) {
  // Path points may lie outside the field; they read the nearest edge pixel. The surface must be
  // at least 800x600.
  const int px = std::clamp(static_cast<int>(x), 0, 799), py = std::clamp(static_cast<int>(y), 0, 599);
  cairo_surface_flush(s);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                     py * cairo_image_surface_get_stride(s))[px];
}

// Sum of the differences of the three colour bytes, 0 to 765. The top byte is left out because
// RGB24 does not use it. 0x102030 against 0x102058 gives 40.
int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8)
    d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return d;
}

// Thumbnails of 200x150, eleven to a row, each with its level number in the corner.
class ContactSheet {
 public:
  static constexpr int kColumns = 11, kWidth = 200, kHeight = 150;
  // The row count is rounded up: 122 pictures need (122 + 10) / 11 = 12 rows, a sheet of 2200x1800
  // px.
  explicit ContactSheet(int count)
      : sheet_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kWidth,
                                          (count + kColumns - 1) / kColumns * kHeight),
               cairo_surface_destroy) {}
  void Add(int number, cairo_surface_t* picture) {
    // Numbers start at 1. Number 13 becomes index 12, which is column 1, row 1, drawn at (200,
    // 150).
    const int at = number - 1;
    cairo_t* cr = cairo_create(sheet_.get());
    cairo_translate(cr, (at % kColumns) * kWidth, (at / kColumns) * kHeight);
    cairo_save(cr);
    cairo_scale(cr, kWidth / 800.0, kHeight / 600.0);
    // The picture is painted at once, so later drawing on the same surface does not change this
    // thumbnail.
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The half-pixel offset puts the 1-px line on whole pixels; on whole coordinates it would blur
    // over two.
    cairo_rectangle(cr, 0.5, 0.5, kWidth - 1, kHeight - 1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2, 2, 34, 20);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, 5, 18);
    cairo_show_text(cr, std::to_string(number).c_str());
    cairo_destroy(cr);
  }
  bool Save(const std::filesystem::path& file) {
    cairo_surface_flush(sheet_.get());
    return cairo_surface_write_to_png(sheet_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  Surface sheet_;
};

TEST(LevelPictures, EveryLevelIsDrawnAndItsPathShows) {
  // Just JPEG support is required of SDL_image, since the packed PNG sheets are decoded by cairo.
  ASSERT_EQ(IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG) & IMG_INIT_JPG, IMG_INIT_JPG);
  const std::filesystem::path out = "level_pictures";
  std::filesystem::create_directories(out);
  Art art;
  // Without these two sheets the pictures are still drawn, with a flat colour for a missing
  // background, but the trail check is skipped.
  const bool haveArt = art.Sheet(10) != nullptr && art.Sheet(14) != nullptr;
  ContactSheet sheet(122), pathSheet(122);
  for (int n = 1; n <= 122; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const bool variant = n % 15 == 0;
    K_LevelData d;
    const std::string file = "source/maps/level" + std::to_string(n) + ".kelplvl";
    ASSERT_TRUE(ReadLevelData(file.c_str(), variant ? K_LevelMode::Variant : K_LevelMode::Main, d));
    const auto runs = LevelRuns(d.segments, variant);

    // `bare` gets the background alone and `view` everything, so any difference between them comes
    // from the decorations or the cage.
    Surface bare(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600), cairo_surface_destroy);
    Surface view(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600), cairo_surface_destroy);
    cairo_t* crBare = cairo_create(bare.get());
    DrawBackground(crBare, art, d.background);
    cairo_destroy(crBare);
    cairo_t* cr = cairo_create(view.get());
    DrawBackground(cr, art, d.background);
    // Layers up to 0 go under the cage and higher ones over it, hence two passes over the same
    // list.
    for (const auto& deco : d.decorations)
      if (deco.layer <= 0) DrawDecoration(cr, art, deco);
    if (d.cage) DrawCage(cr, art, *d.cage);
    for (const auto& deco : d.decorations)
      if (deco.layer > 0) DrawDecoration(cr, art, deco);
    cairo_surface_flush(view.get());
    // The plain picture, its thumbnail and the trail check must all come before the overlay, which
    // is painted on this same surface and would itself count as a visible trail.
    ASSERT_EQ(cairo_surface_write_to_png(view.get(), (out / ("level" + std::to_string(n) + ".png")).c_str()),
              CAIRO_STATUS_SUCCESS);
    sheet.Add(n, view.get());

    if (haveArt) {
      int shown = 0, probes = 0;
      std::set<std::pair<int, int>> hidden;
      // Cells are 20 px squares: a path point at (130, 215) falls in column 6, row 10.
      for (const auto& c : d.cells)
        if (c.value == 3) hidden.insert({c.column, c.row});
      for (const auto& run : runs) {
        // Every 25th point is enough of a sample and keeps the check quick.
        for (size_t i = 0; i < run.size(); i += 25) {
          // Tunnels are meant to hide the path: their covers are checked by the validator.
          if (hidden.count({static_cast<int>(run[i].x) / 20, static_cast<int>(run[i].y) / 20})) continue;
          ++probes;
          if (ColourDistance(Pixel(view.get(), run[i].x, run[i].y), Pixel(bare.get(), run[i].x, run[i].y)) > 40) ++shown;
        }
      }
      // Whole-number arithmetic: 57 probes need 51 shown. A level with no probes passes, as 0 >=
      // 0.
      EXPECT_GE(shown, probes * 9 / 10) << "the trail hardly shows on its background";
    }

    // The designer's overlay: path, start (green), end (red), hidden and blocked cells.
    for (const auto& c : d.cells) {
      cairo_rectangle(cr, c.column * 20, c.row * 20, 20, 20);
      if (c.value == 3) cairo_set_source_rgba(cr, 0.2, 0.4, 1, 0.45); else cairo_set_source_rgba(cr, 1, 0.1, 0.1, 0.55);
      cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2);
    for (const auto& run : runs) {
      // An empty run has no first or last point to mark.
      if (run.empty()) continue;
      cairo_move_to(cr, run[0].x, run[0].y);
      for (const auto& p : run) cairo_line_to(cr, p.x, p.y);
      cairo_set_source_rgba(cr, 1, 0, 1, 0.8);
      cairo_stroke(cr);
      // The stroke has emptied the current path, so the circle starts afresh with no line leading
      // to it.
      cairo_arc(cr, run.front().x, run.front().y, 7, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0, 0.8, 0);
      cairo_fill(cr);
      cairo_arc(cr, run.back().x, run.back().y, 7, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.9, 0, 0);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 0, 560);
    cairo_line_to(cr, 800, 560);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(view.get(), (out / ("level" + std::to_string(n) + "_path.png")).c_str()),
              CAIRO_STATUS_SUCCESS);
    pathSheet.Add(n, view.get());
  }
  EXPECT_TRUE(sheet.Save(out / "contact_sheet.png"));
  EXPECT_TRUE(pathSheet.Save(out / "contact_sheet_paths.png"));
  IMG_Quit();
}

}  // namespace
