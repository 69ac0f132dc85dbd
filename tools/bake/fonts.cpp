// The game's four bitmap fonts: glyphs rendered with FreeType from the DejaVu faces onto one
// PNG page per font, and the ".fnt" text file that maps each character to its rectangle.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bake.h"

namespace {

const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FontSpec {
  const char* name;  // file stem of the .fnt and its page
  const char* face;  // DejaVu file
  int pixelSize;
  int outline;             // dark border in pixels, 0 for none
  uint32_t fillTop;        // RGB at the top of the line
  uint32_t fillBottom;     // RGB at the bottom of the line
  uint32_t outlineColour;  // RGB of the border
  int pageWidth;
};

// Fonts 0 and 2 are tinted by the game, so they are plain white; 1 and 3 carry their colours.
const FontSpec kFonts[] = {
    {"buttons", "DejaVuSans-Bold.ttf", 29, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 512},
    {"gold", "DejaVuSerif-Bold.ttf", 29, 2, 0xFFF3B0, 0xE09A1C, 0x4A2A08, 512},
    {"text", "DejaVuSans-Bold.ttf", 32, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 512},
    {"jellibelli_80", "DejaVuSans-Bold.ttf", 60, 4, 0xFFE15A, 0xFF7A12, 0x3C1A06, 1024},
};

// Every printable Latin-1 character: ASCII for the texts, the Latin-1 letters that player
// names may hold, and the signs between (so a text may use any character the table allows).
std::vector<int> CharacterSet() {
  std::vector<int> codes;
  for (int c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (int c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
  return codes;
}

// A grey coverage image placed relative to the pen origin (top is above the baseline).
struct Coverage {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> pixels;
  int At(int x, int y) const {  // x, y relative to the origin, y growing upwards
    int col = x - left, row = top - y;
    if (col < 0 || row < 0 || col >= width || row >= rows) return 0;
    return pixels[static_cast<size_t>(row) * width + col];
  }
};

struct Glyph {
  int code = 0;
  int advance = 0;
  Coverage fill, border;
  int x0 = 0, x1 = 0;    // horizontal extent relative to the origin
  int top = 0, bottom = 0;  // vertical extent (top above the baseline, bottom below)
  int pageX = 0, pageY = 0;
};

struct FtLibrary {
  FT_Library lib = nullptr;
  FtLibrary() { FT_Init_FreeType(&lib); }
  ~FtLibrary() { FT_Done_FreeType(lib); }
};

bool Rasterise(FT_Glyph glyph, Coverage& out) {
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) return false;
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bm = bitmapGlyph->bitmap;
  out.left = bitmapGlyph->left;
  out.top = bitmapGlyph->top;
  out.width = static_cast<int>(bm.width);
  out.rows = static_cast<int>(bm.rows);
  out.pixels.assign(static_cast<size_t>(out.width) * out.rows, 0);
  for (int r = 0; r < out.rows; ++r) {
    for (int c = 0; c < out.width; ++c) {
      out.pixels[static_cast<size_t>(r) * out.width + c] = bm.buffer[r * bm.pitch + c];
    }
  }
  FT_Done_Glyph(glyph);
  return true;
}

bool RenderGlyphs(const FontSpec& style, std::vector<Glyph>& glyphs) {
  FtLibrary ft;
  FT_Face face = nullptr;
  std::string path = std::string(kFontDir) + style.face;
  if (!ft.lib || FT_New_Face(ft.lib, path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "bake: cannot open font %s\n", path.c_str());
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));
  FT_Stroker stroker = nullptr;
  if (style.outline > 0) {
    FT_Stroker_New(ft.lib, &stroker);
    FT_Stroker_Set(stroker, style.outline * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
  }
  bool ok = true;
  for (int code : CharacterSet()) {
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (code == 0xAD) index = FT_Get_Char_Index(face, '-');  // the soft hyphen shows as one
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
      std::fprintf(stderr, "bake: %s lacks character 0x%02X\n", style.face, code);
      ok = false;
      continue;
    }
    Glyph g;
    g.code = code;
    // The outline widens every letter, so it also widens the step to the next one.
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6) + style.outline;
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
      ok = false;
      continue;
    }
    if (stroker) {
      FT_Glyph ring = nullptr;
      FT_Glyph_Copy(shape, &ring);
      if (FT_Glyph_StrokeBorder(&ring, stroker, 0, 1) == 0) {
        Rasterise(ring, g.border);
      } else {
        FT_Done_Glyph(ring);
      }
    }
    Rasterise(shape, g.fill);
    glyphs.push_back(std::move(g));
  }
  if (stroker) FT_Stroker_Done(stroker);
  FT_Done_Face(face);
  return ok;
}

// Shifts every glyph right by half the outline so the border starts at the pen position,
// and measures the ink box with a one-pixel clear margin inside the cell.
void Measure(const FontSpec& style, std::vector<Glyph>& glyphs, int& ascent, int& descent) {
  ascent = descent = 0;
  for (Glyph& g : glyphs) {
    int shift = style.outline / 2;
    g.fill.left += shift;
    g.border.left += shift;
    bool ink = false;
    int x0 = 0, x1 = 0, top = 0, bottom = 0;
    for (const Coverage* c : {&g.fill, &g.border}) {
      if (c->width == 0 || c->rows == 0) continue;
      if (!ink) {
        x0 = c->left;
        x1 = c->left + c->width;
        top = c->top;
        bottom = c->rows - c->top;
        ink = true;
      } else {
        x0 = std::min(x0, c->left);
        x1 = std::max(x1, c->left + c->width);
        top = std::max(top, c->top);
        bottom = std::max(bottom, c->rows - c->top);
      }
    }
    if (ink) {
      g.x0 = x0 - 1;
      g.x1 = x1 + 1;
    } else {
      // Blank characters (the space) are a clear cell as wide as their step.
      g.x0 = 0;
      g.x1 = std::max(1, g.advance);
    }
    ascent = std::max(ascent, top + 1);
    descent = std::max(descent, bottom + 1);
  }
}

