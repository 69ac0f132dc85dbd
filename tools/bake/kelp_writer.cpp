// PNG encoding of the baked textures and the packed ".kelp" form: the game's loader puts the PNG
// signature and the IHDR length back over the first 12 bytes, so everything from the IHDR type
// field on is the PNG unchanged.
#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "art_common.h"

namespace art {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

std::string EncodePng(const std::string& rgba, int width, int height) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) throw std::runtime_error("libpng: out of memory");
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng: encoding failed");
  }
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  // A fast level keeps the whole bake short; no time chunk, so the bytes never change.
  png_set_compression_level(png, 3);
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(rgba.data() +
                                                         static_cast<size_t>(y) * width * 4));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

void WritePng(const Canvas& canvas, const std::string& path) {
  WriteFile(path, EncodePng(StraightRgba(canvas), canvas.width(), canvas.height()));
}

void WriteKelp(const Canvas& canvas, const std::string& path) {
  std::string bytes = EncodePng(StraightRgba(canvas), canvas.width(), canvas.height());
  static const char kBlock[12] = {'1', 'K', 'E', 'L', 'P', 0, 0, 0, 0, 0, 0, 0};
  bytes.replace(0, 12, kBlock, 12);
  WriteFile(path, bytes);
}

}  // namespace art