uint32_t Lerp(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<uint32_t>(ca + (cb - ca) * t + 0.5) << shift;
  }
  return out;
}

// libpng reports errors by longjmp; this frame holds nothing that the jump could clobber.
bool WriteRows(png_structp png, png_infop info, std::FILE* f, int width, int height,
               const uint8_t* rgba) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * width * 4);
  png_write_end(png, nullptr);
  return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && WriteRows(png, info, f, width, height, rgba.data());
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 && ok;
}

// How a character is named on its "Char=" line: letters and digits in quotes, everything else
// (blank, punctuation, Latin-1) as two hex digits, which no reader can mistake.
std::string CharName(int code) {
  char buf[8];
  bool plain = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
               (code >= 'a' && code <= 'z');
  if (plain) {
    std::snprintf(buf, sizeof buf, "\"%c\"", static_cast<char>(code));
  } else {
    std::snprintf(buf, sizeof buf, "%02X", code);
  }
  return buf;
}

bool BakeFont(const BakeContext& ctx, const FontSpec& style) {
  std::vector<Glyph> glyphs;
  if (!RenderGlyphs(style, glyphs)) return false;
  int ascent = 0, descent = 0;
  Measure(style, glyphs, ascent, descent);
  const int lineHeight = ascent + descent;
  const int gap = 2;  // clear pixels between cells, so filtering never bleeds in a neighbour

  // Shelf packing in character order; every cell has the line's full height.
  int x = gap, y = gap;
  for (Glyph& g : glyphs) {
    int w = g.x1 - g.x0;
    if (x + w + gap > style.pageWidth) {
      x = gap;
      y += lineHeight + gap;
    }
    g.pageX = x;
    g.pageY = y;
    x += w + gap;
  }
  int used = y + lineHeight + gap;
  int pageHeight = 16;
  while (pageHeight < used) pageHeight *= 2;

  // Clear pixels carry the border (or fill) colour, so scaled glyphs get no dark fringe.
  uint32_t clearRgb = style.outline > 0 ? style.outlineColour : style.fillTop;
  std::vector<uint8_t> page(static_cast<size_t>(style.pageWidth) * pageHeight * 4);
  for (size_t i = 0; i < page.size(); i += 4) {
    page[i] = (clearRgb >> 16) & 0xFF;
    page[i + 1] = (clearRgb >> 8) & 0xFF;
    page[i + 2] = clearRgb & 0xFF;
    page[i + 3] = 0;
  }
  for (const Glyph& g : glyphs) {
    int w = g.x1 - g.x0;
    for (int row = 0; row < lineHeight; ++row) {
      int gy = ascent - row;  // height above the baseline
      uint32_t fillRgb = Lerp(style.fillTop, style.fillBottom,
                              static_cast<double>(row) / std::max(1, lineHeight - 1));
      for (int col = 0; col < w; ++col) {
        int gx = g.x0 + col;
        double fa = g.fill.At(gx, gy) / 255.0;
        double ba = g.border.At(gx, gy) / 255.0;
        double alpha = fa + ba * (1 - fa);
        if (alpha <= 0) continue;
        uint8_t* px = &page[(static_cast<size_t>(g.pageY + row) * style.pageWidth + g.pageX + col) * 4];
        for (int ch = 0; ch < 3; ++ch) {
          int shift = 16 - 8 * ch;
          double fc = (fillRgb >> shift) & 0xFF, bc = (style.outlineColour >> shift) & 0xFF;
          px[ch] = static_cast<uint8_t>((fc * fa + bc * ba * (1 - fa)) / alpha + 0.5);
        }
        px[3] = static_cast<uint8_t>(alpha * 255 + 0.5);
      }
    }
  }

  std::string pageName = std::string(style.name) + ".png";
  if (!WritePng(BakePath(ctx, "fonts/" + pageName), style.pageWidth, pageHeight, page)) {
    std::fprintf(stderr, "bake: cannot write font page %s\n", pageName.c_str());
    return false;
  }
  std::string fntPath = BakePath(ctx, std::string("fonts/") + style.name + ".fnt");
  std::FILE* f = std::fopen(fntPath.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "[HGEFONT]\n\nBitmap=%s\n\n", pageName.c_str());
  for (const Glyph& g : glyphs) {
    int w = g.x1 - g.x0;
    std::fprintf(f, "Char=%s,%d,%d,%d,%d,%d,%d\n", CharName(g.code).c_str(), g.pageX, g.pageY,
                 w, lineHeight, g.x0, g.advance - g.x1);
  }
  return std::fclose(f) == 0;
}

}  // namespace

bool BakeFonts(const BakeContext& ctx) {
  bool ok = true;
  for (const FontSpec& style : kFonts) ok = BakeFont(ctx, style) && ok;
  return ok;
}
